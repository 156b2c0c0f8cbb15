// What a player would see on the screen: windows by name, and texts. Names and texts are UTF-8.
#pragma once

#include "Platform/Engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RDWnd2DBaseCL;

/// `path` is a window's name, or names joined by "/" of which each lies anywhere below the one before.
/// Of several matches a shown one wins, and then the topmost. Null when there is none.
RDWnd2DBaseCL* FindWindow(std::string_view path);
/// The window and all its ancestors are live and visible, and hang in the scene.
bool IsShown(const RDWnd2DBaseCL* window);
/// Shown, and neither it nor an ancestor is still opening or closing.
bool IsSettled(const RDWnd2DBaseCL* window);
Engine::Vec2 CenterOf(const RDWnd2DBaseCL& window);
/// The shown windows, one to a line and indented, with their places and texts.
std::string DescribeWindows();

struct ScreenText {
    std::string text;
    Engine::Vec2 center;  // y down
    Engine::Size size;    // as drawn
};

/// The visible labels of the scene, in the world too. Clipping is not taken into account.
std::vector<ScreenText> VisibleTexts();
/// Those that a shown window draws, its controls' among them.
std::vector<ScreenText> VisibleTextsOf(const RDWnd2DBaseCL& window);
/// The topmost label that is `text`, else the topmost that contains it.
std::optional<ScreenText> FindText(std::string_view text);
/// Whether labels show the text, which the lines over the world lay out in rows, one under the other, each cut at a
/// blank, when it is wider than their room.
bool ShowsTextInRows(std::string_view text);

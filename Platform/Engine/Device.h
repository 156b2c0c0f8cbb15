// What the device around the game does for it: message boxes, the clipboard, the browser. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Logs a warning and, when there is a window on a display, shows a modal box. Any thread may call.
void ShowMessageBox(std::string_view text, std::string_view title);
/// For a start that fails before the window opens: logs an error and shows a modal box of its own where the display
/// lets it. A headless run calls ShowMessageBox instead.
void ShowMessageBoxWithoutWindow(std::string_view text, std::string_view title);
/// The texts of the boxes since the last call, oldest first; lets a headless run see what the player would have.
std::vector<std::string> TakeShownMessages();

void SetClipboardText(std::string_view text);
std::string GetClipboardText();

/// Opens an http or https address in the browser (a headless run only logs it). False for anything else.
bool OpenUrl(std::string_view url);

}  // namespace Engine

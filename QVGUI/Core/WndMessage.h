#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Geometry.h"

#include <string_view>

// The input that the application posts into the window tree.

namespace Engine {
struct Touch;
}

enum class WndMessage : uint32_t {
    KeyDown = 256,
    KeyUp = 257,
    Char = 258,
    Timer = 259,  // the application's own tick; no window uses it
    MouseMove = 512,
    LButtonDown = 513,
    LButtonUp = 514,
    LButtonDbClick = 515,  // reaches the active window only
    RButtonDown = 516,
    RButtonUp = 517,
    RButtonDbClick = 518,
};

/// The wparam of KeyDown and KeyUp.
enum WndKey : int {
    kKeyEscape = 6,
    kKeyNextWindow = 8,
    kKeyUp = 28,
    kKeyDown = 29,
    kKeyEnter = 35,
    kKeyDelete = 46,
    kKeyKeypadEnter = 164,

    // These move the active window while a layout is being edited.
    kKeyNudgeLeft = 37,
    kKeyNudgeUp = 38,
    kKeyNudgeRight = 39,
    kKeyNudgeDown = 40,
};

// What posting a message answers.
constexpr int kMsgConsumed = 0;
constexpr int kMsgPassed = 1;

struct WndMsg {
    WndMessage id = WndMessage::Timer;
    int wparam = 0;      // keys: the code; MouseMove: the finger's previous y minus its present y
    Engine::Vec2 point;  // on the screen, y down
    int touchIndex = 0;
    const Engine::Touch* touch = nullptr;
    std::string_view text;  // Char: what was typed, in UTF-8

    /// The point in whole pixels, cut to 16 bits.
    RDPoint Pixel() const
    {
        return {static_cast<int16_t>(static_cast<int>(point.x)), static_cast<int16_t>(static_cast<int>(point.y))};
    }
    bool IsPointer() const { return id >= WndMessage::MouseMove && id <= WndMessage::RButtonDbClick; }
};

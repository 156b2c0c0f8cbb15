// Touches, keys and typed text. The window feeds it, and so may a test. Main thread only.
#pragma once

#include "Platform/Engine/Geometry.h"

#include <map>
#include <string_view>
#include <vector>

namespace Engine {

/// A finger, or the mouse while its left button is down. Points are in design pixels from the top left, y down.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// A letter, digit or punctuation key is its ASCII code, letters in upper case: Key('A').
enum class Key {
    Space = ' ',
    Escape = 256,  ///< also a phone's back key
    Tab,
    Enter,
    KeypadEnter,
    Backspace,
    Delete,
    Insert,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,  ///< the other function keys follow in order
    F12 = F1 + 11,
};

class InputListener {
public:
    virtual void OnTouchBegan(const Touch&) {}
    virtual void OnTouchMoved(const Touch&) {}
    virtual void OnTouchEnded(const Touch&) {}
    /// The mouse's right button, which a touch screen lacks; it is no touch and moves none.
    virtual void OnRightButtonDown(Vec2 /*position*/) {}
    virtual void OnRightButtonUp(Vec2 /*position*/) {}
    /// The mouse wheel over a point; positive steps are away from the player.
    virtual void OnWheel(Vec2 /*position*/, int /*steps*/) {}
    /// Comes again while a key is held.
    virtual void OnKeyDown(Key) {}
    virtual void OnKeyUp(Key) {}
    /// One UTF-8 character, only while text input is on. Enter and Backspace come as keys.
    virtual void OnCharacter(std::string_view) {}

protected:
    ~InputListener() = default;
};

class Input {
public:
    static Input& Get();

    /// Every listener hears everything, and must be removed before it dies.
    void AddListener(InputListener* listener);
    void RemoveListener(InputListener* listener);

    /// Opens and closes the soft keyboard, or on a desktop the input method.
    void SetTextInput(bool on) { m_textInput = on; }
    bool IsTextInputOn() const { return m_textInput; }

    // The listeners hear of these before the call returns. A touch that has not begun neither moves nor ends.
    void BeginTouch(Vec2 position, int id = 0);
    void MoveTouch(Vec2 position, int id = 0);
    void EndTouch(Vec2 position, int id = 0);
    void PressRightButton(Vec2 position);
    void ReleaseRightButton(Vec2 position);
    void TurnWheel(Vec2 position, int steps);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view text);

    void Clear();

private:
    Input() = default;
    template <class Method, class... Args>
    void Notify(Method method, const Args&... args);

    std::vector<InputListener*> m_listeners;
    std::map<int, Touch> m_touches;
    bool m_textInput = false;
};

}  // namespace Engine

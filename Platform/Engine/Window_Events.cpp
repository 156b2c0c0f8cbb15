/*
 * Drains SDL's event queue once per PumpEvents call and passes what it finds to Input, with
 * positions turned into design units by ToDesign. Handle sorts the events by type, and leaves
 * fingers to HandleFinger and window changes to HandleWindowEvent, which keeps the frame's size
 * and the background state up to date. Key codes and finger ids are translated by the helpers
 * above them first.
 */
#include "Platform/Engine/Events.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Window.h"

#include <SDL.h>
#include <algorithm>

namespace Engine {
namespace {

// Holds the keys that KeyOf does not work out by arithmetic. Delete is among them because its
// code, 127, lies just past '~'.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

std::optional<Key> KeyOf(SDL_Keycode code)
{
    // Printable keys use their upper-case character as the value: 'a', 97, becomes Key(65).
    if (code >= ' ' && code <= '~')
        return Key(SDL_toupper(code));
    // Relies on both runs being without gaps: SDLK_F3 gives Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key(static_cast<int>(Key::F1) + code - SDLK_F1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code)
            return key;
    }
    return std::nullopt;
}

/// A touch keeps the lowest id that was free when it began.
int TouchIdOf(const SDL_TouchFingerEvent& event)
{
    static std::vector<std::optional<SDL_FingerID>> fingers;
    // Looks for the finger's own slot, then for the first empty one, and grows the list last. If
    // fingers A and B hold 0 and 1 and A lifts, a new finger C gets 0 while B keeps 1.
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end())
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end())
        slot = fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    // A lifted finger has just emptied its slot, but the index is still the id its touch began
    // with, so EndTouch matches BeginTouch.
    return slot - fingers.begin();
}

}  // namespace

bool Window::PumpEvents()
{
    if (!IsOpen())
        return true;
    // SDL is told only when the wish and its state differ, not on each frame.
    if (const bool wanted = Input::Get().IsTextInputOn(); wanted != bool(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        Handle(event);
    }
    return true;
}

void Window::Handle(const SDL_Event& event)
{
    Input& input = Input::Get();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.BeginTouch(ToDesign({event.button.x, event.button.y}));
        else if (event.button.button == SDL_BUTTON_RIGHT)
            input.PressRightButton(ToDesign({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.EndTouch(ToDesign({event.button.x, event.button.y}));
        else if (event.button.button == SDL_BUTTON_RIGHT)
            input.ReleaseRightButton(ToDesign({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION:
        // Motion without the left button is mere hovering, and moves no touch.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.MoveTouch(ToDesign({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEWHEEL:
        input.TurnWheel(ToDesign({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            event.type == SDL_KEYDOWN ? input.PressKey(*key) : input.ReleaseKey(*key);
        break;
    case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    }
}

void Window::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)  // a touch pad moves the mouse
        return;
    // SDL gives finger positions as fractions of the window: 0.5 across a frame 1280 wide is pixel
    // 640.
    const Vec2 position = ToDesign({finger.x * m_frameSize.width, finger.y * m_frameSize.height});
    const int id = TouchIdOf(finger);
    if (event.type == SDL_FINGERDOWN)
        Input::Get().BeginTouch(position, id);
    else if (event.type == SDL_FINGERMOTION)
        Input::Get().MoveTouch(position, id);
    else
        Input::Get().EndTouch(position, id);
}

void Window::HandleWindowEvent(int kind)
{
    m_redrawRequested = true;
    // A headless frame has its size from Resize; measuring the 1 by 1 surface would shrink it.
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED && m_onDisplay)
        MeasureFrame();
    const bool isBack = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED;
    // While in front only minimising counts, and while in the background only coming back does.
    // The two events therefore alternate, and a repeated notice raises nothing.
    if (m_inBackground ? isBack : kind == SDL_WINDOWEVENT_MINIMIZED) {
        m_inBackground = !m_inBackground;
        Events::Get().Raise(m_inBackground ? kEventBackground : kEventForeground);
    }
}

}  // namespace Engine

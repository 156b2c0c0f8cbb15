/*
 * Passes touches, mouse, wheel, key and text events on to the registered listeners, in the order
 * in which they were added. A touch is stored by its id from begin to end, so that each move can
 * tell where it started and where it last was. Listeners may change the list, or feed in further
 * events, while they are being called.
 */
#include "Platform/Engine/Input.h"

#include "Platform/Engine/Utf8.h"

#include <algorithm>
#include <utility>

namespace Engine {

Input& Input::Get()
{
    static auto& input = *new Input;
    return input;
}

void Input::AddListener(InputListener* listener)
{
    // A listener added twice is still called once per event, but moves to the back.
    RemoveListener(listener);
    m_listeners.push_back(listener);
}

void Input::RemoveListener(InputListener* listener)
{
    std::erase(m_listeners, listener);
}

template <class Method, class... Args>
void Input::Notify(Method method, const Args&... args)
{
    // Iterates over a copy, because a callback may add or remove listeners. One removed meanwhile
    // is skipped and its pointer never followed; one added hears from the next event on.
    for (InputListener* listener : std::vector(m_listeners)) {
        if (std::ranges::count(m_listeners, listener) != 0)
            (listener->*method)(args...);
    }
}

void Input::BeginTouch(Vec2 position, int id)
{
    const Touch touch{id, position, position, position};
    m_touches[id] = touch;
    Notify(&InputListener::OnTouchBegan, touch);
}

void Input::MoveTouch(Vec2 position, int id)
{
    const auto found = m_touches.find(id);
    if (found == m_touches.end())
        return;
    Touch& touch = found->second;
    touch.previous = std::exchange(touch.position, position);
    // Hands out a copy, since a listener may end this touch or clear everything, which destroys
    // the stored one.
    Notify(&InputListener::OnTouchMoved, Touch(touch));
}

void Input::EndTouch(Vec2 position, int id)
{
    const auto ended = m_touches.extract(id);
    if (!ended)
        return;
    Touch& touch = ended.mapped();
    touch.previous = std::exchange(touch.position, position);
    Notify(&InputListener::OnTouchEnded, touch);
}

void Input::PressRightButton(Vec2 position)
{
    Notify(&InputListener::OnRightButtonDown, position);
}

void Input::ReleaseRightButton(Vec2 position)
{
    Notify(&InputListener::OnRightButtonUp, position);
}

void Input::TurnWheel(Vec2 position, int steps)
{
    Notify(&InputListener::OnWheel, position, steps);
}

void Input::PressKey(Key key)
{
    Notify(&InputListener::OnKeyDown, key);
}

void Input::ReleaseKey(Key key)
{
    Notify(&InputListener::OnKeyUp, key);
}

void Input::TypeText(std::string_view text)
{
    while (m_textInput && !text.empty()) {
        const std::string_view before = text;
        TakeCodePoint(text);
        Notify(&InputListener::OnCharacter, before.substr(0, before.size() - text.size()));
    }
}

void Input::Clear()
{
    m_listeners.clear();
    m_touches.clear();
    m_textInput = false;
}

}  // namespace Engine

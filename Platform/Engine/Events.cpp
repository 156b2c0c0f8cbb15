/*
 * Keeps the listeners in the order they registered, behind shared pointers, so that Raise can walk
 * a copy while callbacks change the list.
 */
#include "Platform/Engine/Events.h"

#include <algorithm>

namespace Engine {

Events& Events::Get()
{
    static auto& events = *new Events;
    return events;
}

void Events::Listen(const void* owner, std::string_view event, std::function<void()> callback)
{
    m_listeners.push_back(std::make_shared<Listener>(Listener{owner, std::string(event), std::move(callback)}));
}

void Events::StopListening(const void* owner, std::string_view event)
{
    const auto held = m_listeners;  // what a callback holds may stop listening as it dies
    std::erase_if(m_listeners, [&](const auto& listener) {
        return listener->owner == owner && (event.empty() || listener->event == event);
    });
}

void Events::Raise(std::string_view event)
{
    // The copy keeps a running callback alive. Listeners stopped meanwhile fail the count and are
    // skipped; new ones wait for the next Raise.
    for (const auto& listener : std::vector(m_listeners)) {
        if (listener->event == event && std::ranges::count(m_listeners, listener) != 0)
            listener->callback();
    }
}

void Events::Clear()
{
    // Empties the list before any callback is destroyed.
    const auto held = std::move(m_listeners);
}

}  // namespace Engine

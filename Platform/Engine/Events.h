// Named notices between parts of the game that do not know each other. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Raised by the engine when the window is minimised, and when it is back.
inline constexpr std::string_view kEventBackground = "enter_background";
inline constexpr std::string_view kEventForeground = "enter_foreground";

class Events {
public:
    static Events& Get();

    /// The owner must stop listening before it dies.
    void Listen(const void* owner, std::string_view event, std::function<void()> callback);
    /// To one event, or by default to all.
    void StopListening(const void* owner, std::string_view event = {});
    /// Calls the listeners at once, oldest first. They may listen, stop and raise meanwhile.
    void Raise(std::string_view event);
    void Clear();

private:
    struct Listener {
        const void* owner;
        std::string event;
        std::function<void()> callback;
    };

    Events() = default;

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

}  // namespace Engine

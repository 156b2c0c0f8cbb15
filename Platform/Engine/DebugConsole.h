#pragma once

#include "Platform/Engine/Log.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// Carries the log to whoever connects to a port on the loopback address. It takes no commands.
class DebugConsole {
public:
    /// A port that is taken leaves the console closed; port 0 picks a free one.
    explicit DebugConsole(uint16_t port);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    /// 0 while closed.
    uint16_t Port() const { return m_port; }

private:
    void Send(std::string_view line);

    int m_socket;
    uint16_t m_port = 0;
    std::vector<int> m_readers;
    std::optional<LogListener> m_listener;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <string_view>

// The program's log: one line per call, in UTF-8, to standard error and to every listener. Safe on any thread.
// An error is something that should not have happened; tests and scenarios fail on one that they did not expect.

[[gnu::format(printf, 1, 2)]] void LogInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogError(const char* format, ...);

namespace Engine {

enum class LogLevel { Info, Warning, Error, Silent };

void WriteLog(LogLevel level, std::string_view line);

/// Lines below `level` stay off standard error; listeners still hear them.
void SetLogEcho(LogLevel level);

/// Hears every line for as long as it lives, on the thread that logs, one line at a time.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback m_callback;
};

}  // namespace Engine

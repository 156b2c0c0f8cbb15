/*
 * Turns printf-style calls into single lines for standard error and the registered listeners. The
 * three global functions format through WriteFormatted, which ends in WriteLog, where the echo
 * level decides about standard error alone. One mutex guards the listener list and the echo level,
 * and it stays locked while the listeners run.
 */
#include "Platform/Engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<const LogListener::Callback*> listeners;
    LogLevel echo = LogLevel::Info;
};

/// Never destroyed, so that destructors may still log while the program exits.
LogState& State()
{
    static auto* state = new LogState;
    return *state;
}

void WriteFormatted(LogLevel level, const char* format, va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second pass.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A failed format gives a negative length, which becomes an empty line.
    std::string line(std::max(length, 0), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    WriteLog(level, line);
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line)
{
    // Indexed by LogLevel, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", ""};
    while (line.ends_with('\n'))
        line.remove_suffix(1);

    auto& state = State();
    // The mutex is recursive, so a listener may itself log from its callback.
    std::lock_guard lock(state.mutex);
    if (level >= state.echo)
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(line.size()), line.data());
    for (const auto* listener : state.listeners)
        (*listener)(level, line);
}

void SetLogEcho(LogLevel level)
{
    std::lock_guard lock(State().mutex);
    State().echo = level;
}

LogListener::LogListener(Callback callback) : m_callback(std::move(callback))
{
    std::lock_guard lock(State().mutex);
    State().listeners.push_back(&m_callback);
}

LogListener::~LogListener()
{
    std::lock_guard lock(State().mutex);
    // The list holds addresses, so the entry must go before the callback does.
    std::erase(State().listeners, &m_callback);
}

}  // namespace Engine

void LogInfo(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Engine::WriteFormatted(Engine::LogLevel::Info, format, arguments);
    va_end(arguments);
}

void LogWarning(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Engine::WriteFormatted(Engine::LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void LogError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Engine::WriteFormatted(Engine::LogLevel::Error, format, arguments);
    va_end(arguments);
}

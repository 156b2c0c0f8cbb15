/*
 * On a fatal signal, appends the signal's name, the stored identifiers and a stack trace to a
 * file, repeats them on stderr and lets the process die. Init prepares all that the handler needs
 * beforehand; the channel and user id stay blank until set.
 */
#include "Platform/Engine/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace CrashReport {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 64;

// Fixed buffers, because the handler may not allocate.
char g_reportPath[PATH_MAX];
char g_applicationId[128];
char g_channel[128];
char g_userId[256];
char g_handlerStack[64 * 1024];  // the crash may be an overflow of the usual one

template <size_t Size>
void Store(char (&buffer)[Size], const std::string& text)
{
    // Longer text is cut: of a 200-character channel the first 127 remain, plus the terminator.
    buffer[text.copy(buffer, Size - 1)] = '\0';
}

void WriteReport(int file, int signal)
{
    for (const char* text : std::initializer_list<const char*>{"Fatal signal SIG", sigabbrev_np(signal),
                                                               "\napplication: ", g_applicationId,
                                                               "\nchannel: ", g_channel, "\nuser: ", g_userId, "\n"}) {
        // If the file could not be opened, its descriptor is -1 and this fails at once, leaving
        // the copy on stderr.
        if (write(file, text, std::strlen(text)) < 0)
            return;
    }
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
}

void OnFatalSignal(int signal)
{
    WriteReport(open(g_reportPath, O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR), signal);
    WriteReport(STDERR_FILENO, signal);
    // SA_RESETHAND has restored the default action, so the same signal now ends the process
    // instead of entering this handler again.
    std::raise(signal);
}

}  // namespace

void Init(const std::string& applicationId, const std::string& reportPath)
{
    Store(g_applicationId, applicationId);
    Store(g_reportPath, reportPath);

    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void* frame;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = g_handlerStack, .ss_flags = 0, .ss_size = sizeof g_handlerStack};
    // An alternate stack belongs to a single thread, here the one that calls Init.
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

void setChannel(const std::string& channel)
{
    Store(g_channel, channel);
}

void setUserId(const std::string& userId)
{
    Store(g_userId, userId);
}

}  // namespace CrashReport

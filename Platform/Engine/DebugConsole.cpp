/*
 * Listens on a loopback TCP socket and, once that works, has the log hand each line to Send. Send
 * also does the connection work on the logging thread: it accepts whoever waits, writes the line
 * and drops readers that fail.
 */
#include "Platform/Engine/DebugConsole.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Engine {
namespace {

constexpr int kBacklog = 4;
// Without blocking, the accept loop ends at an empty backlog and a slow reader cannot stall
// whoever logs.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

}  // namespace

DebugConsole::DebugConsole(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, kBacklog) != 0 ||
        getsockname(m_socket, generic, &size) != 0) {
        LogInfo("The debug console stays closed: port %d is taken", port);
        return;
    }
    m_port = ntohs(address.sin_port);
    m_listener.emplace([this](LogLevel, std::string_view line) { Send(line); });
}

DebugConsole::~DebugConsole()
{
    // The listener goes before the sockets, since its callback writes to them.
    m_listener.reset();
    for (const int reader : m_readers)
        close(reader);
    close(m_socket);
}

void DebugConsole::Send(std::string_view line)
{
    // New readers wait in the backlog until there is something to tell them, which saves a thread.
    for (int reader; (reader = accept4(m_socket, nullptr, nullptr, kSocketFlags)) >= 0;)
        m_readers.push_back(reader);

    const std::string text = std::string(line) + '\n';
    std::erase_if(m_readers, [&](int reader) {
        // A partial write counts as failure, so no reader goes on after a torn line. MSG_NOSIGNAL
        // turns a vanished reader into an error instead of SIGPIPE.
        const bool keepsUp = send(reader, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
        if (!keepsUp)
            close(reader);
        return !keepsUp;
    });
}

}  // namespace Engine

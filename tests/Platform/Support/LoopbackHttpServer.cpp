/*
 * Serves HTTP on loopback from one background thread, which takes connections in turn: accept,
 * read the whole request, let the test's function answer, close. A `Responder` is wrapped as a
 * `Streamer`, so both constructors share that path. `Endless` and `Slow` return marked strings
 * rather than real answers, and the server's `send` recognises the marks and produces the bytes
 * itself. As connections are not served in parallel, a long answer holds up the next client and
 * the destructor.
 */
#include "tests/Platform/Support/LoopbackHttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>

namespace {

constexpr std::string_view kEndless = "endless";
constexpr size_t kEndlessChunk = 64 << 10, kEndlessMost = size_t(1) << 30;

void SendEndlessly(int connection)
{
    // With no Content-Length, the client can tell the end of the body only by the connection
    // closing.
    constexpr std::string_view kHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    // `MSG_NOSIGNAL` turns a hung-up client into an error result; without it, SIGPIPE would end
    // the test process.
    if (send(connection, kHead.data(), kHead.size(), MSG_NOSIGNAL) < 0)
        return;
    const std::string chunk(kEndlessChunk, 'x');
    for (size_t sent = 0; sent < kEndlessMost; sent += chunk.size()) {
        if (send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0)
            return;
    }
}

constexpr std::string_view kSlow = "slow\n";
constexpr int kSlowSharesPerSecond = 10;

// Takes the form that `Slow` builds. For "slow\n1000\nHTTP...", the rate is 1000, the answer
// starts after the second newline, and 100 bytes go out every 100 ms.
void SendSlowly(int connection, std::string_view marked)
{
    marked.remove_prefix(kSlow.size());
    int bytesPerSecond = 0;
    const char* end = std::from_chars(marked.data(), marked.data() + marked.size(), bytesPerSecond).ptr;
    const std::string_view answer = marked.substr(end - marked.data() + 1);
    // At least one byte, or the loop below would never advance. Division rounds down, so 25 bytes
    // per second go out as 2 bytes a share, 20 a second.
    const size_t share = std::max(1, bytesPerSecond / kSlowSharesPerSecond);
    for (size_t sent = 0; sent < answer.size(); sent += share) {
        if (sent > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1000) / kSlowSharesPerSecond);  // the link's own pace
        const std::string_view piece = answer.substr(sent, share);
        if (send(connection, piece.data(), piece.size(), MSG_NOSIGNAL) < 0)
            return;
    }
}

bool IsWhole(const std::string& request)
{
    constexpr std::string_view kHeadEnd = "\r\n\r\n", kLengthField = "Content-Length: ";
    const size_t headEnd = request.find(kHeadEnd), field = request.find(kLengthField);
    if (headEnd == request.npos)
        return false;
    // A missing field is at `npos`, and one inside the body lies past `headEnd`; both count as
    // length 0. In "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc" the head ends at 34, so the
    // request is whole at 34 + 4 + 3 = 41 bytes.
    const size_t length = field < headEnd ? std::stoul(request.substr(field + kLengthField.size())) : 0;
    return request.size() >= headEnd + kHeadEnd.size() + length;
}

// Gives what has arrived so far, perhaps nothing, when the client closes or the read fails before
// the request is whole.
std::string ReadRequest(int connection)
{
    std::string request;
    char bytes[4096];
    for (ssize_t size; !IsWhole(request) && (size = recv(connection, bytes, sizeof bytes, 0)) > 0;)
        request.append(bytes, size);
    return request;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Responder respond)
    : LoopbackHttpServer(Streamer([respond = std::move(respond)](const std::string& request, const auto& send) {
          const std::string answer = respond(request);
          send(answer);
      }))
{}

LoopbackHttpServer::LoopbackHttpServer(Streamer stream) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    // The port stays 0, so the system picks a free one; `getsockname` then writes it into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on loopback");
    m_port = ntohs(address.sin_port);

    // Starts last, when the socket is already listening and the port is known.
    m_thread = std::thread([this, stream = std::move(stream)] {
        for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0; close(connection)) {
            stream(ReadRequest(connection), [connection](std::string_view answer) {
                if (answer == kEndless)
                    SendEndlessly(connection);
                else if (answer.starts_with(kSlow))
                    SendSlowly(connection, answer);
                else
                    return send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) == ssize_t(answer.size());
                return true;
            });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Wakes the thread out of `accept` with an error, which ends its loop. The socket is closed
    // after the join, so the thread cannot meet a descriptor number that has been given to
    // something else.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string LoopbackHttpServer::Answer(const std::string& body, int status)
{
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string LoopbackHttpServer::Endless()
{
    return std::string(kEndless);
}

std::string LoopbackHttpServer::Slow(const std::string& answer, int bytesPerSecond)
{
    // For example, "abc" at 20 bytes per second becomes "slow\n20\nabc". The mark counts only at
    // the start of what is passed to `send`.
    return std::string(kSlow) + std::to_string(bytesPerSecond) + "\n" + answer;
}

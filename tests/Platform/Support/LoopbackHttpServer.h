#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

/// A web server for tests, on a free loopback port. It answers each request with whatever bytes the test gives it.
class LoopbackHttpServer {
public:
    /// Runs on the server's thread: from the whole request, head and body, to the whole answer.
    using Responder = std::function<std::string(const std::string& request)>;

    /// Runs on the server's thread too, and sends its answer itself, in parts of its own timing: `send` gives false
    /// once the client has hung up.
    using Streamer = std::function<void(const std::string& request, const std::function<bool(std::string_view)>& send)>;

    explicit LoopbackHttpServer(Responder respond);
    explicit LoopbackHttpServer(Streamer stream);
    ~LoopbackHttpServer();

    std::string Url(const std::string& path) const;

    /// A well-formed answer.
    static std::string Answer(const std::string& body, int status = 200);
    /// An answer whose body does not end: the server sends until the client hangs up, or a gigabyte has gone.
    static std::string Endless();
    /// The answer sent at a steady `bytesPerSecond`, a tenth of a second's share at a time, as a slow link brings it;
    /// it stops early when the client hangs up.
    static std::string Slow(const std::string& answer, int bytesPerSecond);

private:
    int m_socket;
    uint16_t m_port;
    std::thread m_thread;
};

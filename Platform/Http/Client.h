#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Http {

struct Response {
    /// The whole answer arrived, with a status below 400, and a download lies at its path.
    bool succeeded = false;
    int status = 0;     ///< the HTTP status; 0 when no answer came
    int errorCode = 0;  ///< libcurl's result
    /// It ended because it came too slowly: below the client's floor of speed, or silent for longer than it allows.
    bool timedOut = false;
    std::string error;
    std::string body;  ///< empty for a download
};

/// Ends the blocking transfers that were given it, from any thread: those under way at once, later ones before they
/// begin.
class StopSignal {
public:
    void Stop();
    bool IsStopped() const { return m_stopped; }

private:
    friend class Client;
    void Watch(void* multi);
    void Unwatch(void* multi);

    std::atomic<bool> m_stopped = false;
    std::mutex m_mutex;
    std::vector<void*> m_running;  ///< the multi handles of the transfers under way, which Stop wakes
};

/// The least speed that a transfer must keep: in every window of `windowMs` on the game's clock, from the first byte
/// that it moves, it must move at least `bytesPerSecond` for each second, sent and received together. A transfer of
/// any size goes on while it keeps that pace; one that drips in below it ends as timed out at the end of a window.
/// Silence is not a drip: a window begins with a byte, and only the read time-out ends a transfer that moves none.
struct SpeedFloor {
    int bytesPerSecond;
    int windowMs;
};

/// HTTP and HTTPS, with certificates verified, under one set of rules. Transfers run side by side on the client's own
/// thread and complete on the main thread; the `Now` forms run on the caller's thread instead, for a worker of its own.
/// Destroying the client cancels what is under way: none of its callbacks runs afterwards. Every request says how large
/// its answer may be; one that brings more fails as soon as it does, and a download's file is removed. Every request
/// also ends when it falls below the client's floor of speed, however its answer trickles.
class Client {
public:
    using Completion = std::function<void(const Response&)>;

    /// A reply of a web service: JSON or a form.
    static constexpr size_t kReplyLimit = 1 << 20;

    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Whether the library's global state was set up; without it no transfer succeeds.
    bool IsReady() const { return m_ready; }

    /// For the requests to come: how long connecting may take, and how long the server may stay silent (on the game's
    /// clock; 0 for as long as it likes).
    void SetTimeouts(int connectSeconds, int readSeconds);
    /// For the requests to come: the pace below which one ends. An answer that trickles in never falls silent, so
    /// only this ends it.
    void SetSpeedFloor(SpeedFloor floor) { m_floor = floor; }

    void Get(const std::string& url, Completion done, size_t maxBytes = kReplyLimit);
    /// Sends `body` as form data.
    void Post(const std::string& url, const std::string& body, Completion done, size_t maxBytes = kReplyLimit);
    /// Saves the answer beside `path` (FileSystem::PathBeside) and renames it once whole, so a failure leaves `path` as
    /// it was.
    void Download(const std::string& url, const std::string& path, size_t maxBytes, Completion done);

    /// The same as Get, on the calling thread, for a worker of its own; `stop` may end it early.
    Response GetNow(const std::string& url, size_t maxBytes, StopSignal* stop = nullptr) const;
    /// Sends a form whose one part, under `part`, holds `bytes` as a file; on the calling thread, as GetNow.
    Response PostFileNow(const std::string& url, const std::string& part, std::string_view bytes, size_t maxBytes,
                         StopSignal* stop = nullptr) const;

    /// The schemes that a request may be redirected to: a secure request stays secure.
    static const char* RedirectSchemes(const std::string& url);

private:
    class Transfer;

    std::unique_ptr<Transfer> MakeTransfer(const std::string& url, size_t maxBytes, Completion done) const;
    void Enqueue(std::unique_ptr<Transfer> transfer);
    Response RunNow(Transfer& transfer, StopSignal* stop) const;
    void Run();
    void Complete(std::shared_ptr<Transfer> transfer, int result);

    bool m_ready;
    void* m_multi;
    int m_connectSeconds = 30;
    int m_readSeconds = 60;
    SpeedFloor m_floor{.bytesPerSecond = 1024, .windowMs = 30'000};
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_waiting;
    /// Shared with the completions that are on their way to the main thread.
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    std::thread m_thread;
};

/// The URL as a log may show it: its query can hold names and signatures.
std::string WithoutQuery(std::string_view url);
/// Every byte of the text but letters, digits and "-._~" as %XX, to stand in a URL's path or query.
std::string Escape(std::string_view text);

}  // namespace Http

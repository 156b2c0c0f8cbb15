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
    std::string error;
    std::string body;  ///< empty for a download
};

/// Asynchronous HTTP and HTTPS, with certificates verified. Transfers run side by side on the client's own thread and
/// complete on the main thread. Destroying the client cancels what is under way: none of its callbacks runs afterwards.
/// Every request says how large its answer may be; one that brings more fails as soon as it does, and a download's
/// file is removed.
class Client {
public:
    using Completion = std::function<void(const Response&)>;

    /// A reply of a web service: JSON or a form.
    static constexpr size_t kReplyLimit = 1 << 20;

    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// For the requests to come: how long connecting may take, and how long the server may stay silent.
    void SetTimeouts(int connectSeconds, int readSeconds);

    void Get(const std::string& url, Completion done, size_t maxBytes = kReplyLimit);
    /// Sends `body` as form data.
    void Post(const std::string& url, const std::string& body, Completion done, size_t maxBytes = kReplyLimit);
    /// Saves the answer as `path` + ".tmp" and renames it once whole, so a failure leaves `path` as it was.
    void Download(const std::string& url, const std::string& path, size_t maxBytes, Completion done);

    /// The schemes that a request may be redirected to: a secure request stays secure.
    static const char* RedirectSchemes(const std::string& url);

private:
    class Transfer;

    std::unique_ptr<Transfer> MakeTransfer(const std::string& url, size_t maxBytes, Completion done) const;
    void Enqueue(std::unique_ptr<Transfer> transfer);
    void Run();
    void Complete(std::shared_ptr<Transfer> transfer, int result);

    void* m_multi;
    int m_connectSeconds = 30;
    int m_readSeconds = 60;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_waiting;
    /// Shared with the completions that are on their way to the main thread.
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    std::thread m_thread;
};

/// The URL as a log may show it: its query can hold names and signatures.
std::string WithoutQuery(std::string_view url);

}  // namespace Http

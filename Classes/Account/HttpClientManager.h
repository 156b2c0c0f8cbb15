// Asynchronous HTTP for the channel web services, on the engine's client. Completions arrive on the main thread.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Http/Client.h"

#include <functional>
#include <memory>
#include <string>

class HttpClientManager final : public T_Singleton<HttpClientManager> {
public:
    /// (tag, URL, response text)
    using Callback = std::function<void(const std::string&, const std::string&, const std::string&)>;
    /// The failed answer: whether it timed out, and why it failed.
    using Failure = std::function<void(const Http::Response&)>;

    /// Creates the one instance if need be and sets the time-outs of the requests to come, in seconds.
    static void init(int connectSeconds, int readSeconds);
    /// The first call sets the time-outs to 5000 s for connecting and 100 s for reading.
    static HttpClientManager* getInstance();
    /// Cancels what is under way: no callback runs afterwards.
    static void release();

    /// GET. The callback runs once, on the main thread, when the answer arrives whole with a status below 400;
    /// `onFailure`, if any, runs once instead when the request fails. A request gives up below the floor of speed of
    /// a service's reply, however its answer trickles.
    void request(const std::string& url, const std::string& tag, Callback callback, Failure onFailure = {});
    /// POST of `body` up to its first zero byte.
    void request(const std::string& url, const std::string& body, const std::string& tag, Callback callback);

private:
    friend T_Singleton<HttpClientManager>;
    HttpClientManager() = default;

    static void onRequestDone(const std::string& tag, const std::string& url, const Http::Response& response,
                              const Callback& callback, const Failure& onFailure = {});
    static std::unique_ptr<Http::Client> MakeClient();

    std::unique_ptr<Http::Client> m_client = MakeClient();
    bool m_timeoutsSet = false;
};

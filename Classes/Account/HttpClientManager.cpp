/*
 * Sends GET and POST requests through one shared client and passes each reply to the caller's
 * callback. Callers get the manager from getInstance, which sets first timeouts if init has not
 * set others. Both request forms end in onRequestDone, which logs the outcome and chooses the
 * callback.
 */
#include "Classes/Account/HttpClientManager.h"

#include "Classes/App/WebDeadlines.h"
#include "Platform/Engine/Log.h"
#include "Platform/Http/Client.h"

namespace {

constexpr int kFirstConnectSeconds = 5000;
constexpr int kFirstReadSeconds = 100;

}  // namespace

void HttpClientManager::init(int connectSeconds, int readSeconds)
{
    // Uses GetInstance, not getInstance: the latter calls init while no timeouts are set and would
    // recurse.
    HttpClientManager* manager = GetInstance();
    manager->m_client->SetTimeouts(connectSeconds, readSeconds);
    manager->m_timeoutsSet = true;
}

HttpClientManager* HttpClientManager::getInstance()
{
    HttpClientManager* manager = GetInstance();
    if (!manager->m_timeoutsSet)
        init(kFirstConnectSeconds, kFirstReadSeconds);
    return manager;
}

// Replaces the client but keeps the manager, so pointers to it stay valid. Timeouts given to init
// are lost, and the next getInstance sets the first ones again.
void HttpClientManager::release()
{
    if (HttpClientManager* manager = PeekInstance()) {
        manager->m_client = MakeClient();
        manager->m_timeoutsSet = false;
    }
}

// Sets the speed floor here, so that the client made by release has it too.
std::unique_ptr<Http::Client> HttpClientManager::MakeClient()
{
    auto client = std::make_unique<Http::Client>();
    client->SetSpeedFloor(WebDeadlines::kServiceReply);
    return client;
}

void HttpClientManager::request(const std::string& url, const std::string& tag, Callback callback, Failure onFailure)
{
    // Tag, URL and callbacks are held by the lambda, because the reply may come after the
    // arguments are gone.
    m_client->Get(url, [tag, url, callback = std::move(callback), onFailure = std::move(onFailure)](
                           const Http::Response& response) { onRequestDone(tag, url, response, callback, onFailure); });
}

void HttpClientManager::request(const std::string& url, const std::string& body, const std::string& tag,
                                Callback callback)
{
    // Only the text before the first zero byte is sent: "a=1\0b" goes out as "a=1".
    const std::string sent = body.substr(0, body.find('\0'));
    m_client->Post(url, sent, [tag, url, callback = std::move(callback)](const Http::Response& response) {
        // No failure callback is passed on, so a failed POST is only logged.
        onRequestDone(tag, url, response, callback);
    });
}

void HttpClientManager::onRequestDone(const std::string& tag, const std::string& url, const Http::Response& response,
                                      const Callback& callback, const Failure& onFailure)
{
    LogInfo("HTTP Status Code::%d", response.status);
    // Replies and query texts can hold tokens: the log gets the reply's length and the URL without its query.
    if (!response.succeeded) {
        LogInfo("response failed. url : %s\n, error buffer: %s", Http::WithoutQuery(url).c_str(),
                response.error.c_str());
        // Both callbacks are optional, and calling an empty std::function would throw.
        if (onFailure)
            onFailure(response);
        return;
    }
    LogInfo("data = %zu bytes", response.body.size());
    if (callback)
        callback(tag, url, response.body);
}

#include "Classes/Voice/CURLWrapper.h"

#include "Platform/Engine/Log.h"
#include "Platform/Http/Client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace {

constexpr long kFirstFailedStatus = 400;
constexpr long kConnectSeconds = 10;
constexpr long kLowSpeedSeconds = 30;
/// How long a transfer waits for its socket before it looks at its stop flag again, when nothing wakes it.
constexpr int kPollMilliseconds = 1000;

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
using Multi = std::unique_ptr<CURLM, MultiDeleter>;

/// Where the write callback collects a body, and how far it may grow.
template <class Buffer>
struct Sink {
    Buffer& buffer;
    size_t maxBytes;
};

template <class Buffer>
size_t Append(char* data, size_t size, size_t count, void* sink)
{
    auto& [buffer, maxBytes] = *static_cast<Sink<Buffer>*>(sink);
    const size_t length = size * count;
    if (length > maxBytes - std::min(maxBytes, buffer.size()))
        return 0;  // fails the transfer: an answer this long is no answer
    buffer.insert(buffer.end(), data, data + length);
    return length;
}

Easy MakeHandle(const std::string& url)
{
    Easy handle(curl_easy_init());
    if (!handle)
        return handle;
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT, CURLWrapper::kTransferSeconds);
    return handle;
}

template <class Buffer>
void CollectInto(CURL* handle, Sink<Buffer>& sink)
{
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append<Buffer>);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    // An announced length above the limit fails before the body comes.
    if (sink.maxBytes < static_cast<size_t>(std::numeric_limits<curl_off_t>::max()))
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.maxBytes));
}

}  // namespace

CURLWrapper::CURLWrapper() : m_initialised(curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK) {}

CURLWrapper::~CURLWrapper()
{
    if (m_initialised)
        curl_global_cleanup();
}

bool CURLWrapper::Perform(void* easy, const std::string& url, const TransferLimits& limits) const
{
    auto* handle = static_cast<CURL*>(easy);
    const Multi multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
        return false;
    {
        const std::lock_guard lock(m_runningLock);
        m_running.push_back({multi.get(), limits.stop});
    }
    // Listed before its flag is first read, so that an Abort either finds it or comes before that read.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; !(limits.stop && *limits.stop);) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        if (running == 0) {
            int left = 0;
            if (const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
                message && message->msg == CURLMSG_DONE)
                result = message->data.result;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    {
        const std::lock_guard lock(m_runningLock);
        std::erase_if(m_running, [&](const Running& entry) { return entry.multi == multi.get(); });
    }
    curl_multi_remove_handle(multi.get(), handle);

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK && status < kFirstFailedStatus)
        return true;
    LogInfo("HTTP transfer of %s failed: %s, status %ld", Http::WithoutQuery(url).c_str(), curl_easy_strerror(result),
            status);
    return false;
}

void CURLWrapper::Abort(std::atomic<bool>& stop) const
{
    stop = true;
    const std::lock_guard lock(m_runningLock);
    for (const Running& entry : m_running) {
        if (entry.stop == &stop)
            curl_multi_wakeup(entry.multi);
    }
}

bool CURLWrapper::Get(const std::string& url, std::vector<uint8_t>& bytes, const TransferLimits& limits) const
{
    const Easy handle = MakeHandle(url);
    if (!handle)
        return false;
    Sink<std::vector<uint8_t>> sink{bytes, limits.maxBytes};
    CollectInto(handle.get(), sink);
    return Perform(handle.get(), url, limits);
}

bool CURLWrapper::Post(const std::string& url, const void* data, size_t length, std::string& response,
                       const TransferLimits& limits) const
{
    const Easy handle = MakeHandle(url);
    if (!handle)
        return false;
    curl_mime* form = curl_mime_init(handle.get());
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, "somename");
    curl_mime_filename(part, "somename");
    curl_mime_data(part, static_cast<const char*>(data), length);
    curl_easy_setopt(handle.get(), CURLOPT_MIMEPOST, form);
    std::string body;
    Sink<std::string> sink{body, limits.maxBytes};
    CollectInto(handle.get(), sink);
    const bool completed = Perform(handle.get(), url, limits);
    curl_mime_free(form);
    if (completed)
        response = std::move(body);
    return completed;
}

std::string CURLWrapper::Escape(std::string_view text) const
{
    const Easy handle(curl_easy_init());
    if (!handle)
        return {};
    char* escaped = curl_easy_escape(handle.get(), text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

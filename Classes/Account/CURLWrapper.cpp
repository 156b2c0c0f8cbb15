/*
 * Performs HTTP transfers and URL escaping with libcurl, blocking the caller until they end. Get
 * and Post take a handle from MakeHandle, which carries the shared options, add their own target
 * buffer and let Perform judge the result. The singleton brackets this with libcurl's global setup
 * and cleanup.
 */
#include "Classes/Account/CURLWrapper.h"

#include "Platform/Engine/Log.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr long kFirstFailedStatus = 400;
// A blocked transfer would block only the voice worker, but a transfer that never ends is no
// help to the player either.
constexpr long kConnectSeconds = 10;
// Together with the limit of 1 byte per second, this ends a transfer that has stalled for 30
// seconds; a slow one that keeps moving may run on.
constexpr long kLowSpeedSeconds = 30;

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// libcurl calls this once per received piece, so it appends. Returning anything but size * count
// would make libcurl abort the transfer.
template <class Buffer>
size_t Append(char* data, size_t size, size_t count, void* buffer)
{
    auto& out = *static_cast<Buffer*>(buffer);
    out.insert(out.end(), data, data + size * count);
    return size * count;
}

Easy MakeHandle(const std::string& url)
{
    Easy handle(curl_easy_init());
    if (!handle)
        return handle;
    // libcurl copies the URL, so the string need not outlive the call.
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads.
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    return handle;
}

/// Runs the transfer; true when it completed with a status below 400.
bool Perform(CURL* handle, const std::string& url)
{
    const CURLcode result = curl_easy_perform(handle);
    // Stays 0 when no response came, so the log shows 0 for a failed connection.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK && status < kFirstFailedStatus)
        return true;
    LogInfo("HTTP transfer of %s failed: %s, status %ld", CURLWrapper::WithoutQuery(url).c_str(),
            curl_easy_strerror(result), status);
    return false;
}

}  // namespace

CURLWrapper::CURLWrapper() : m_initialised(curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK) {}

CURLWrapper::~CURLWrapper()
{
    // Cleanup must pair with a successful setup.
    if (m_initialised)
        curl_global_cleanup();
}

bool CURLWrapper::Get(const std::string& url, std::vector<uint8_t>& bytes) const
{
    const Easy handle = MakeHandle(url);
    if (!handle)
        return false;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Append<std::vector<uint8_t>>);
    // Pieces go straight into the caller's buffer, so a failed transfer may leave part of a body
    // there.
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &bytes);
    return Perform(handle.get(), url);
}

bool CURLWrapper::Post(const std::string& url, const void* data, size_t length, std::string& response) const
{
    const Easy handle = MakeHandle(url);
    if (!handle)
        return false;
    curl_mime* form = curl_mime_init(handle.get());
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, "somename");
    curl_mime_filename(part, "somename");
    // The explicit length lets the data contain zero bytes.
    curl_mime_data(part, static_cast<const char*>(data), length);
    curl_easy_setopt(handle.get(), CURLOPT_MIMEPOST, form);
    // Collected apart, so that `response` stays untouched on failure.
    std::string body;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Append<std::string>);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    const bool completed = Perform(handle.get(), url);
    // The transfer reads the form, so it is freed only afterwards.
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
    // Copied before curl_free releases libcurl's buffer; a failed escape gives an empty text.
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

std::string CURLWrapper::WithoutQuery(std::string_view url)
{
    // "a/b?x=1" becomes "a/b"; without a question mark the whole URL stays.
    return std::string(url.substr(0, url.find('?')));
}

/*
 * Runs each call as one blocking transfer on the wrapper's client, logs a failure, and touches the
 * caller's output only after a success.
 */
#include "Classes/Voice/CURLWrapper.h"

#include "Classes/App/WebDeadlines.h"
#include "Platform/Engine/Log.h"

namespace {

/// The name of the form's part that carries the bytes, which the voice service reads.
constexpr char kFormPart[] = "somename";

bool Succeeded(const std::string& url, const Http::Response& response)
{
    // The query is left out of the log, so parameters passed in it do not end up there.
    if (!response.succeeded)
        LogInfo("HTTP transfer of %s failed: %s, status %d", Http::WithoutQuery(url).c_str(), response.error.c_str(),
                response.status);
    return response.succeeded;
}

}  // namespace

CURLWrapper::CURLWrapper()
{
    m_client.SetSpeedFloor(WebDeadlines::kVoiceClip);
}

bool CURLWrapper::Get(const std::string& url, std::vector<uint8_t>& bytes, const TransferLimits& limits) const
{
    const Http::Response response = m_client.GetNow(url, limits.maxBytes, limits.stop);
    if (!Succeeded(url, response))
        return false;
    // Bytes already in the vector stay in front, so a caller that reuses one has to clear it
    // first.
    bytes.insert(bytes.end(), response.body.begin(), response.body.end());
    return true;
}

bool CURLWrapper::Post(const std::string& url, const void* data, size_t length, std::string& response,
                       const TransferLimits& limits) const
{
    // The view borrows the caller's bytes, and its explicit length lets it span zero bytes.
    const Http::Response answer = m_client.PostFileNow(
        url, kFormPart, std::string_view(static_cast<const char*>(data), length), limits.maxBytes, limits.stop);
    if (!Succeeded(url, answer))
        return false;
    response = answer.body;
    return true;
}

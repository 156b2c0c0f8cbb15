// The voice worker's blocking HTTP: uploads, downloads and URL escaping, on the worker's own thread and under the rules
// of the one HTTP client. Each call is a transfer of its own, so calls from several threads share nothing.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Http/Client.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What a transfer may take, and what ends it early.
struct TransferLimits {
    /// A longer answer fails the transfer as soon as it grows past this.
    size_t maxBytes = Http::Client::kReplyLimit;
    /// Ends the transfer at once when it is stopped.
    Http::StopSignal* stop = nullptr;
};

class CURLWrapper final : public T_Singleton<CURLWrapper> {
public:
    CURLWrapper();
    /// Whether the HTTP library was set up.
    bool Init() const { return m_client.IsReady(); }
    /// GET; the body is appended to `bytes`. False when the transfer failed, was stopped, grew past its limit, or the
    /// status is 400 or above.
    bool Get(const std::string& url, std::vector<uint8_t>& bytes, const TransferLimits& limits = {}) const;
    /// A form with one part named "somename" holding the bytes. `response` gets the body of a whole answer; false as
    /// for Get.
    bool Post(const std::string& url, const void* data, size_t length, std::string& response,
              const TransferLimits& limits = {}) const;
    std::string Escape(std::string_view text) const { return Http::Escape(text); }

private:
    Http::Client m_client;
};

// Blocking HTTP over libcurl for the voice worker: uploads, downloads and URL escaping. Each call owns its handle,
// so calls from several threads share nothing.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CURLWrapper final : public T_Singleton<CURLWrapper> {
public:
    CURLWrapper();
    ~CURLWrapper() override;

    /// Whether libcurl's global state was set up.
    bool Init() const { return m_initialised; }

    /// GET; the body is appended to `bytes`. False when the transfer failed or the status is 400 or above.
    bool Get(const std::string& url, std::vector<uint8_t>& bytes) const;
    /// A form with one part named "somename" holding the bytes. `response` gets the body of a whole answer; false
    /// when the transfer failed or the status is 400 or above.
    bool Post(const std::string& url, const void* data, size_t length, std::string& response) const;
    /// Empty when no handle could be made.
    std::string Escape(std::string_view text) const;

    /// The URL as a log may show it: its query can hold names and signatures.
    static std::string WithoutQuery(std::string_view url);

private:
    bool m_initialised = false;
};

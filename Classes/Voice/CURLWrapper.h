// Blocking HTTP over libcurl for the voice worker: uploads, downloads and URL escaping. Each call owns its handle,
// so calls from several threads share nothing but the list of transfers under way, which Abort walks.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// What a transfer may take, and what ends it early.
struct TransferLimits {
    /// A longer answer body fails the transfer as soon as it grows past this.
    size_t maxBytes = std::numeric_limits<size_t>::max();
    /// When set, the transfer ends: at once when it is set through Abort.
    const std::atomic<bool>* stop = nullptr;
};

class CURLWrapper final : public T_Singleton<CURLWrapper> {
public:
    /// Every transfer gives up after this long, however it is getting on.
    static constexpr long kTransferSeconds = 60;

    CURLWrapper();
    ~CURLWrapper() override;

    /// Whether libcurl's global state was set up.
    bool Init() const { return m_initialised; }

    /// GET; the body is appended to `bytes`. False when the transfer failed, was stopped, grew past its limit, or
    /// the status is 400 or above.
    bool Get(const std::string& url, std::vector<uint8_t>& bytes, const TransferLimits& limits = {}) const;
    /// A form with one part named "somename" holding the bytes. `response` gets the body of a whole answer; false
    /// as for Get.
    bool Post(const std::string& url, const void* data, size_t length, std::string& response,
              const TransferLimits& limits = {}) const;
    /// Empty when no handle could be made.
    std::string Escape(std::string_view text) const;

    /// Sets the flag, and ends at once the transfers under way that were given it.
    void Abort(std::atomic<bool>& stop) const;

private:
    struct Running {
        void* multi;  ///< the transfer's multi handle, which Abort wakes
        const std::atomic<bool>* stop;
    };

    /// Runs the transfer; true when it completed with a status below 400.
    bool Perform(void* handle, const std::string& url, const TransferLimits& limits) const;

    bool m_initialised = false;
    mutable std::mutex m_runningLock;
    mutable std::vector<Running> m_running;
};

// Zeroed memory for records that are too large for the stack.
#pragma once

#include <cstddef>
#include <memory>

namespace Proto {

/// Every message fits into this many bytes, as a record and as a body.
inline constexpr size_t kMaxMessageSize = 0x800000;

/// Comes from the system, so only the pages that are touched cost time or memory. What a thread releases it keeps for
/// its next record of the same size, zeroed again; a large one has only the pages that were touched cleared, so that a
/// decode area still costs the pages that a message fills and no more.
class RecordMemory {
public:
    /// The default size makes a decode area or an encode buffer for any message.
    explicit RecordMemory(size_t size = kMaxMessageSize);

    char* Get() const { return m_pages.get(); }

private:
    struct Release {
        size_t size;  // in whole pages
        void operator()(char* pages) const;
    };

    std::unique_ptr<char, Release> m_pages;
};

}  // namespace Proto

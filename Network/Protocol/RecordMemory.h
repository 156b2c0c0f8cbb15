// Zeroed memory for records that are too large for the stack.
#pragma once

#include <cstddef>
#include <memory>

namespace Proto {

/// Every message fits into this many bytes, as a record and as a body.
inline constexpr size_t kMaxMessageSize = 0x800000;

/// Comes straight from the system, so only the pages that are touched cost time or memory.
class RecordMemory {
public:
    /// The default size makes a decode area or an encode buffer for any message.
    explicit RecordMemory(size_t size = kMaxMessageSize);

    char* Get() const { return m_pages.get(); }

private:
    struct Unmap {
        size_t size;
        void operator()(char* pages) const;
    };

    std::unique_ptr<char, Unmap> m_pages;
};

}  // namespace Proto

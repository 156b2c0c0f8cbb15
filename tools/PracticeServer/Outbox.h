// What waits to leave on one connection, in the order in which it is to leave. The bytes of its messages are appended
// in place, to one piece for what the world's file holds and one for what waits for it, so that a message told to a
// crowd costs each of them a copy of its bytes and no allocation.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Practice {

class Outbox {
public:
    /// `kept`: what the message tells is in the world's file already, so it leaves after what is kept before it and
    /// ahead of what still waits for the file.
    void Add(std::string_view bytes, uint32_t now, bool kept)
    {
        Piece& piece = kept ? m_kept : m_waiting;
        piece.Append(bytes);
        piece.marks.push_back({piece.size, now});
    }
    /// The file now holds all that waited for it.
    void KeepAll();
    /// What waits for a file that will never hold it.
    void DropWaiting();
    void Clear();

    /// Messages that wait for the file, and their bytes.
    size_t CountWaiting() const { return m_waiting.marks.size(); }
    size_t CountWaitingBytes() const { return m_waiting.size; }
    bool HasKept() const { return m_head < m_kept.marks.size(); }

    /// The bytes of the kept messages that have waited `delayMs` since they were added, up to the first that has not.
    std::string_view Due(uint32_t now, uint32_t delayMs) const;
    /// The rest of the first kept message, when it has waited `delayMs`; empty when it has not, or there is none.
    std::string_view FirstDue(uint32_t now, uint32_t delayMs) const;
    /// So many of the bytes that Due or FirstDue gave have left.
    void Sent(size_t count);

private:
    struct Mark {
        size_t end;  // of the message in its piece
        uint32_t queuedTime;
    };
    /// Bytes appended at the end and cut off the front: a message costs a copy, and an allocation only while the
    /// piece grows.
    struct Piece {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
        std::vector<Mark> marks;

        std::string_view Bytes() const { return {data.get(), size}; }
        void Append(std::string_view bytes)
        {
            if (capacity - size < bytes.size())
                Grow(size + bytes.size());
            if (!bytes.empty())
                std::memcpy(data.get() + size, bytes.data(), bytes.size());
            size += bytes.size();
        }
        void Grow(size_t needed);
        void CutFront(size_t count);
        void Clear();
    };

    bool IsDue(const Mark& mark, uint32_t now, uint32_t delayMs) const { return now - mark.queuedTime >= delayMs; }

    Piece m_kept;
    Piece m_waiting;
    size_t m_head = 0;  // the first kept message that has not wholly left
    size_t m_sent = 0;  // of the kept bytes
};

}  // namespace Practice

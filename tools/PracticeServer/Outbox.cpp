#include "tools/PracticeServer/Outbox.h"

#include <algorithm>

namespace Practice {

namespace {

/// A piece that a burst made larger than this gives its memory back once it is empty.
constexpr size_t kKeptCapacity = 256 * 1024;
constexpr size_t kFirstCapacity = 4 * 1024;
/// The bytes that have left are cut off the front once they are this many, and half of the piece.
constexpr size_t kLeftToCut = 16 * 1024;

}  // namespace

void Outbox::Piece::Grow(size_t needed)
{
    const size_t grown = std::max({needed, 2 * capacity, kFirstCapacity});
    auto larger = std::make_unique_for_overwrite<char[]>(grown);
    if (size > 0)
        std::memcpy(larger.get(), data.get(), size);
    data = std::move(larger);
    capacity = grown;
}

void Outbox::Piece::CutFront(size_t count)
{
    std::memmove(data.get(), data.get() + count, size - count);
    size -= count;
}

void Outbox::Piece::Clear()
{
    size = 0;
    marks.clear();
    if (capacity > kKeptCapacity) {
        data.reset();
        capacity = 0;
        std::vector<Mark>().swap(marks);
    }
}

void Outbox::KeepAll()
{
    if (m_waiting.marks.empty())
        return;
    if (!HasKept()) {
        m_kept.Clear();
        m_head = m_sent = 0;
        std::swap(m_kept, m_waiting);
        return;
    }
    const size_t offset = m_kept.size;
    m_kept.Append(m_waiting.Bytes());
    for (const Mark& mark : m_waiting.marks)
        m_kept.marks.push_back({mark.end + offset, mark.queuedTime});
    m_waiting.Clear();
}

void Outbox::DropWaiting()
{
    m_waiting.Clear();
}

void Outbox::Clear()
{
    m_kept.Clear();
    m_waiting.Clear();
    m_head = m_sent = 0;
}

std::string_view Outbox::Due(uint32_t now, uint32_t delayMs) const
{
    if (!HasKept())
        return {};
    if (delayMs == 0)
        return m_kept.Bytes().substr(m_sent);
    size_t end = m_sent;
    for (size_t i = m_head; i < m_kept.marks.size() && IsDue(m_kept.marks[i], now, delayMs); ++i)
        end = m_kept.marks[i].end;
    return m_kept.Bytes().substr(m_sent, end - m_sent);
}

std::string_view Outbox::FirstDue(uint32_t now, uint32_t delayMs) const
{
    if (!HasKept() || !IsDue(m_kept.marks[m_head], now, delayMs))
        return {};
    return m_kept.Bytes().substr(m_sent, m_kept.marks[m_head].end - m_sent);
}

void Outbox::Sent(size_t count)
{
    m_sent += count;
    if (m_sent == m_kept.size)
        m_head = m_kept.marks.size();
    while (HasKept() && m_kept.marks[m_head].end <= m_sent)
        ++m_head;
    if (!HasKept()) {
        m_kept.Clear();
        m_head = m_sent = 0;
        return;
    }
    // What waits behind a message that has not waited long enough: the front that has left goes.
    if (m_sent < kLeftToCut || m_sent * 2 < m_kept.size)
        return;
    m_kept.CutFront(m_sent);
    m_kept.marks.erase(m_kept.marks.begin(), m_kept.marks.begin() + static_cast<std::ptrdiff_t>(m_head));
    for (Mark& mark : m_kept.marks)
        mark.end -= m_sent;
    m_head = m_sent = 0;
}

}  // namespace Practice

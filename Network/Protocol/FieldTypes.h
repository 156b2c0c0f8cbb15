// What a record is made of besides scalars and other records. All of it is plain data, and all zero bytes is empty.
//
// A record lists its fields once, in wire order, in `Fields`; the codec walks that list in both directions.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Proto {

/// A text of at most N - 1 bytes, GBK unless its message says otherwise. Travels as a 16-bit length and the bytes.
template <size_t N>
class Text {
public:
    static constexpr size_t kMaxLength = N - 1;

    /// Keeps as many bytes as fit, even if that cuts a character in two.
    Text& operator=(std::string_view text)
    {
        const size_t length = std::min(text.size(), kMaxLength);
        std::char_traits<char>::move(m_chars, text.data(), length);
        m_chars[length] = '\0';
        return *this;
    }

    std::string_view View() const { return {m_chars, strnlen(m_chars, kMaxLength)}; }
    std::string Str() const { return std::string(View()); }
    const char* c_str() const { return m_chars; }
    char* data() { return m_chars; }
    bool empty() const { return m_chars[0] == '\0'; }
    operator std::string_view() const { return View(); }

    bool operator==(std::string_view other) const { return View() == other; }
    template <size_t M>
    bool operator==(const Text<M>& other) const
    {
        return View() == other.View();
    }

private:
    char m_chars[N];
};

/// Room for K elements, of which a separate count field says how many are in use.
///
/// A received count can be negative or above K, and the elements past it are left over from earlier messages,
/// so there is no begin() or end(): walk `items.View(itemCount)`.
template <class T, size_t K>
class Array {
public:
    static constexpr size_t kCapacity = K;

    /// How many elements a count stands for.
    static constexpr size_t Bound(int64_t count) { return static_cast<size_t>(std::clamp<int64_t>(count, 0, K)); }

    std::span<T> View(int64_t count) { return {m_items, Bound(count)}; }
    std::span<const T> View(int64_t count) const { return {m_items, Bound(count)}; }

    /// Raises `count` and gives the new element to be filled; null when there is no room.
    template <class Count>
    T* Append(Count& count)
    {
        const size_t used = Bound(count);
        if (used >= Limit<Count>())
            return nullptr;
        count = static_cast<Count>(used + 1);
        return &m_items[used];
    }

    template <class Count>
    bool Append(Count& count, const T& item)
    {
        T* slot = Append(count);
        if (slot)
            *slot = item;
        return slot != nullptr;
    }

    T& operator[](size_t index) { return assert(index < K), m_items[index]; }
    const T& operator[](size_t index) const { return assert(index < K), m_items[index]; }
    T* data() { return m_items; }
    const T* data() const { return m_items; }

protected:
    /// The most elements that both the array and its count can hold.
    template <class Count>
    static constexpr size_t Limit()
    {
        return std::min<size_t>(K, std::numeric_limits<Count>::max());
    }

private:
    T m_items[K];
};

/// An array of scalars that travels as one block. Unlike with Array, a negative count fails the message.
template <class T, size_t K>
class RawArray : public Array<T, K> {};

/// Up to K raw bytes, without a terminator, whose length is a separate field.
template <size_t K>
class Blob : public RawArray<uint8_t, K> {
public:
    std::string_view Chars(int64_t length) const
    {
        return {reinterpret_cast<const char*>(this->data()), this->Bound(length)};
    }

    /// Keeps as many bytes as fit, and sets `length` to their number.
    template <class Length>
    void Assign(Length& length, std::string_view bytes)
    {
        length = static_cast<Length>(std::min(bytes.size(), this->template Limit<Length>()));
        std::copy_n(bytes.data(), length, this->data());
    }
};

/// Exactly K raw bytes.
template <size_t K>
using Bytes = std::array<uint8_t, K>;

/// In a field list, an array or blob with the earlier field that counts it. Several may share one count.
template <class Items, class Count>
struct Counted {
    Counted(Items& items, Count& count) : items(items), count(count) {}

    Items& items;
    Count& count;
};

}  // namespace Proto

// The two walkers of a record's field list. Only Encoders.cpp and Decoders.cpp instantiate them.
#pragma once

#include "Network/Protocol/CNetData.h"
#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/MessageIds.h"

#include <concepts>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Proto {

enum class Direction { Encode, Decode };

/// Moves fields between a record and a buffer, stopping at the first that fails.
template <Direction kDirection>
class Wire {
public:
    /// Moves a whole record, and gives the buffer's position after it or -1.
    template <class Record>
    static int Transfer(Record& record, CNetData& data)
    {
        // Working on a copy keeps the position in a register: no store into the record can alias it.
        Wire wire(data);
        bool moved = true;
        if constexpr (std::derived_from<Record, Message>)
            moved = wire(record.moduleId, record.msgId);
        if (!moved || !record.Fields(wire))
            return -1;
        data = wire.m_data;
        return data.GetDataLen();
    }

    bool operator()(auto&&... fields) { return MoveAll(fields...); }

private:
    template <class T>
    struct IsBytes : std::false_type {};
    template <size_t K>
    struct IsBytes<Bytes<K>> : std::true_type {};

    /// A scalar or a block of bytes takes as many bytes on the wire as in memory, whatever its value.
    template <class T>
    static constexpr bool kFixedSize = std::integral<T> || IsBytes<T>::value;

    /// How many of the fields, from the first on, are of fixed size.
    template <class... Fields>
    static constexpr size_t FixedRun()
    {
        constexpr bool fixed[] = {kFixedSize<std::remove_cvref_t<Fields>>..., false};
        size_t count = 0;
        while (fixed[count])
            ++count;
        return count;
    }

    explicit Wire(const CNetData& data) : m_data(data) {}

    bool MoveAll() { return true; }

    /// Consecutive fields of fixed size move together, after one test of the room for all of them.
    template <class First, class... Rest>
    bool MoveAll(First& first, Rest&... rest)
    {
        constexpr size_t kRun = FixedRun<First, Rest...>();
        if constexpr (kRun == 0) {
            return Move(first) && MoveAll(rest...);
        } else {
            const auto fields = std::tie(first, rest...);
            const bool moved = [&]<size_t... I>(std::index_sequence<I...>)
            {
                constexpr size_t kSizes[] = {sizeof(std::tuple_element_t<I, decltype(fields)>)...};
                char* const bytes = m_data.Pass(static_cast<int>((kSizes[I] + ...)));
                if (bytes == nullptr)
                    return false;
                size_t offset = 0;
                ((MoveFixed(std::get<I>(fields), bytes + offset), offset += kSizes[I]), ...);
                return true;
            }
            (std::make_index_sequence<kRun>());
            return moved&& [&]<size_t... I>(std::index_sequence<I...>)
            {
                return MoveAll(std::get<kRun + I>(fields)...);
            }
            (std::make_index_sequence<sizeof...(Rest) + 1 - kRun>());
        }
    }

    template <class T>
    static void MoveFixed(T& field, char* bytes)
    {
        if constexpr (kDirection == Direction::Encode)
            std::memcpy(bytes, &field, sizeof field);
        else
            std::memcpy(&field, bytes, sizeof field);
    }

    bool MoveBytes(void* bytes, size_t size)
    {
        if constexpr (kDirection == Direction::Encode)
            return m_data.AddBlob(bytes, static_cast<int>(size)) >= 0;
        else
            return m_data.DelBlob(bytes, static_cast<int>(size)) >= 0;
    }

    /// A scalar or a nested record.
    template <class T>
    bool Move(T& field)
    {
        if constexpr (std::integral<T>)
            return MoveBytes(&field, sizeof field);
        else
            return field.Fields(*this);
    }

    template <size_t N>
    bool Move(Text<N>& text)
    {
        if constexpr (kDirection == Direction::Encode)
            return m_data.AddString(text.data(), N) >= 0;
        else
            return m_data.DelString(text.data(), N) >= 0;
    }

    template <size_t K>
    bool Move(Bytes<K>& bytes)
    {
        return MoveBytes(bytes.data(), K);
    }

    /// The count has travelled already and stays as it is, even above the capacity.
    template <class Items, class Count>
    bool Move(Counted<Items, Count>& field)
    {
        return MoveItems(field.items, field.count);
    }

    template <class T, size_t K>
    bool MoveItems(Array<T, K>& items, int64_t count)
    {
        for (T& item : items.View(count)) {
            if (!item.Fields(*this))
                return false;
        }
        return true;
    }

    /// The peer reads every 32-bit length as signed.
    template <class T, size_t K>
    bool MoveItems(RawArray<T, K>& items, int64_t count)
    {
        return static_cast<int32_t>(count) >= 0 && MoveBytes(items.data(), items.Bound(count) * sizeof(T));
    }

    CNetData m_data;
};

}  // namespace Proto

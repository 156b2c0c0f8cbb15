// The two walkers of a record's field list. Only Encoders.cpp and Decoders.cpp instantiate them.
#pragma once

#include "Network/Protocol/CNetData.h"
#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/MessageIds.h"

#include <concepts>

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

    bool operator()(auto&&... fields) { return (Move(fields) && ...); }

private:
    explicit Wire(const CNetData& data) : m_data(data) {}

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

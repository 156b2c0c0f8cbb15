// Tables through which scripts read a record's fields by number:
//
//     constexpr Getter<Item> kFields[] = {Stored<&Item::id>, Utf8<&Item::name>, Flag<&Item::tradable>};
//     return Publish(Read(kFields, item, index));
#pragma once

#include "Classes/LuaCom/CLuaValue.h"
#include "Foundation/Text/StringHelper.h"

#include <optional>

namespace FieldGetters {

template <class Record>
using Getter = CLuaValue (*)(const Record&);

/// A number of the field's own width and sign, or a text in GBK.
template <auto kField>
CLuaValue Stored(const auto& record)
{
    return CLuaValue(record.*kField);
}

/// A field of a part of the record, such as its combat values.
template <auto kPart, auto kField>
CLuaValue StoredIn(const auto& record)
{
    return CLuaValue((record.*kPart).*kField);
}

template <class Number, auto kField>
CLuaValue As(const auto& record)
{
    return CLuaValue(static_cast<Number>(record.*kField));
}

template <auto kField>
CLuaValue Flag(const auto& record)
{
    return CLuaValue(record.*kField != 0);
}

template <auto kField>
CLuaValue Utf8(const auto& record)
{
    return CLuaValue(StringHelper::convertGBKToUTF8(CLuaValue(record.*kField).GetString(), true));
}

/// Nothing without a record, or for an index outside the table.
template <class Record, size_t N>
std::optional<CLuaValue> Read(const Getter<Record> (&fields)[N], const std::type_identity_t<Record>* record, int index)
{
    if (!record || static_cast<size_t>(index) >= N)
        return std::nullopt;
    return fields[index](*record);
}

}  // namespace FieldGetters

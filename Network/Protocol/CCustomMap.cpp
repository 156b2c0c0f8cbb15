/*
 * Keeps integers and texts in two maps and turns them into a byte payload and back. Nothing in the
 * payload marks which block is which, so to_stream and from_stream must both take the integers
 * first. Faults in the stream arrive as exceptions, which those two log and turn into 0. The
 * serialize and deserialize methods add the record's length and its limit.
 */
#include "Network/Protocol/CCustomMap.h"

#include "Network/Protocol/CStream.h"
#include "Network/Protocol/Records/VariableRecords.h"
#include "Platform/Engine/Log.h"

#include <stdexcept>

namespace {

// A payload is the integers and then the texts, each a 16-bit count and that many pairs of name and value.

template <class Vars>
void WriteVars(CStream& stream, const Vars& vars)
{
    // Without this test the cast would wrap, and 65536 variables would be written with a count of
    // 0.
    if (vars.size() > UINT16_MAX)
        throw std::length_error("too many variables");
    stream << static_cast<uint16_t>(vars.size());
    for (const auto& [name, value] : vars)
        stream << name << value;
}

template <class Vars>
void ReadVars(CStream& stream, Vars& vars)
{
    uint16_t count;
    // A pair enters the map only once both halves are read, so a fault leaves no half-read
    // variable. A name that is already there takes the later value.
    for (stream >> count; count > 0; --count) {
        std::string name;
        typename Vars::mapped_type value;
        stream >> name >> value;
        vars.insert_or_assign(std::move(name), std::move(value));
    }
}

int Failed(const char* operation, const std::exception& error)
{
    LogError("[%s] failed %s", operation, error.what());
    return 0;
}

}  // namespace

int32_t CCustomMap::GetVarInt(std::string_view name) const
{
    // A lookup with find does not add the absent name, as operator[] would.
    const auto found = m_ints.find(name);
    return found != m_ints.end() ? found->second : 0;
}

void CCustomMap::SetVarInt(std::string_view name, int32_t value)
{
    m_ints[std::string(name)] = value;
}

std::string CCustomMap::GetVarStr(std::string_view name) const
{
    const auto found = m_strings.find(name);
    return found != m_strings.end() ? found->second : std::string();
}

void CCustomMap::SetVarStr(std::string_view name, std::string_view value)
{
    m_strings[std::string(name)] = value;
}

void CCustomMap::merge(const CCustomMap& other)
{
    for (const auto& [name, value] : other.m_ints)
        m_ints[name] = value;
    for (const auto& [name, value] : other.m_strings)
        m_strings[name] = value;
}

int CCustomMap::to_stream(CStream& stream) const
{
    try {
        WriteVars(stream, m_ints);
        WriteVars(stream, m_strings);
        return 1;
    } catch (const std::exception& error) {
        return Failed("to_stream", error);
    }
}

int CCustomMap::from_stream(CStream& stream)
{
    // An empty map is serialized as no bytes at all, not as two zero counts, so an empty payload
    // is valid; reading a count from it would throw.
    if (stream.AtEnd())
        return 1;
    try {
        ReadVars(stream, m_ints);
        ReadVars(stream, m_strings);
        return 1;
    } catch (const std::exception& error) {
        return Failed("from_stream", error);
    }
}

int CCustomMap::serialize(Proto::CUSTOM_INFO& info) const
{
    // Set first, so that every early return leaves the record empty.
    info.dataLength = 0;
    if (IsEmpty())
        return 1;
    CStream stream;
    // An integer with an 8-byte name takes 4 + 8 + 4 = 16 bytes, and the two counts take 4: 4095
    // of them make 65524 bytes and fit, 4096 make 65540 and fail.
    if (!to_stream(stream) || stream.GetBuffer().size() > UINT16_MAX)
        return 0;
    info.data.Assign(info.dataLength, stream.GetBuffer());
    return 1;
}

int CCustomMap::deserialize(const Proto::CUSTOM_INFO& info)
{
    return deserialize(info.data.Chars(info.dataLength));
}

int CCustomMap::deserialize(std::string_view payload)
{
    // from_stream only adds, so the old variables must go first. They are lost even when the
    // payload turns out to be faulty.
    m_ints.clear();
    m_strings.clear();
    CStream stream(payload);
    return from_stream(stream);
}

// The named variables that server scripts attach to items, players and monsters, as they are kept in memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class CStream;
namespace Proto {
struct CUSTOM_INFO;
}

/// Names and texts are GBK. An integer and a text may share a name.
class CCustomMap {
public:
    using IntVars = std::map<std::string, int32_t, std::less<>>;
    using StrVars = std::map<std::string, std::string, std::less<>>;

    /// 0 when absent.
    int32_t GetVarInt(std::string_view name) const;
    bool HasVarInt(std::string_view name) const { return m_ints.contains(name); }
    void SetVarInt(std::string_view name, int32_t value);

    /// Empty when absent.
    std::string GetVarStr(std::string_view name) const;
    bool HasVarStr(std::string_view name) const { return m_strings.contains(name); }
    void SetVarStr(std::string_view name, std::string_view value);

    const IntVars& GetIntVars() const { return m_ints; }
    const StrVars& GetStrVars() const { return m_strings; }
    bool IsEmpty() const { return m_ints.empty() && m_strings.empty(); }

    /// Sets every variable of `other`, and keeps the rest.
    void merge(const CCustomMap& other);
    void CopyFrom(const CCustomMap& other) { *this = other; }

    // The following give 1, or 0 on failure.

    int to_stream(CStream& stream) const;
    /// Adds the stream's variables; those before a fault stay.
    int from_stream(CStream& stream);
    /// Fails, leaving `info` empty, when the payload is too long for its 16-bit length.
    int serialize(Proto::CUSTOM_INFO& info) const;
    /// Replaces all variables by those of `info`.
    int deserialize(const Proto::CUSTOM_INFO& info);
    /// The same for a payload that is kept without its 64 KiB record.
    int deserialize(std::string_view payload);

private:
    IntVars m_ints;
    StrVars m_strings;
};

#include "Foundation/Serialize/CStrStream.h"

#include <charconv>

namespace {

/// Takes the next byte; zero at the end.
char Take(std::string_view& in)
{
    if (in.empty())
        return '\0';
    const char byte = in.front();
    in.remove_prefix(1);
    return byte;
}

bool Skip(std::string_view& in, char expected)
{
    return in.starts_with(expected) && Take(in);
}

bool SaveMap(const auto& entries, std::string& out)
{
    out += '{';
    for (const auto& [key, value] : entries) {
        CStrStream::SaveValue(key, out);
        out += ':';
        CStrStream::SaveValue(value, out);
        out += ',';
    }
    out += '}';
    return true;
}

template <class Written, class Value>
bool LoadMap(std::string_view& in, std::map<std::string, Value>& entries)
{
    entries.clear();
    if (!Skip(in, '{'))
        return false;
    while (!Skip(in, '}')) {
        std::string key;
        Written value{};
        if (!CStrStream::LoadValue(in, key) || !Skip(in, ':') || !CStrStream::LoadValue(in, value))
            return false;
        entries[key] = static_cast<Value>(value);
        Take(in);  // the comma
    }
    return true;
}

}  // namespace

bool CStrStream::SaveValue(std::string_view value, std::string& out)
{
    out += '"';
    for (const char byte : value) {
        if (byte == '"' || byte == '\\')
            out += '\\';
        out += byte == '\n' ? '\r' : byte;
    }
    out += '"';
    return true;
}

bool CStrStream::SaveValue(long long value, std::string& out)
{
    out += std::to_string(value);
    return true;
}

bool CStrStream::SaveValue(const std::map<std::string, int>& entries, std::string& out)
{
    return SaveMap(entries, out);
}

bool CStrStream::SaveValue(const std::map<std::string, std::string>& entries, std::string& out)
{
    return SaveMap(entries, out);
}

bool CStrStream::LoadValue(std::string_view& in, std::string& value)
{
    if (!Skip(in, '"'))
        return false;
    value.clear();
    while (!Skip(in, '"')) {
        const bool isEscaped = Skip(in, '\\');
        const char byte = Take(in);
        if (byte == '\0')
            return false;
        value += byte == '\r' && !isEscaped ? '\n' : byte;
    }
    return true;
}

bool CStrStream::LoadValue(std::string_view& in, long long& value)
{
    const auto [end, error] = std::from_chars(in.data(), in.data() + in.size(), value);
    in.remove_prefix(end - in.data());
    return error == std::errc();
}

bool CStrStream::LoadValue(std::string_view& in, std::map<std::string, int>& entries)
{
    return LoadMap<long long>(in, entries);
}

bool CStrStream::LoadValue(std::string_view& in, std::map<std::string, std::string>& entries)
{
    return LoadMap<std::string>(in, entries);
}

// Numbers as our files store them: little-endian, at any alignment.
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

static_assert(std::endian::native == std::endian::little);

/// The caller has checked that sizeof(T) bytes are there.
template <class T>
requires std::is_arithmetic_v<T> T ReadLittleEndian(const void* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
requires std::is_arithmetic_v<T>
void AppendLittleEndian(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

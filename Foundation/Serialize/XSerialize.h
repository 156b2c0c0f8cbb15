// The binary form of settings: little-endian values one after another, texts and vectors behind a 32-bit count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class XSerialize {
public:
    bool put(int value);
    bool put(bool value);
    bool put(float value);
    bool put(const std::string& value);
    bool put(const char* value) { return put(std::string(value)); }
    template <class T>
    bool put(const std::vector<T>& values)
    {
        put(static_cast<int>(values.size()));
        for (const T& value : values)
            put(value);
        return true;
    }

    /// False, with the value unchanged, when too few bytes remain.
    bool get(int& value);
    bool get(bool& value);
    bool get(float& value);
    /// Without even a length left, the value stays and the result is true.
    bool get(std::string& value);
    /// Replaces the elements by as many as the count announces and the remaining bytes can hold.
    template <class T>
    bool get(std::vector<T>& values)
    {
        constexpr size_t kSmallestElement = std::is_same_v<T, bool> ? 1 : sizeof(int32_t);
        int count = 0;
        get(count);
        values.clear();
        for (size_t left = std::min<size_t>(std::max(count, 0), Remaining() / kSmallestElement); left > 0; --left) {
            T value{};
            get(value);
            values.push_back(std::move(value));
        }
        return true;
    }

    bool IsEof() const { return Remaining() == 0; }
    bool IsLeft(size_t count) const { return !IsEof() && count <= Remaining(); }
    void Clear() { LoadFromMem({}); }
    const std::string& GetData() const { return m_data; }

    /// Both count empty data as a failure.
    bool Save(const std::string& path) const;
    bool Load(const std::string& path);
    bool SaveToMem(std::string& data) const;
    bool LoadFromMem(std::string data);

private:
    size_t Remaining() const { return m_data.size() - m_position; }
    template <class Stored, class T>
    bool GetScalar(T& value);

    std::string m_data;
    size_t m_position = 0;
};

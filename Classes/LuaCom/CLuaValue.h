// A native copy of one Lua value, tables included. It belongs to no state, so it may be kept across a reload.
//
//     CLuaValue row = LuaList(guid, name, level);     // {"12", "Ann", 7}
//     row["online"] = true;
//     rows.Append(row);
#pragma once

#include "Foundation/Text/FixedText.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace luabind::adl {
class object;
}
class CLuaState;

/// Lua's own type codes.
enum class LuaType : int { None = -1, Nil, Boolean, LightUserData, Number, String, Table };

/// A Lua number cannot hold these exactly, so they cross as decimal text. Beware that size_t is one of them.
template <class T>
concept LuaWideInteger = std::integral<T> && sizeof(T) == sizeof(uint64_t);

template <class T>
concept LuaNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool> && !LuaWideInteger<T>;

/// The Lua type that stands for the native type `T`; None for CLuaValue, which takes any.
template <class T>
constexpr LuaType kLuaTypeOf = std::same_as<T, bool>                                           ? LuaType::Boolean
                               : LuaNumber<T>                                                  ? LuaType::Number
                               : LuaWideInteger<T> || std::convertible_to<T, std::string_view> ? LuaType::String
                                                                                               : LuaType::None;

class CLuaValue {
public:
    using Map = std::map<CLuaValue, CLuaValue>;

    CLuaValue();
    CLuaValue(const CLuaValue& other);
    CLuaValue(CLuaValue&& other) noexcept;
    CLuaValue& operator=(CLuaValue other) noexcept;
    ~CLuaValue();

    CLuaValue(std::string text);
    CLuaValue(std::string_view text);
    CLuaValue(Map entries);
    template <std::same_as<bool> T>
    CLuaValue(T flag) : CLuaValue(LuaType::Boolean, flag)
    {}
    template <LuaNumber T>
    CLuaValue(T number) : CLuaValue(LuaType::Number, static_cast<double>(number))
    {}
    template <LuaWideInteger T>
    CLuaValue(T id) : CLuaValue(std::to_string(id))
    {}
    /// A C string, or a character array up to its terminator or its end.
    template <class T>
    requires std::convertible_to<const T&, const char*> CLuaValue(const T& text) : CLuaValue(TextIn(text)) {}
    /// A text field of a message.
    template <class T>
    requires requires(const T& field) { std::string_view(field.View()); }
    CLuaValue(const T& field) : CLuaValue(std::string_view(field.View())) {}
    static CLuaValue EmptyTable();
    static CLuaValue FromPointer(void* pointer);

    void Set(CLuaValue value) { *this = std::move(value); }
    /// Of a table, only the entries whose key and value are each a string or a number; anything else gives nil.
    void Set(const luabind::adl::object& object);
    void Release() { *this = CLuaValue(); }

    LuaType GetType() const { return m_type; }
    bool IsNil() const { return m_type == LuaType::Nil; }
    bool IsTable() const { return m_type == LuaType::Table; }

    // Each gives a neutral value for another type.
    bool GetBool() const { return m_type == LuaType::Boolean && m_number != 0; }
    double GetDouble() const { return m_type == LuaType::Number ? m_number : 0; }
    /// Always finite.
    float GetFloat() const;
    /// Truncated; 0 for a number that does not fit.
    int64_t GetInt64() const;
    /// The low 32 bits, so that a colour reads the same whether it was written signed or unsigned.
    int GetInt() const { return static_cast<int>(GetInt64()); }
    const std::string& GetString() const { return m_text; }
    void* GetPointer() const { return m_pointer; }
    const Map& GetTable() const;
    /// The 64-bit value of a decimal text.
    uint64_t GetId() const;

    /// The reverse of the constructors. A view or a C string lives as long as this value.
    template <class T>
    T As() const
    {
        if constexpr (std::same_as<T, bool>)
            return GetBool();
        else if constexpr (std::same_as<T, float>)
            return GetFloat();
        else if constexpr (std::same_as<T, double>)
            return GetDouble();
        else if constexpr (LuaNumber<T>)
            return static_cast<T>(GetInt64());
        else if constexpr (LuaWideInteger<T>)
            return static_cast<T>(GetId());
        else if constexpr (std::same_as<T, const char*>)
            return m_text.c_str();
        else if constexpr (std::same_as<T, CLuaValue>)
            return *this;
        else
            return m_text;
    }

    /// As, or `fallback` when the value is of another Lua type.
    template <class T>
    T Or(T fallback) const
    {
        return m_type == kLuaTypeOf<T> ? As<T>() : fallback;
    }

    // Tables. Writing to anything else makes it an empty table first.
    /// Nil when there is no such entry.
    const CLuaValue& Get(const CLuaValue& key) const;
    const CLuaValue& operator[](const CLuaValue& key) const { return Get(key); }
    CLuaValue& operator[](const CLuaValue& key);
    /// Stores the value under the highest number key plus one.
    void Append(CLuaValue value);
    /// How many of the entries 1, 2, ... there are before the first nil.
    int Length() const;

    /// By type code, then by value; all tables rank alike.
    bool operator<(const CLuaValue& other) const;

private:
    friend class CLuaState;

    CLuaValue(LuaType type, double number);
    Map& Entries();

    template <class T>
    static std::string_view TextIn(const T& text)
    {
        if constexpr (std::is_array_v<T>)
            return TextOf(text);
        else
            return TextOrEmpty(text);
    }

    LuaType m_type = LuaType::Nil;
    double m_number = 0;
    void* m_pointer = nullptr;
    std::string m_text;
    std::unique_ptr<Map> m_table;
    const CLuaState* m_owner = nullptr;
};

/// A table of the values under the keys 1 to n.
template <class... Values>
CLuaValue LuaList(const Values&... values)
{
    CLuaValue list = CLuaValue::EmptyTable();
    (list.Append(values), ...);
    return list;
}

/// The same for the elements of a range, or for what `convert` makes of each.
template <class Range, class Convert = std::identity>
CLuaValue LuaListOf(const Range& range, Convert convert = {})
{
    CLuaValue list = CLuaValue::EmptyTable();
    for (const auto& element : range)
        list.Append(std::invoke(convert, element));
    return list;
}

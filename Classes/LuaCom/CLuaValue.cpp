#include "Classes/LuaCom/CLuaValue.h"

#include "Foundation/Text/StringHelper.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

CLuaValue::CLuaValue() = default;
CLuaValue::CLuaValue(CLuaValue&& other) noexcept = default;
CLuaValue::~CLuaValue() = default;

CLuaValue::CLuaValue(const CLuaValue& other)
    : m_type(other.m_type), m_number(other.m_number), m_pointer(other.m_pointer), m_text(other.m_text),
      m_table(other.m_table ? std::make_unique<Map>(*other.m_table) : nullptr), m_owner(other.m_owner)
{}

CLuaValue& CLuaValue::operator=(CLuaValue other) noexcept
{
    m_type = other.m_type;
    m_number = other.m_number;
    m_pointer = other.m_pointer;
    m_text = std::move(other.m_text);
    m_table = std::move(other.m_table);
    m_owner = other.m_owner;
    return *this;
}

CLuaValue::CLuaValue(LuaType type, double number) : m_type(type), m_number(number) {}

CLuaValue::CLuaValue(std::string text) : m_type(LuaType::String), m_text(std::move(text)) {}

CLuaValue::CLuaValue(std::string_view text) : m_type(LuaType::String), m_text(text) {}

CLuaValue::CLuaValue(Map entries) : m_type(LuaType::Table), m_table(std::make_unique<Map>(std::move(entries))) {}

CLuaValue CLuaValue::EmptyTable()
{
    return Map();
}

CLuaValue CLuaValue::FromPointer(void* pointer)
{
    CLuaValue value(LuaType::LightUserData, 0);
    value.m_pointer = pointer;
    return value;
}

float CLuaValue::GetFloat() const
{
    const double number = GetDouble();
    return std::isnan(number) ? 0 : static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

int64_t CLuaValue::GetInt64() const
{
    constexpr double kLimit = 0x1p63;
    const double number = GetDouble();
    return number >= -kLimit && number < kLimit ? static_cast<int64_t>(number) : 0;
}

uint64_t CLuaValue::GetId() const
{
    return StringHelper::stringToUint64(m_text);
}

const CLuaValue::Map& CLuaValue::GetTable() const
{
    static const Map kEmpty;
    return m_table ? *m_table : kEmpty;
}

CLuaValue::Map& CLuaValue::Entries()
{
    if (!m_table)
        *this = EmptyTable();
    return *m_table;
}

const CLuaValue& CLuaValue::Get(const CLuaValue& key) const
{
    static const CLuaValue kNil;
    const Map& entries = GetTable();
    const auto found = entries.find(key);
    return found == entries.end() ? kNil : found->second;
}

CLuaValue& CLuaValue::operator[](const CLuaValue& key)
{
    return Entries()[key];
}

void CLuaValue::Append(CLuaValue value)
{
    Map& entries = Entries();
    const auto afterNumbers = entries.lower_bound(std::string_view());
    const double highest = afterNumbers == entries.begin() ? 0 : std::prev(afterNumbers)->first.GetDouble();
    entries.emplace_hint(afterNumbers, std::max(highest, 0.0) + 1, std::move(value));
}

int CLuaValue::Length() const
{
    int length = 0;
    while (!Get(length + 1).IsNil())
        ++length;
    return length;
}

bool CLuaValue::operator<(const CLuaValue& other) const
{
    if (m_type != other.m_type)
        return m_type < other.m_type;
    if (m_type == LuaType::String)
        return std::strcmp(m_text.c_str(), other.m_text.c_str()) < 0;
    if (m_type == LuaType::LightUserData)
        return std::less<>()(m_pointer, other.m_pointer);
    return m_number < other.m_number;
}

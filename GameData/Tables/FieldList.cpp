#include "GameData/Tables/FieldList.h"

#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/FixedText.h"

#include <tinyxml.h>

#include <algorithm>

void _StrSafeCopy(char* dst, const char* src, size_t len)
{
    CopyText({dst, len}, TextOrEmpty(src));
}

namespace DATA {

namespace {

/// Stores the low `size` bytes of `value`.
template <class T>
void Store(T value, char* field, size_t size)
{
    std::memcpy(field, &value, size);
}

uint32_t ReadDecimal(const TiXmlElement& element, const char* attribute)
{
    return CPP_AUX::StrToAll<uint32_t>(TextOrEmpty(element.Attribute(attribute)));
}

uint64_t ReadReal(const TiXmlElement& element, const char* attribute)
{
    constexpr double kTooLarge = 0x1p64;
    double value = 0;
    element.QueryDoubleAttribute(attribute, &value);
    if (value >= kTooLarge)
        return UINT64_MAX;
    return value > 0 ? static_cast<uint64_t>(value) : 0;
}

}  // namespace

std::string Numbered(const char* attribute, size_t number)
{
    return attribute + std::to_string(number);
}

void FieldList::ZeroIfAbsent(std::string attribute, const int32_t& field)
{
    Add(Kind::ZeroIfAbsent, std::move(attribute), &field, sizeof field);
}

void FieldList::Decimal(std::string attribute, const uint32_t& field)
{
    Add(Kind::Decimal, std::move(attribute), &field, sizeof field);
}

void FieldList::Real(std::string attribute, const uint64_t& field)
{
    Add(Kind::Real, std::move(attribute), &field, sizeof field);
}

void FieldList::Add(Kind kind, std::string attribute, const void* field, size_t size)
{
    const size_t offset = static_cast<const char*>(field) - static_cast<const char*>(m_model);
    m_fields.push_back({kind, std::move(attribute), offset, size});
    m_usedSize = std::max(m_usedSize, offset + size);
    if (kind == Kind::Text || kind == Kind::ElementText)
        m_terminators.push_back(offset + size - 1);
}

void FieldList::ReadElement(const TiXmlElement& element, void* record) const
{
    int lastInteger = 0;
    for (const Field& field : m_fields) {
        const char* attribute = field.attribute.c_str();
        char* target = static_cast<char*>(record) + field.offset;
        switch (field.kind) {
        case Kind::ZeroIfAbsent:
            lastInteger = 0;
            [[fallthrough]];
        case Kind::Integer:
            element.QueryIntAttribute(attribute, &lastInteger);
            Store(lastInteger, target, field.size);
            break;
        case Kind::Decimal:
            Store(ReadDecimal(element, attribute), target, field.size);
            break;
        case Kind::Real:
            Store(ReadReal(element, attribute), target, field.size);
            break;
        case Kind::Text:
            _StrSafeCopy(target, element.Attribute(attribute), field.size);
            break;
        case Kind::ElementText:
            _StrSafeCopy(target, element.GetText(), field.size);
            break;
        }
    }
}

void FieldList::ReadImage(const char* image, void* record) const
{
    std::memcpy(record, image, m_usedSize);
    for (const size_t offset : m_terminators)
        static_cast<char*>(record)[offset] = '\0';
}

void FieldList::WriteImage(const void* record, char* image) const
{
    for (const Field& field : m_fields)
        std::memcpy(image + field.offset, static_cast<const char*>(record) + field.offset, field.size);
}

}  // namespace DATA

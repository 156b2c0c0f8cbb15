/*
 * Moves records between XML, memory and the cache by a list of fields. While Describe runs over a
 * model record, Add notes the kind, offset and size of each field; the readers and the writer then
 * apply those offsets to other records of the same type. The order of the fields matters to
 * ReadElement alone, where an integer may repeat its predecessor.
 */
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
    // The low bytes come first on a little-endian machine: 300 in a one-byte field becomes 44.
    std::memcpy(field, &value, size);
}

const char* ValueOf(const TiXmlAttribute* attribute)
{
    return attribute ? attribute->Value() : "";
}

uint64_t ReadReal(const TiXmlAttribute* attribute)
{
    constexpr double kTooLarge = 0x1p64;
    double value = 0;
    if (attribute)
        attribute->QueryDoubleValue(&value);
    // Converting 2^64 or more to uint64_t is undefined, so such values stop at the maximum.
    if (value >= kTooLarge)
        return UINT64_MAX;
    // Negative numbers and NaN fail the comparison and give 0; 3.9 gives 3.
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
    // Holds only if `field` lies inside the model record, so Describe must pass its own members.
    const size_t offset = static_cast<const char*>(field) - static_cast<const char*>(m_model);
    // Runs before the push_back, while the size is still the new field's index. If a name is
    // repeated, the first field keeps it.
    m_indexByAttribute.emplace(std::move(attribute), m_fields.size());
    m_fields.push_back({kind, offset, size});
    m_usedSize = std::max(m_usedSize, offset + size);
    if (kind == Kind::Text || kind == Kind::ElementText)
        m_terminators.push_back(offset + size - 1);
}

/// One pass: asking the element for each name would walk its attributes anew for every field.
std::vector<const TiXmlAttribute*> FieldList::MatchAttributes(const TiXmlElement& element) const
{
    std::vector<const TiXmlAttribute*> matches(m_fields.size());
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        // Attributes that no field names are skipped.
        if (const auto found = m_indexByAttribute.find(attribute->NameTStr()); found != m_indexByAttribute.end())
            matches[found->second] = attribute;
    }
    return matches;
}

void FieldList::ReadElement(const TiXmlElement& element, void* record) const
{
    const std::vector<const TiXmlAttribute*> attributes = MatchAttributes(element);
    // Starts anew for each element, so nothing carries over from the previous record.
    int lastInteger = 0;
    for (size_t index = 0; index < m_fields.size(); ++index) {
        const Field& field = m_fields[index];
        const TiXmlAttribute* attribute = attributes[index];
        char* target = static_cast<char*>(record) + field.offset;
        switch (field.kind) {
        case Kind::ZeroIfAbsent:
            lastInteger = 0;
            [[fallthrough]];
        case Kind::Integer:
            // A failed query leaves `lastInteger` alone, which makes the repetition work: after 7,
            // a missing or unreadable integer is stored as 7 again.
            if (attribute)
                attribute->QueryIntValue(&lastInteger);
            Store(lastInteger, target, field.size);
            break;
        case Kind::Decimal:
            Store(CPP_AUX::StrToAll<uint32_t>(ValueOf(attribute)), target, field.size);
            break;
        case Kind::Real:
            Store(ReadReal(attribute), target, field.size);
            break;
        case Kind::Text:
            _StrSafeCopy(target, ValueOf(attribute), field.size);
            break;
        case Kind::ElementText:
            _StrSafeCopy(target, element.GetText(), field.size);
            break;
        }
    }
}

void FieldList::ReadImage(const char* image, void* record) const
{
    // Stops before the trailing padding: a `Hair` fills 37 of its 40 bytes.
    std::memcpy(record, image, m_usedSize);
    for (const size_t offset : m_terminators)
        static_cast<char*>(record)[offset] = '\0';
}

void FieldList::WriteImage(const void* record, char* image) const
{
    // Copying field by field keeps stray padding bytes of the record out of the image.
    for (const Field& field : m_fields)
        std::memcpy(image + field.offset, static_cast<const char*>(record) + field.offset, field.size);
}

}  // namespace DATA

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

// The description of a table record: which XML attribute fills which of its bytes. A record lists its fields once, in
// `Describe`; both the XML reader and the binary cache work from that list.

class TiXmlAttribute;
class TiXmlElement;

/// Copies at most `len` - 1 bytes and fills the rest with NUL. A null `src` stores an empty text.
void _StrSafeCopy(char* dst, const char* src, size_t len);

template <size_t N>
void StrSafeCopy(char (&dst)[N], const char* src)
{
    _StrSafeCopy(dst, src, N);
}

namespace DATA {

static_assert(std::endian::native == std::endian::little, "records are their own little-endian cache images");

/// An integer that the cache format places off its natural alignment.
template <class T>
struct Unaligned {
    char bytes[sizeof(T)];

    operator T() const { return std::bit_cast<T>(bytes); }
};

/// "Att" and 3 give "Att3".
std::string Numbered(const char* attribute, size_t number);

class FieldList {
public:
    template <class Record>
    static const FieldList& Of()
    {
        static const FieldList fields = [] {
            const Record model{};
            FieldList list(&model);
            model.Describe(list);
            return list;
        }();
        return fields;
    }

    /// An integer, cut to the field's width. When the attribute is absent or no number, the field repeats the integer
    /// before it in the element: table files rely on that.
    template <class T>
    void operator()(std::string attribute, const T& field)
    {
        static_assert(sizeof field <= sizeof(int));
        Add(Kind::Integer, std::move(attribute), &field, sizeof field);
    }

    /// GBK text, kept byte for byte.
    template <size_t N>
    void operator()(std::string attribute, const char (&field)[N])
    {
        Add(Kind::Text, std::move(attribute), field, N);
    }

    /// The text inside the element.
    template <size_t N>
    void ElementText(const char (&field)[N])
    {
        Add(Kind::ElementText, "", field, N);
    }

    /// An integer that does not repeat the one before it.
    void ZeroIfAbsent(std::string attribute, const int32_t& field);
    /// An unsigned number that may exceed the range of int; 0 when absent. The next integer does not repeat it.
    void Decimal(std::string attribute, const uint32_t& field);
    /// A real number, its fraction dropped; 0 when absent. The next integer does not repeat it.
    void Real(std::string attribute, const uint64_t& field);

    void ReadElement(const TiXmlElement& element, void* record) const;
    /// Fills a zeroed record from its cache image, and terminates its texts whatever the image holds.
    void ReadImage(const char* image, void* record) const;
    /// Writes the fields into a zeroed image, whose padding so stays zero.
    void WriteImage(const void* record, char* image) const;

private:
    enum class Kind { Integer, ZeroIfAbsent, Decimal, Real, Text, ElementText };

    struct Field {
        Kind kind;
        size_t offset;
        size_t size;
    };

    explicit FieldList(const void* model) : m_model(model) {}
    void Add(Kind kind, std::string attribute, const void* field, size_t size);
    /// The element's attribute for each field; null where it has none.
    std::vector<const TiXmlAttribute*> MatchAttributes(const TiXmlElement& element) const;

    const void* m_model;    // the record being described; valid only meanwhile
    size_t m_usedSize = 0;  // without the trailing padding
    std::vector<Field> m_fields;
    std::unordered_map<std::string, size_t> m_indexByAttribute;
    std::vector<size_t> m_terminators;
};

}  // namespace DATA

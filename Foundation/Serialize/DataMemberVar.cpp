#include "Foundation/Serialize/DataMemberVar.h"

#include "Foundation/Serialize/CEnumMgr.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/FixedText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kTypeNames[] = {"", "int", "enum", "comb", "string", "bool", "float", "vector"};

template <class T>
constexpr bool kIsVectorAddress = false;
template <class T>
constexpr bool kIsVectorAddress<std::vector<T>*> = true;
template <class T>
constexpr bool kIsScalarAddress = std::is_pointer_v<T> && !kIsVectorAddress<T>;

bool IsNamed(DataMemberVar::Type type)
{
    return type == DataMemberVar::kEnum || type == DataMemberVar::kComb;
}

/// Turns the values of one member into text and back.
class TextForm {
public:
    TextForm(const DataMemberVar& member, const std::string& enumFile)
        : m_group(member.m_type == DataMemberVar::kVector ? member.m_defaultText : member.m_typeName),
          m_hasNames((IsNamed(member.m_type) || IsNamed(member.m_elementType)) &&
                     CEnumMgr::s_instance.LoadXML(enumFile, false))
    {}

    bool HasNames() const { return m_hasNames; }

    std::string Write(const std::string& value) const { return value; }
    std::string Write(bool value) const { return value ? "true" : "false"; }
    std::string Write(float value) const { return CPP_AUX::AllToStr(value); }
    std::string Write(int value) const
    {
        return m_hasNames ? CEnumMgr::s_instance.GetEnumNameOrDescFromValue(m_group, value, false)
                          : CPP_AUX::AllToStr(value);
    }

    void Read(const std::string& text, std::string& value) const { value = text; }
    void Read(const std::string& text, bool& value) const { value = CPP_AUX::StrToAll<bool>(text); }
    void Read(const std::string& text, float& value) const { value = CPP_AUX::StrToAll<float>(text); }
    void Read(const std::string& text, int& value) const
    {
        value = m_hasNames ? CEnumMgr::s_instance.GetEnumValueFromNameOrDesc(m_group, text, false)
                           : CPP_AUX::StrToAll<int>(text);
    }

    template <class T>
    void Read(const std::vector<std::string>& texts, std::vector<T>& values) const
    {
        values.clear();
        for (const std::string& text : texts) {
            T value{};
            Read(text, value);
            values.push_back(std::move(value));
        }
    }

private:
    std::string m_group;
    bool m_hasNames;
};

}  // namespace

DataMemberVar::DataMemberVar(int groupIndex, int type, std::string typeName, std::string name, std::string defaultText,
                             std::string comment, Address address)
    : m_groupIndex(groupIndex), m_type(StringToType(TypeToString(type))),
      m_elementType(type == kVector ? StringToType(typeName.c_str()) : kNone), m_typeName(std::move(typeName)),
      m_name(std::move(name)), m_defaultText(std::move(defaultText)), m_comment(std::move(comment)), m_address(address)
{}

DataMemberVar::Type DataMemberVar::StringToType(const char* name)
{
    const auto found = std::ranges::find(kTypeNames, TextOrEmpty(name));
    return found == std::end(kTypeNames) ? kNone : static_cast<Type>(found - kTypeNames);
}

const char* DataMemberVar::TypeToString(int type)
{
    return type >= 0 && type < std::ssize(kTypeNames) ? kTypeNames[type] : "";
}

std::string DataMemberVar::AllToStrByMemberVar(const std::string& enumFile) const
{
    if (m_type == kVector)
        return IsNamed(m_elementType) ? m_defaultText : "";
    const TextForm form(*this, enumFile);
    if (m_type == kNone || (IsNamed(m_type) && !form.HasNames()))
        return {};
    std::string text;
    const auto write = [&]<class T>([[maybe_unused]] T address) {
        if constexpr (kIsScalarAddress<T>)
            text = form.Write(*address);
    };
    std::visit(write, m_address);
    return text;
}

void DataMemberVar::StrToAllByMemberVar(const std::string& text, const std::string& enumFile) const
{
    const TextForm form(*this, enumFile);
    if (m_type == kNone || (IsNamed(m_type) && !form.HasNames()))
        return;
    const auto read = [&]<class T>([[maybe_unused]] T address) {
        if constexpr (kIsScalarAddress<T>)
            form.Read(text, *address);
    };
    std::visit(read, m_address);
}

std::vector<std::string> DataMemberVar::GetElementTexts(const std::string& enumFile) const
{
    std::vector<std::string> texts;
    const TextForm form(*this, enumFile);
    const auto write = [&]<class T>([[maybe_unused]] T address) {
        if constexpr (kIsVectorAddress<T>) {
            for (const auto& value : std::as_const(*address))
                texts.push_back(form.Write(value));
        }
    };
    if (m_elementType != kNone)
        std::visit(write, m_address);
    return texts;
}

void DataMemberVar::SetElementTexts(const std::vector<std::string>& texts, const std::string& enumFile) const
{
    const auto read = [&]<class T>([[maybe_unused]] T address) {
        if constexpr (kIsVectorAddress<T>)
            TextForm(*this, enumFile).Read(texts, *address);
    };
    if (m_elementType != kNone)
        std::visit(read, m_address);
}

void DataMemberVar::SetDefaultElementTexts(const std::vector<std::string>& texts, const std::string& enumFile)
{
    const TextForm form(*this, enumFile);
    if (m_elementType == kString)
        form.Read(texts, m_defaultStrings);
    else if (m_elementType == kBool)
        form.Read(texts, m_defaultBools);
    else if (m_elementType == kFloat)
        form.Read(texts, m_defaultFloats);
    else if (m_elementType == kInt || IsNamed(m_elementType))
        form.Read(texts, m_defaultInts);
}

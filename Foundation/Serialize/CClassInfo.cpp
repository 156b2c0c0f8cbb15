// Describing a class, and the binary form of its values.
#include "Foundation/Serialize/CClassInfo.h"

#include "Foundation/Serialize/XSerialize.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Format.h"

#include <map>

namespace {

using Member = DataMemberVar;

/// The type and element type name of each alternative of DataMemberVar::Address.
constexpr std::pair<Member::Type, const char*> kTypeOfAddress[] = {
    {Member::kNone, ""},         {Member::kInt, ""},        {Member::kString, ""},
    {Member::kBool, ""},         {Member::kFloat, ""},      {Member::kVector, "int"},
    {Member::kVector, "string"}, {Member::kVector, "bool"}, {Member::kVector, "float"},
};
static_assert(std::size(kTypeOfAddress) == std::variant_size_v<Member::Address>);

/// Hands each stored field to `transfer`, and stops with false at a member that has no address.
bool ForEachStoredField(const std::vector<Member>& members, auto transfer)
{
    const auto visitField = [&]<class T>([[maybe_unused]] T address) {
        if constexpr (std::is_pointer_v<T>)
            transfer(*address);
    };
    for (const Member& member : members) {
        if (std::holds_alternative<std::monostate>(member.m_address))
            return false;
        if ((member.m_type == Member::kVector ? member.m_elementType : member.m_type) != Member::kNone)
            std::visit(visitField, member.m_address);
    }
    return true;
}

}  // namespace

CClassInfo::CClassInfo() = default;
CClassInfo::CClassInfo(CClassInfo&&) noexcept = default;
CClassInfo& CClassInfo::operator=(CClassInfo&&) noexcept = default;
CClassInfo::~CClassInfo() = default;

void CClassInfo::Describe(const std::string& className, int version, std::string title)
{
    CClassInfo fresh;
    fresh.m_version = version;
    fresh.m_title = std::move(title);
    fresh.m_classFile = className + ".h";
    fresh.m_className = className;
    *this = std::move(fresh);
}

void CClassInfo::AddInclude(std::string kind, std::string name, std::string comment)
{
    m_includes.push_back({std::move(kind), std::move(name), std::move(comment)});
}

void CClassInfo::AddGroup(std::string name, std::string desc)
{
    m_groups.push_back({std::move(name), std::move(desc)});
}

int CClassInfo::NextGroupIndex() const
{
    const int latest = static_cast<int>(m_groups.size()) - 1;
    const bool isOpened = std::ranges::count(m_members, latest, &Member::m_groupIndex) != 0;
    return isOpened ? Member::kSameGroup : latest;
}

DataMemberVar& CClassInfo::AddField(std::string name, Member::Address address, std::string defaultText,
                                    std::string comment)
{
    const auto [type, typeName] = kTypeOfAddress[address.index()];
    return m_members.emplace_back(NextGroupIndex(), type, typeName, std::move(name), std::move(defaultText),
                                  std::move(comment), address);
}

int CClassInfo::GetMemberIdxByName(const std::string& name) const
{
    const auto member = std::ranges::find(m_members, name, &Member::m_name);
    return name.empty() || member == m_members.end() ? -1 : static_cast<int>(member - m_members.begin());
}

const DataMemberVar* CClassInfo::GetMemberByVarName(const std::string& name) const
{
    const int index = GetMemberIdxByName(name);
    return index < 0 ? nullptr : &m_members[index];
}

std::string CClassInfo::ParseInclude(const GlobalDefInc& include)
{
    static const std::map<std::string_view, std::string_view> kLineOfKind = {
        {"include", "#include \"%s\""},
        {"includestd", "#include <%s>"},
        {"includelib", "#pragma comment(lib, \"%s\")"},
        {"using", "using %s;"},
        {"raw", "%s"},
    };
    const auto format = kLineOfKind.find(include.m_kind);
    const std::string line = format == kLineOfKind.end() ? "" : Format(format->second, include.m_name);
    return include.m_comment.empty() ? line : line + "\t// " + include.m_comment;
}

bool CClassInfo::SaveToXSerialize(const CClassInfo& info, XSerialize& serialize)
{
    return ForEachStoredField(info.m_members, [&](const auto& field) { serialize.put(field); });
}

bool CClassInfo::LoadFromXSerialize(CClassInfo& info, XSerialize& serialize)
{
    return ForEachStoredField(info.m_members, [&](auto& field) { serialize.get(field); });
}

bool CClassInfo::SaveBin(const std::string& path, const CClassInfo& info)
{
    XSerialize serialize;
    SaveToXSerialize(info, serialize);
    return serialize.Save(path);
}

bool CClassInfo::SaveBinToMem(std::string& data, const CClassInfo& info)
{
    XSerialize serialize;
    SaveToXSerialize(info, serialize);
    return serialize.SaveToMem(data);
}

bool CClassInfo::LoadBin(const std::string& path, CClassInfo& info)
{
    XSerialize serialize;
    return serialize.Load(path) && LoadBinFromMem(serialize.GetData(), info);
}

bool CClassInfo::LoadBinFromMem(const std::string& data, CClassInfo& info)
{
    XSerialize serialize;
    serialize.LoadFromMem(data);
    LoadFromXSerialize(info, serialize);
    return true;
}

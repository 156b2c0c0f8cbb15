// Between a description and the elements of a settings document: root > class > group > data > vec.
#include "Foundation/Serialize/CClassInfo.h"

#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/CPP_AUX.h"

namespace {

template <class Element>
Element* ClassElement(Element* root, int index)
{
    const auto classes = XmlChildren(root, "class");
    return index >= 1 && index <= std::ssize(classes) ? classes[index - 1] : nullptr;
}

/// The `data` elements of all groups.
template <class Element>
std::vector<Element*> DataElements(Element* classElement)
{
    std::vector<Element*> elements;
    for (Element* group : XmlChildren(classElement, "group"))
        std::ranges::copy(XmlChildren(group, "data"), std::back_inserter(elements));
    return elements;
}

std::vector<std::string> ElementTexts(const TiXmlElement* data)
{
    std::vector<std::string> texts;
    for (const TiXmlElement* element : XmlChildren(data, "vec"))
        texts.push_back(XmlAttribute(element, "value"));
    return texts;
}

DataMemberVar::Type TypeAttribute(const TiXmlElement* data, const char* attribute)
{
    return DataMemberVar::StringToType(data->Attribute(attribute));
}

void WriteValue(TiXmlElement& data, const DataMemberVar& member, const std::string& enumFile)
{
    data.SetAttribute("value", member.AllToStrByMemberVar(enumFile));
    if (member.m_type != DataMemberVar::kVector)
        return;
    data.Clear();
    for (const std::string& text : member.GetElementTexts(enumFile))
        AddXmlElement(data, "vec", {{"value", text}});
}

void ReadValue(const TiXmlElement* data, const DataMemberVar& member, const std::string& enumFile)
{
    if (TypeAttribute(data, "type") == DataMemberVar::kVector) {
        if (TypeAttribute(data, "eref") == member.m_elementType)
            member.SetElementTexts(ElementTexts(data), enumFile);
    } else if (const char* value = data->Attribute("value")) {
        member.StrToAllByMemberVar(value, enumFile);
    }
}

TiXmlElement& AddDataElement(TiXmlElement& group, const DataMemberVar& member)
{
    TiXmlElement* data = AddXmlElement(group, "data",
                                       {{"type", DataMemberVar::TypeToString(member.m_type)},
                                        {"eref", member.m_typeName},
                                        {"name", member.m_name},
                                        {"value", ""},
                                        {"desc", member.m_comment}});
    if (member.m_typeName.empty())
        data->RemoveAttribute("eref");
    return *data;
}

}  // namespace

TiXmlElement* CClassInfo::AddHeadToXml(TiXmlDocument& document) const
{
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = AddXmlElement(document, "root", {{"desc", ""}, {"ver", CPP_AUX::AllToStr(m_version)}});
    if (!m_includes.empty()) {
        TiXmlElement* global = AddXmlElement(*root, "global");
        for (const GlobalDefInc& include : m_includes)
            AddXmlElement(*global, "data", {{"type", include.m_kind}, {"name", include.m_name}, {"desc", ""}});
    }
    return root;
}

void CClassInfo::AddInstanceToXml(TiXmlElement* root, bool emptyValues) const
{
    TiXmlElement* classElement = AddXmlElement(
        *root, "class", {{"classfile", m_classFile}, {"name", m_className}, {"eref", m_eref}, {"desc", m_desc}});
    if (m_eref.empty())
        classElement->RemoveAttribute("eref");

    auto member = m_members.begin();
    for (int index = 0; index < std::ssize(m_groups); ++index) {
        TiXmlElement* group =
            AddXmlElement(*classElement, "group", {{"name", m_groups[index].m_name}, {"desc", m_groups[index].m_desc}});
        for (int expected = index; member != m_members.end() && member->m_groupIndex == expected; ++member) {
            TiXmlElement& data = AddDataElement(*group, *member);
            if (!emptyValues)
                WriteValue(data, *member, m_eref);
            expected = DataMemberVar::kSameGroup;
        }
    }
}

const DataMemberVar* CClassInfo::MemberOf(const TiXmlElement* data, size_t position, Match match) const
{
    if (match == Match::ByName)
        return GetMemberByVarName(XmlAttribute(data, "name"));
    return position < m_members.size() ? &m_members[position] : nullptr;
}

bool CClassInfo::SaveInstance(TiXmlElement* root, int index, Match match) const
{
    TiXmlElement* classElement = ClassElement(root, index);
    if (!classElement) {
        if (!root || index != 1)
            return false;
        AddInstanceToXml(root, false);
        return true;
    }
    size_t position = 0;
    for (TiXmlElement* data : DataElements(classElement)) {
        if (const DataMemberVar* member = MemberOf(data, position++, match))
            WriteValue(*data, *member, m_eref);
    }
    return true;
}

bool CClassInfo::LoadInstance(const TiXmlElement* root, int index, Match match)
{
    const TiXmlElement* classElement = ClassElement(root, index);
    if (!classElement || XmlAttribute(classElement, "name") != m_className)
        return false;
    const char* version = root->Attribute("ver");
    if (s_CheckVersionWhenLoad && (!version || CPP_AUX::StrToAll<int>(version) != m_version))
        return false;
    size_t position = 0;
    for (const TiXmlElement* data : DataElements(classElement)) {
        if (const DataMemberVar* member = MemberOf(data, position++, match))
            ReadValue(data, *member, m_eref);
    }
    return true;
}

bool CClassInfo::SaveInstanceToXmlByMembName(TiXmlElement* root, int index) const
{
    return SaveInstance(root, index, Match::ByName);
}

bool CClassInfo::SaveInstanceToXmlByMembIdx(TiXmlElement* root, int index) const
{
    return SaveInstance(root, index, Match::ByPosition);
}

bool CClassInfo::LoadInstanceFromXmlByMembName(const TiXmlElement* root, int index)
{
    return LoadInstance(root, index, Match::ByName);
}

bool CClassInfo::LoadInstanceFromXmlByMembIdx(const TiXmlElement* root, int index)
{
    return LoadInstance(root, index, Match::ByPosition);
}

bool CClassInfo::DoLoadXML(const TiXmlDocument& document, int index)
{
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* classElement = ClassElement(root, index);
    if (!classElement)
        return false;
    Describe(XmlAttribute(classElement, "name"), CPP_AUX::StrToAll<int>(XmlAttribute(root, "ver")),
             XmlAttribute(root, "desc"));
    m_classFile = XmlAttribute(classElement, "classfile");
    m_eref = XmlAttribute(classElement->Attribute("eref") ? classElement : root, "eref");
    m_desc = XmlAttribute(classElement, "desc");
    for (const TiXmlElement* global : XmlChildren(root, "global")) {
        for (const TiXmlElement* line : XmlChildren(global, "data"))
            AddInclude(XmlAttribute(line, "type"), XmlAttribute(line, "name"), XmlAttribute(line, "desc"));
    }
    for (const TiXmlElement* group : XmlChildren(classElement, "group"))
        ReadGroup(group);
    return true;
}

void CClassInfo::ReadGroup(const TiXmlElement* group)
{
    AddGroup(XmlAttribute(group, "name"), XmlAttribute(group, "desc"));
    for (const TiXmlElement* data : XmlChildren(group, "data")) {
        DataMemberVar& member = m_members.emplace_back(
            NextGroupIndex(), TypeAttribute(data, "type"), XmlAttribute(data, "eref"), XmlAttribute(data, "name"),
            XmlAttribute(data, "value"), XmlAttribute(data, "desc"), std::monostate());
        member.SetDefaultElementTexts(ElementTexts(data), m_eref);
        if (member.m_type == DataMemberVar::kVector && member.m_elementType == DataMemberVar::kNone)
            m_hasUnknownVector = true;
    }
}

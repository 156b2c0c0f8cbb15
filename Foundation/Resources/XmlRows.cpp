#include "Foundation/Resources/XmlRows.h"

#include "Foundation/Serialize/Xml.h"

#include <cstdlib>

std::string XmlRow::Text(const char* name) const
{
    return XmlAttribute(&m_element, name);
}

int64_t XmlRow::Number(const char* name, int64_t whenAbsent) const
{
    const char* text = m_element.Attribute(name);
    return text ? std::strtoll(text, nullptr, 10) : whenAbsent;
}

bool ForEachXmlRow(const std::string& path, const char* rootName, const std::function<void(const XmlRow&)>& visit)
{
    TiXmlDocument document;
    if (!LoadXmlFile(document, path))
        return false;
    for (const TiXmlElement* row : XmlChildren(document.FirstChildElement(rootName)))
        visit(XmlRow(*row));
    return true;
}

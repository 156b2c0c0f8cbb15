/*
 * Text is parsed into TinyXML documents and printed from them, and the file functions only add
 * reading or writing around that. The lookup helpers accept a null node, so a lookup can follow
 * another that found nothing. Element pointers handed out belong to the tree and last only as long
 * as their node does.
 */
#include "Foundation/Serialize/Xml.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"

namespace {

// One walk serves both overloads of XmlChildren, with and without const. It visits direct children
// only, in document order.
template <class Element, class Node>
std::vector<Element*> ChildrenOf(Node* parent, const char* name)
{
    std::vector<Element*> children;
    for (Element* child = parent ? parent->FirstChildElement() : nullptr; child; child = child->NextSiblingElement()) {
        if (!name || child->ValueStr() == name)
            children.push_back(child);
    }
    return children;
}

}  // namespace

bool ParseXml(TiXmlDocument& document, std::string_view text)
{
    // Legacy mode does not know the mark that some editors put before UTF-8.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Parse adds its nodes to those already in the document, so without Clear the old root would
    // still come first.
    document.Clear();
    // The copy supplies the terminating zero that Parse needs and a string_view does not promise.
    document.Parse(std::string(text).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return !document.Error() && document.RootElement();
}

bool LoadXmlFile(TiXmlDocument& document, const std::string& path)
{
    // An unreadable file counts as empty text: the document is emptied and the result is false.
    return ParseXml(document, ReadDiskFile(path).value_or(""));
}

std::string PrintXml(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

bool SaveXmlFile(const TiXmlDocument& document, const std::string& path)
{
    return WriteDiskFile(path, PrintXml(document));
}

std::vector<const TiXmlElement*> XmlChildren(const TiXmlNode* parent, const char* name)
{
    return ChildrenOf<const TiXmlElement>(parent, name);
}

std::vector<TiXmlElement*> XmlChildren(TiXmlNode* parent, const char* name)
{
    return ChildrenOf<TiXmlElement>(parent, name);
}

std::string XmlAttribute(const TiXmlElement* element, const char* name)
{
    return std::string(TextOrEmpty(element ? element->Attribute(name) : nullptr));
}

int XmlIntAttribute(const TiXmlElement* element, const char* name, int absent)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? StringHelper::stringToInt(text) : absent;
}

TiXmlElement* AddXmlElement(TiXmlNode& parent, const char* name,
                            std::initializer_list<std::pair<const char*, std::string>> attributes)
{
    auto* element = new TiXmlElement(name);
    for (const auto& [attribute, value] : attributes)
        element->SetAttribute(attribute, value.c_str());
    // Links this very node, not a copy, so the returned pointer stays usable for adding children.
    // The tree now owns it, and callers must not delete it.
    parent.LinkEndChild(element);
    return element;
}

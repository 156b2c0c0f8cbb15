// How we use TinyXML: legacy mode, so that GBK and UTF-8 both pass through as bytes. Include this from sources only.
#pragma once

#include <tinyxml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Replaces the document's content; false when the text is malformed or has no root element.
bool ParseXml(TiXmlDocument& document, std::string_view text);
/// By exact path. For the search paths, parse FileBase::GetStringFromFile.
bool LoadXmlFile(TiXmlDocument& document, const std::string& path);
std::string PrintXml(const TiXmlDocument& document);
/// A failure leaves the earlier file whole.
bool SaveXmlFile(const TiXmlDocument& document, const std::string& path);

/// The child elements of that name, or all of them; none for a null parent.
std::vector<const TiXmlElement*> XmlChildren(const TiXmlNode* parent, const char* name = nullptr);
std::vector<TiXmlElement*> XmlChildren(TiXmlNode* parent, const char* name = nullptr);
/// Empty when the element or the attribute is missing.
std::string XmlAttribute(const TiXmlElement* element, const char* name);
/// The attribute's leading decimal number, 0 when it has none; `absent` when the element or the attribute is missing.
int XmlIntAttribute(const TiXmlElement* element, const char* name, int absent = 0);

TiXmlElement* AddXmlElement(TiXmlNode& parent, const char* name,
                            std::initializer_list<std::pair<const char*, std::string>> attributes = {});

// Reading the setting files that describe avatars.
#pragma once

#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

/// The elements under "Root" of the area's file of that name, else of the shipped one; none without either.
std::vector<const TiXmlElement*> ReadAvatarRows(TiXmlDocument& document, const std::string& fileName);

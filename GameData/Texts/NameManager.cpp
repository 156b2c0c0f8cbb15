/*
 * Parses one XML name file into three lists, which the getters then read by index. Until loadXml
 * has run the lists are empty, and a lookup gives an empty string. A later load replaces the lists
 * whole.
 */
#include "GameData/Texts/NameManager.h"

#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingFiles.h"

namespace {

std::vector<std::string> ReadNames(const TiXmlElement* root, const char* kind)
{
    std::vector<std::string> names;
    for (const TiXmlElement* element : XmlChildren(root, kind)) {
        // An element without text is skipped, so an index counts the names kept, not the elements
        // in the file.
        if (const char* name = element->GetText())
            names.emplace_back(name);
    }
    return names;
}

std::string NameAt(const std::vector<std::string>& names, int index)
{
    // The cast turns -1 into the largest size_t, so this one comparison rejects both ends.
    return static_cast<size_t>(index) < names.size() ? names[index] : std::string();
}

}  // namespace

void NameManager::loadXml()
{
    TiXmlDocument document;
    const bool parsed = SettingFiles::LoadXml(document, SettingFiles::InArea("setting/name.xml")) ||
                        SettingFiles::LoadXml(document, SettingFiles::InWorkPath("res/config/name.xml"));
    const TiXmlElement* root = parsed ? document.RootElement() : nullptr;
    m_surnames = ReadNames(root, "surname");
    m_maleNames = ReadNames(root, "malename");
    m_femaleNames = ReadNames(root, "femalename");
    // Stays true after a later load fails, although that load empties the lists.
    m_loaded = m_loaded || parsed;
}

std::string NameManager::getSurNameByIndex(int index) const
{
    return NameAt(m_surnames, index);
}

std::string NameManager::getMaleNameByIndex(int index) const
{
    return NameAt(m_maleNames, index);
}

std::string NameManager::getFemaleNameByIndex(int index) const
{
    return NameAt(m_femaleNames, index);
}

#include "GameData/Settings/UserConfig.h"

#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingFiles.h"
#include "Platform/Engine/FileSystem.h"

namespace {

constexpr std::pair<const char*, int> kDefaultOptions[] = {
    {"show_player_name", 1}, {"show_attr_ntf", 1},  {"show_family_name", 1}, {"show_other_injury", 1},
    {"show_sys_msg", 1},     {"show_blood_num", 1}, {"show_item_comp", 1},   {"show_ext_name", 1},
    {"on_back_music", 1},    {"on_effect", 1},      {"auto_chat_tick", 15},
};

}  // namespace

UserConfig::UserConfig() = default;
UserConfig::~UserConfig() = default;

void UserConfig::load(const std::string& name)
{
    save();
    m_name = name;
    m_document = std::make_unique<TiXmlDocument>();
    const bool isNew = !Engine::FileSystem::FileExists(FilePath());
    if (!SettingFiles::LoadXml(*m_document, FilePath())) {
        m_document->Clear();
        m_document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    }
    m_root = m_document->FirstChildElement("root");
    if (!m_root)
        m_root = AddXmlElement(*m_document, "root");
    if (!isNew)
        return;
    for (const auto& [key, value] : kDefaultOptions)
        setConfig(key, value);
    save();
}

void UserConfig::save() const
{
    if (m_document && !m_name.empty())
        SaveXmlFile(*m_document, FilePath());
}

int UserConfig::getConfig(const std::string& key, const std::string& attribute) const
{
    return XmlIntAttribute(FindOption(key), attribute.c_str());
}

std::string UserConfig::getConfigStr(const std::string& key, const std::string& attribute) const
{
    return XmlAttribute(FindOption(key), attribute.c_str());
}

void UserConfig::setConfig(const std::string& key, int value, const std::string& attribute)
{
    setConfigStr(key, std::to_string(value), attribute);
}

void UserConfig::setConfigStr(const std::string& key, const std::string& text, const std::string& attribute)
{
    if (!m_root)
        return;
    TiXmlElement* option = FindOption(key);
    if (!option)
        option = AddXmlElement(*m_root, key.c_str());
    option->SetAttribute(attribute.c_str(), text.c_str());
}

std::string UserConfig::FilePath() const
{
    return SettingFiles::InWorkPath(m_name + ".xml");
}

TiXmlElement* UserConfig::FindOption(const std::string& key) const
{
    return m_root ? m_root->FirstChildElement(key.c_str()) : nullptr;
}

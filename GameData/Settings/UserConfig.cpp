/*
 * Holds one XML document of display options and edits it in place. Opening a name saves the
 * previous document first, then reads or creates the new one; getters and setters work on the
 * elements below its root. Setters change memory only, so a change reaches the disk with the next
 * save or load.
 */
#include "GameData/Settings/UserConfig.h"

#include "Foundation/Text/FixedText.h"
#include "GameData/Settings/SettingFiles.h"
#include "Platform/Engine/FileSystem.h"

#include <tinyxml2.h>

namespace {

// Written only when the file does not exist; the last entry becomes an element auto_chat_tick with
// value="15".
constexpr std::pair<const char*, int> kDefaultOptions[] = {
    {"show_player_name", 1}, {"show_attr_ntf", 1},  {"show_family_name", 1}, {"show_other_injury", 1},
    {"show_sys_msg", 1},     {"show_blood_num", 1}, {"show_item_comp", 1},   {"show_ext_name", 1},
    {"on_back_music", 1},    {"on_effect", 1},      {"auto_chat_tick", 15},
};

}  // namespace

// Defined here, where XMLDocument is a complete type, because the unique_ptr must be able to
// delete it.
UserConfig::UserConfig() = default;
UserConfig::~UserConfig() = default;

void UserConfig::load(const std::string& name)
{
    // Must come before m_name changes, or the old options would be written under the new name. On
    // the first load there is no document and this does nothing.
    save();
    m_name = name;
    m_document = std::make_unique<tinyxml2::XMLDocument>();
    const auto xml = Engine::FileSystem::ReadFile(FilePath());
    if (!xml || !Parse(*xml)) {
        // Drops whatever a failed parse left behind, so that the declaration comes first in an
        // empty document.
        m_document->Clear();
        m_document->InsertEndChild(m_document->NewDeclaration());
    }
    // The root belongs to the document, and the old pointer died with the old document; it has to
    // be fetched again after each replacement.
    m_root = m_document->FirstChildElement("root");
    if (!m_root)
        m_root = m_document->InsertEndChild(m_document->NewElement("root"))->ToElement();
    // A malformed file exists too, so it gets no defaults and is not overwritten at this point;
    // its options read as 0 or empty until they are set.
    if (Engine::FileSystem::FileExists(FilePath()))
        return;
    for (const auto& [key, value] : kDefaultOptions)
        setConfig(key, value);
    save();
}

void UserConfig::save() const
{
    if (!m_document || m_name.empty())
        return;
    tinyxml2::XMLPrinter printer;
    m_document->Print(&printer);
    Engine::FileSystem::WriteFile(FilePath(), printer.CStr());
}

int UserConfig::getConfig(const std::string& key, const std::string& attribute) const
{
    const tinyxml2::XMLElement* option = FindOption(key);
    // An attribute that is missing or is no integer also gives 0.
    return option ? option->IntAttribute(attribute.c_str()) : 0;
}

std::string UserConfig::getConfigStr(const std::string& key, const std::string& attribute) const
{
    const tinyxml2::XMLElement* option = FindOption(key);
    // The pointer is null for a missing option and for a missing attribute; both become an empty
    // string.
    return std::string(TextOrEmpty(option ? option->Attribute(attribute.c_str()) : nullptr));
}

bool UserConfig::setConfig(const std::string& key, int value, const std::string& attribute)
{
    return setConfigStr(key, std::to_string(value), attribute);
}

bool UserConfig::setConfigStr(const std::string& key, const std::string& text, const std::string& attribute)
{
    // The file is XML, which holds no zero byte: nothing past one would come back.
    const auto holdsZero = [](const std::string& part) { return part.find('\0') != std::string::npos; };
    if (!m_root || holdsZero(key) || holdsZero(text) || holdsZero(attribute))
        return false;
    tinyxml2::XMLElement* option = FindOption(key);
    if (!option)
        option = m_root->InsertNewChildElement(key.c_str());
    // Replaces the attribute if the option has it and adds it otherwise, leaving the option's
    // other attributes alone.
    option->SetAttribute(attribute.c_str(), text.c_str());
    return true;
}

std::string UserConfig::FilePath() const
{
    return SettingFiles::InWorkPath(m_name + ".xml");
}

bool UserConfig::Parse(const std::string& xml)
{
    if (m_document->Parse(xml.c_str()) == tinyxml2::XML_SUCCESS)
        return true;
    SettingFiles::LogRefused(FilePath());
    return false;
}

tinyxml2::XMLElement* UserConfig::FindOption(const std::string& key) const
{
    return m_root ? m_root->FirstChildElement(key.c_str()) : nullptr;
}

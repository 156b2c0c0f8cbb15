/*
 * Loads the action and movement speeds of avatars from XML into a map, which the two getters then
 * search. The file in the setting data folder is named first, with the shipped default as the
 * alternative.
 */
#include "GameData/Settings/AvatarSetting.h"

#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingHost.h"

namespace {

AvatarSpeedSetting ReadEntry(const TiXmlElement* entry)
{
    AvatarSpeedSetting avatar;
    avatar.avatarId = XmlIntAttribute(entry, "ID");

    const auto actions = XmlChildren(entry->FirstChildElement("Action"));
    // One slot for each child element. With three of them, indexes 0 to 2 are stored and 3 is
    // dropped; a negative index turns into a huge size_t and is dropped as well. Slots that no
    // element names stay 0.
    avatar.actionSpeeds.resize(actions.size());
    for (const TiXmlElement* action : actions) {
        const auto index = static_cast<size_t>(XmlIntAttribute(action, "ActionIndex"));
        if (index < actions.size())
            avatar.actionSpeeds[index] = XmlIntAttribute(action, "ActionSpeed");
    }

    if (const TiXmlElement* speed = entry->FirstChildElement("Speed")) {
        avatar.walk = XmlIntAttribute(speed, "Walk");
        // Without a "Run" attribute the avatar runs at its walking speed.
        avatar.run = XmlIntAttribute(speed, "Run", avatar.walk);
    }
    return avatar;
}

}  // namespace

void AvatarSetting::LoadSetting()
{
    const std::string path =
        SettingFiles::FirstExisting(SettingHost::GetInstance()->GetSettingDataPath() + "/ActionSpeed.xml",
                                    SettingFiles::ShippedDefault("ActionSpeed.xml"));
    TiXmlDocument document;
    const TiXmlElement* root = SettingFiles::LoadXml(document, path) ? document.FirstChildElement("Root") : nullptr;
    if (!root)
        return;
    for (auto* entry = root->FirstChildElement("ActionSpeed"); entry; entry = entry->NextSiblingElement()) {
        const AvatarSpeedSetting avatar = ReadEntry(entry);
        // When an id occurs twice, the later entry replaces the earlier one.
        m_avatars[avatar.avatarId] = avatar;
    }
}

const AvatarSpeedSetting* AvatarSetting::GetAvatarSpeedSetting(int32_t id) const
{
    // There is no fallback to avatar 0 here; a caller that wants it must ask for id 0 itself.
    const auto found = m_avatars.find(id);
    return found != m_avatars.end() ? &found->second : nullptr;
}

const std::vector<int32_t>* AvatarSetting::GetSpeedList(int32_t id) const
{
    const AvatarSpeedSetting* avatar = GetAvatarSpeedSetting(id);
    return avatar ? &avatar->actionSpeeds : nullptr;
}

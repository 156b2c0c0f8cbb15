/*
 * Parses the chosen file into the caller's document, which owns the returned elements and must
 * therefore outlive them; when loading fails, the root is null and no rows come back.
 */
#include "Classes/Actors/AvatarFiles.h"

#include "Classes/App/GameStatus.h"
#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingFiles.h"

std::vector<const TiXmlElement*> ReadAvatarRows(TiXmlDocument& document, const std::string& fileName)
{
    const std::string path = SettingFiles::FirstExisting(GameStatus::GetInstance()->GetSettingDataPath() + fileName,
                                                         SettingFiles::ShippedDefault(fileName));
    const TiXmlElement* root = SettingFiles::LoadXml(document, path) ? document.FirstChildElement("Root") : nullptr;
    return XmlChildren(root);
}

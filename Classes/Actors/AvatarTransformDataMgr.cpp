/*
 * Loads the map from clothes to hair on construction and answers look-ups from it; a repeated ID
 * keeps its last row, and without a file the map stays empty.
 */
#include "Classes/Actors/AvatarTransformDataMgr.h"

#include "Classes/Actors/AvatarFiles.h"
#include "Foundation/Serialize/Xml.h"

AvatarTransformDataMgr::AvatarTransformDataMgr()
{
    TiXmlDocument document;
    for (const TiXmlElement* row : ReadAvatarRows(document, "AvatarTransformData.xml"))
        m_hairTypes[XmlIntAttribute(row, "ID")] = XmlIntAttribute(row, "HairType");
}

int AvatarTransformDataMgr::GetAvatarHairType(int clothesId) const
{
    const auto found = m_hairTypes.find(clothesId);
    return found != m_hairTypes.end() ? found->second : 0;
}

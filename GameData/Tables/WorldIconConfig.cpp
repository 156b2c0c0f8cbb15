/*
 * Lists the fields by which Table reads a WorldIcon from XML or a cache image.
 */
#include "GameData/Tables/WorldIconConfig.h"

namespace DATA {

void WorldIcon::Describe(FieldList& field) const
{
    field("Id", id);
    field("KeyName", keyName);
    field("Icon", icon);
    field("BtnName", btnName);
    field("PosX", posX);
    field("PosY", posY);
}

}  // namespace DATA

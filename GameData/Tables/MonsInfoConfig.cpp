/*
 * Ties a monster's place to attributes and its text to the element's body.
 */
#include "GameData/Tables/MonsInfoConfig.h"

namespace DATA {

void MonsInfo::Describe(FieldList& field) const
{
    field("map_name", mapName);
    field("KeyName", keyName);
    field("image", image);
    field("x", x);
    field("y", y);
    field.ElementText(text);
}

}  // namespace DATA

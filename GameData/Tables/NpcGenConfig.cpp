/*
 * Ties an NPC's position to attributes; records are keyed by the NPC's key name, not by place.
 */
#include "GameData/Tables/NpcGenConfig.h"

namespace DATA {

void NpcGen::Describe(FieldList& field) const
{
    field("x", x);
    field("y", y);
    field("KeyName", keyName);
    field("map_name", mapName);
    field("direction", direction);
    field("r", r);
    field("AddToMap", addToMap);
    field("color", color);
}

}  // namespace DATA

/*
 * Ties map labels and monster marks to attributes; a missing NotKilledImage gives 0, which makes
 * the row a label.
 */
#include "GameData/Tables/MapiconConfig.h"

namespace DATA {

void Mapicon::Describe(FieldList& field) const
{
    field("Id", id);
    field("KeyName", keyName);
    field("JumpName", jumpName);
    field("MapX", mapX);
    field("MapY", mapY);
    field.ZeroIfAbsent("NameColor", nameColor);
    field.ZeroIfAbsent("NotKilledImage", notKilledImage);
    field.ZeroIfAbsent("KilledImage", killedImage);
}

}  // namespace DATA

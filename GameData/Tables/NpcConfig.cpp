/*
 * Lists the attributes that fill an NPC record, with names matched by case.
 */
#include "GameData/Tables/NpcConfig.h"

namespace DATA {

void Npc::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("Subname", subname);
    field("KeyName", keyName);
    field("Show", show);
    field("PicId", picId);
    field("Model", model);
    field("Script", script);
    field("Speak", speak);
    field("Path", path);
    field("Icontype", icontype);
    field("Configtype", configtype);
    field("HasRandomAction", hasRandomAction);
    field("HalfBody", halfBody);
    field("FixDirection", fixDirection);
    field("NameVerticalOffset", nameVerticalOffset);
    field("NameImage", nameImage);
    // Uses Decimal like SceneEffectId of Item, not the plain call of the lines around it.
    field.Decimal("NameColor", nameColor);
    field("BodySize", bodySize);
    field("XDrawOffset", xDrawOffset);
    field("YDrawOffset", yDrawOffset);
    // The capital O in MObile belongs to the attribute's name, though the member is spelled
    // without it.
    field("NameVerticalOffsetMObile", nameVerticalOffsetMobile);
}

}  // namespace DATA

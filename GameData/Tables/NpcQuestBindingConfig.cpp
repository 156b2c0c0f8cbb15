/*
 * Ties quest bindings to attributes; NPC key name and quest id together locate one.
 */
#include "GameData/Tables/NpcQuestBindingConfig.h"

namespace DATA {

void NpcQuestBinding::Describe(FieldList& field) const
{
    field("NpcKeyName", npcKeyName);
    field("QuestId", questId);
    field("Accept", accept);
    field("Accomplish", accomplish);
}

}  // namespace DATA

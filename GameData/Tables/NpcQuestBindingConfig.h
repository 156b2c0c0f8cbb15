#pragma once

#include "GameData/Tables/Table.h"

// At which NPC each quest is taken up and handed in.

namespace DATA {

struct NpcQuestBinding {
    char npcKeyName[32];
    uint16_t questId;
    uint8_t accept;      // 1: the quest is taken up here
    uint8_t accomplish;  // 1: the quest is handed in here

    void Describe(FieldList& field) const;
};
static_assert(sizeof(NpcQuestBinding) == 36);

class NpcQuestBindingConfig : public NestedTable<NpcQuestBindingConfig, NpcQuestBinding, &NpcQuestBinding::npcKeyName,
                                                 &NpcQuestBinding::questId> {
public:
    static constexpr TableFile kFile{.name = "npc_quest_binding"};
};

}  // namespace DATA

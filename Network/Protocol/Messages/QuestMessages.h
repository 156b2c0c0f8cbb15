// Quests, campaigns and achievements, which the protocol calls glory.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/QuestRecords.h"

namespace Proto {

/// Asks which quests are on offer.
struct QuestQueryCanAccept : Message {};

/// The quests on offer.
struct QuestQueryCanAcceptNtf : Message {
    uint16_t questCount;
    RawArray<uint16_t, 500> questIds;

    bool Fields(auto& wire) { return wire(questCount, Counted(questIds, questCount)); }
};

/// Accepts a quest.
struct QuestAccept : Message {
    uint16_t questId;

    bool Fields(auto& wire) { return wire(questId); }
};

/// The player has a quest, with these goals.
struct QuestAddNtf : Message {
    uint16_t questId;
    Text<256> questName;
    uint8_t param1;
    uint16_t huntCount1;
    Array<QUEST_HUNTING_INFO, 5> hunts1;
    uint16_t huntCount2;
    Array<QUEST_HUNTING_INFO, 5> hunts2;
    uint16_t levelHuntCount;
    Array<QUEST_HUNTLEVEL_INFO, 5> levelHunts;
    uint16_t itemCount1;
    Array<QUEST_ITEM_INFO, 5> items1;
    uint16_t itemCount2;
    Array<QUEST_ITEM_INFO, 5> items2;
    uint16_t itemCount3;
    Array<QUEST_ITEM_INFO, 5> items3;
    uint16_t npcCount;
    Array<QUEST_NPC_INFO, 5> npcs;
    uint8_t traceFlag;  // non-zero: refresh the quest trace
    uint32_t param2;
    Text<256> text1, text2;

    bool Fields(auto& wire)
    {
        return wire(questId, questName, param1, huntCount1, Counted(hunts1, huntCount1), huntCount2,
                    Counted(hunts2, huntCount2), levelHuntCount, Counted(levelHunts, levelHuntCount), itemCount1,
                    Counted(items1, itemCount1), itemCount2, Counted(items2, itemCount2), itemCount3,
                    Counted(items3, itemCount3), npcCount, Counted(npcs, npcCount), traceFlag, param2, text1, text2);
    }
};

/// A goal has come nearer.
struct QuestUpdateNtf : Message {
    uint16_t questId;
    int32_t value1;  // the kind of goal
    int32_t value2;  // its place among the goals of that kind
    int32_t value3;  // its new count

    bool Fields(auto& wire) { return wire(questId, value1, value2, value3); }
};

/// A quest can be handed in.
struct QuestReadyNtf : Message {
    uint16_t questId;

    bool Fields(auto& wire) { return wire(questId); }
};

/// Hands a quest in. Received, it only plays a sound.
struct QuestAccomplish : Message {
    uint16_t questId;
    uint16_t param1;  // the position of the chosen optional reward; 0xFFFF for none

    bool Fields(auto& wire) { return wire(questId, param1); }
};

/// A quest is complete.
struct QuestCompleteNtf : Message {
    uint16_t questId;

    bool Fields(auto& wire) { return wire(questId); }
};

/// Gives a quest up.
struct QuestDrop : Message {
    uint16_t questId;

    bool Fields(auto& wire) { return wire(questId); }
};

/// A quest was given up.
struct QuestDropNtf : Message {
    uint16_t questId;

    bool Fields(auto& wire) { return wire(questId); }
};

/// The quest mark over all NPCs of one template.
struct QuestNpcStateNtf : Message {
    uint16_t npcTemplateId;
    uint8_t questStatus;

    bool Fields(auto& wire) { return wire(npcTemplateId, questStatus); }
};

/// Asks for the campaigns.
struct CampaignListReq : Message {};

/// The campaigns.
struct CampaignListAck : Message {
    uint32_t param1;
    uint32_t campaignCount;
    Array<CAMPAIGN_INFO, 50> campaigns;

    bool Fields(auto& wire) { return wire(param1, campaignCount, Counted(campaigns, campaignCount)); }
};

/// Asks for a campaign's description.
struct CampaignDetailReq : Message {
    uint32_t campaignId;

    bool Fields(auto& wire) { return wire(campaignId); }
};

/// Answers CampaignDetailReq.
struct CampaignDetailAck : Message {
    uint32_t campaignId;
    Text<256> text1, text2, text3;

    bool Fields(auto& wire) { return wire(campaignId, text1, text2, text3); }
};

/// Joins a campaign.
struct CampaignJoinNtf : Message {
    uint32_t campaignId;

    bool Fields(auto& wire) { return wire(campaignId); }
};

/// A campaign begins.
struct CampaignRunNtf : Message {
    uint32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Asks for the state of every achievement.
struct GloryStateQuery : Message {};

/// Answers GloryStateQuery.
struct GloryStateAck : Message {
    uint16_t gloryCount;
    Array<GLORY_STATE, 512> glories;

    bool Fields(auto& wire) { return wire(gloryCount, Counted(glories, gloryCount)); }
};

/// One achievement has changed its state.
struct GloryFinishNtf : Message {
    GLORY_STATE glory;

    bool Fields(auto& wire) { return wire(glory); }
};

/// Claims an achievement's award.
struct GloryAwardGet : Message {
    uint16_t gloryId;

    bool Fields(auto& wire) { return wire(gloryId); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// The field of QuestAccept and one more.
struct QuestAcceptEx : Message {
    uint16_t param1;
    uint64_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The fields of QuestAccomplish and one more.
struct QuestAccomplishEx : Message {
    uint16_t param1, param2;
    uint64_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Tracks a quest, or stops tracking it.
struct QuestTrackChange : Message {
    uint16_t questId;
    uint8_t trackState;

    bool Fields(auto& wire) { return wire(questId, trackState); }
};

/// Answers QuestTrackChange.
struct QuestTrackChangeNtf : Message {
    uint16_t questId;
    uint8_t trackState;

    bool Fields(auto& wire) { return wire(questId, trackState); }
};

/// Asks for the quests of an NPC.
struct QuestStateReq : Message {
    uint64_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Answers QuestStateReq.
struct QuestStateNtf : Message {
    uint64_t param1;
    QUEST_STATE_INFO questState;

    bool Fields(auto& wire) { return wire(param1, questState); }
};

/// Asks about one quest.
struct QuestQueryReq : Message {
    uint16_t param1;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Answers QuestQueryReq.
struct QuestQueryNtf : Message {
    uint16_t param1;
    uint8_t param2;
    Text<256> param3;
    uint32_t param4;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// Asks the way to a named goal.
struct TraceReq : Message {
    Text<256> param1;

    bool Fields(auto& wire) { return wire(param1); }
};

}  // namespace Proto

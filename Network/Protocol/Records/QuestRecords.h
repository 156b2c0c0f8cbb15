// Quest goals and states, achievements and campaigns.
//
// The goal records keep the wire's names for their fields; Current and Total say which field holds the progress.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// What the hunting and the item goals hold.
struct CountedGoal {
    uint16_t param1;  // the monster's or item's id, or the group's
    uint16_t param2;  // how many are down, or carried
    uint16_t param3;  // how many are asked for

    uint16_t& Current() { return param2; }
    uint16_t Current() const { return param2; }
    uint16_t Total() const { return param3; }
    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// A goal: hunt monsters of one kind, or of a group.
struct QUEST_HUNTING_INFO : CountedGoal {};

/// A goal: hunt monsters within a range of levels.
struct QUEST_HUNTLEVEL_INFO {
    uint16_t param1;  // the lowest level that counts
    uint16_t param2;  // the highest level that counts
    uint16_t param3;  // how many are down
    uint16_t param4;  // how many are asked for

    uint16_t& Current() { return param3; }
    uint16_t Current() const { return param3; }
    uint16_t Total() const { return param4; }
    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// A goal: collect items of one kind, or of a group.
struct QUEST_ITEM_INFO : CountedGoal {};

/// A goal: visit an NPC.
struct QUEST_NPC_INFO {
    uint16_t param1;  // the NPC's id
    uint16_t param2;  // the progress, which notices update like that of the other goals

    uint16_t& Current() { return param2; }
    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// One quest on an NPC's talk page.
struct QUEST_STATE_ITEM {
    Text<256> text1;  // quest name
    uint16_t param1;  // quest id
    uint8_t param2;   // state

    bool Fields(auto& wire) { return wire(text1, param1, param2); }
};

/// A list of quests on an NPC's talk page.
struct QUEST_STATE_INFO {
    uint16_t questCount;
    Array<QUEST_STATE_ITEM, 100> quests;

    bool Fields(auto& wire) { return wire(questCount, Counted(quests, questCount)); }
};

/// The state of one achievement.
struct GLORY_STATE {
    uint16_t param1;  // achievement id
    uint8_t param2;   // state

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// One line of the campaign list.
struct CAMPAIGN_INFO {
    uint32_t param1;  // campaign id
    Text<256> text1;  // name
    uint8_t param2;
    Text<256> text2, text3;   // start and end time
    uint32_t param3, param4;  // lower and upper limit
    uint8_t param5;           // times joined
    uint8_t param6;           // most times; 0 for no limit
    uint8_t param7;           // 1 not running, 2 running, 3 ended

    bool Fields(auto& wire)
    {
        return wire(param1, text1, param2, text2, text3, param3, param4, param5, param6, param7);
    }
};

}  // namespace Proto

// Quest goals and states, achievements and campaigns.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// A goal: hunt monsters of one kind.
struct QUEST_HUNTING_INFO {
    uint16_t id, current, total;

    bool Fields(auto& wire) { return wire(id, current, total); }
};

/// A goal: hunt monsters within a range of levels.
struct QUEST_HUNTLEVEL_INFO {
    uint16_t minLevel, maxLevel, current, total;

    bool Fields(auto& wire) { return wire(minLevel, maxLevel, current, total); }
};

/// A goal: collect items.
struct QUEST_ITEM_INFO {
    uint16_t id, current, total;

    bool Fields(auto& wire) { return wire(id, current, total); }
};

/// A goal: visit an NPC.
struct QUEST_NPC_INFO {
    uint16_t id, current;

    bool Fields(auto& wire) { return wire(id, current); }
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

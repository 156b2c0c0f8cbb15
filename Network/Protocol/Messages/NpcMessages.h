// Talking to NPCs.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/QuestRecords.h"

namespace Proto {

/// Addresses an NPC.
struct NpcSelect : Message {
    uint64_t npcId;

    bool Fields(auto& wire) { return wire(npcId); }
};

/// Follows a link on an NPC's page.
struct NpcTalkReq : Message {
    uint64_t npcId;
    Text<256> link;

    bool Fields(auto& wire) { return wire(npcId, link); }
};

/// Follows a link on a page that belongs to no NPC.
struct NpcTalkReqEx : Message {
    Text<256> link;

    bool Fields(auto& wire) { return wire(link); }
};

/// An NPC's page.
struct NpcTalkAck : Message {
    uint16_t talkParam1, talkParam2;
    uint64_t npcId;  // 0 for none
    uint16_t talkLength;
    Blob<7500> talk;  // rich text
    uint16_t questCount;
    Array<QUEST_STATE_INFO, 2> quests;
    int8_t compressed;  // non-zero: `talk` is deflated

    bool Fields(auto& wire)
    {
        return wire(talkParam1, talkParam2, npcId, talkLength, Counted(talk, talkLength), questCount,
                    Counted(quests, questCount), compressed);
    }
};

/// An NPC's page, with check data for the next script form.
struct NpcTalkAck3 : NpcTalkAck {
    Bytes<32> checkBytes;

    bool Fields(auto& wire) { return NpcTalkAck::Fields(wire) && wire(checkBytes); }
};

/// A page that belongs to no NPC.
struct NpcTalkAckEx : Message {
    uint16_t talkParam1, talkParam2;
    uint16_t talkLength;
    Blob<8000> talk;    // rich text
    int8_t compressed;  // non-zero: `talk` is deflated

    bool Fields(auto& wire) { return wire(talkParam1, talkParam2, talkLength, Counted(talk, talkLength), compressed); }
};

/// A page of no NPC, with check data for the next script form.
struct NpcTalkAckEx3 : NpcTalkAckEx {
    Bytes<32> checkBytes;

    bool Fields(auto& wire) { return NpcTalkAckEx::Fields(wire) && wire(checkBytes); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// The field of NpcSelect and one more.
struct NpcSelect2 : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The fields of NpcTalkReq and one more.
struct NpcTalkReq2 : Message {
    uint64_t param1;
    Text<256> param2;
    uint64_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// The fields of NpcTalkReq and a check value.
struct NpcTalkReq3 : Message {
    uint64_t param1;
    Text<256> param2;
    Bytes<32> checkBytes;

    bool Fields(auto& wire) { return wire(param1, param2, checkBytes); }
};

/// The field of NpcTalkReqEx and a check value.
struct NpcTalkReqEx3 : Message {
    Text<256> param1;
    Bytes<32> checkBytes;

    bool Fields(auto& wire) { return wire(param1, checkBytes); }
};

}  // namespace Proto

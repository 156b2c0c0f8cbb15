// Learnt skills, buffs, the quick bar and hot keys.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/RoleRecords.h"

namespace Proto {

/// The player has learnt skills.
struct SkillAddAck : Message {
    uint16_t skillCount;
    Array<SKILL_INFO, 100> skills;

    bool Fields(auto& wire) { return wire(skillCount, Counted(skills, skillCount)); }
};

/// The player has lost a skill.
struct SkillDestroyAck : Message {
    uint16_t skillId;

    bool Fields(auto& wire) { return wire(skillId); }
};

/// A skill's proficiency has changed.
struct SkillProficiencyNtf : Message {
    uint16_t skillId;
    uint16_t proficiency;

    bool Fields(auto& wire) { return wire(skillId, proficiency); }
};

/// Turns a toggled skill on or off.
struct SkillSwitch : Message {
    uint16_t skillId;
    uint8_t switchState;

    bool Fields(auto& wire) { return wire(skillId, switchState); }
};

/// Whether a toggled skill is on.
struct SkillSwitchAck : Message {
    uint16_t skillId;
    uint8_t switchState;

    bool Fields(auto& wire) { return wire(skillId, switchState); }
};

/// A role has gained buffs.
struct BuffAddAck : Message {
    uint64_t roleId;
    uint16_t buffCount;
    Array<BUFF_INFO, 50> buffs;

    bool Fields(auto& wire) { return wire(roleId, buffCount, Counted(buffs, buffCount)); }
};

/// One buff of a role has changed.
struct BuffUpdateNtf : Message {
    uint64_t roleId;
    BUFF_INFO buff;

    bool Fields(auto& wire) { return wire(roleId, buff); }
};

/// Cancels one of our buffs.
struct BuffDestroyReq : Message {
    uint16_t buffId;

    bool Fields(auto& wire) { return wire(buffId); }
};

/// A role has lost a buff.
struct BuffDestroyAck : Message {
    uint64_t roleId;
    uint16_t buffId;

    bool Fields(auto& wire) { return wire(roleId, buffId); }
};

/// Saves one slot of the quick bar; an empty slot is all zero but for `slot`.
struct QuickBarSet : Message {
    uint8_t entryType;
    uint8_t slot;      // 0 to 29
    uint16_t entryId;  // skill or item template
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(entryType, slot, entryId, itemGuid); }
};

/// The saved quick bar.
struct QuickBarSetNtf : Message {
    uint16_t entryCount;
    Array<QUICK_BAR_INFO, 30> entries;

    bool Fields(auto& wire) { return wire(entryCount, Counted(entries, entryCount)); }
};

/// Saves the skill hot keys.
struct ShortcutSet : Message {
    Bytes<32> hotKeys;  // sixteen 16-bit values

    bool Fields(auto& wire) { return wire(hotKeys); }
};

/// The saved skill hot keys.
struct ShortcutNtf : Message {
    Bytes<32> hotKeys;  // sixteen 16-bit values

    bool Fields(auto& wire) { return wire(hotKeys); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Asks to learn a skill.
struct SkillAddReq : Message {
    uint16_t skillId;

    bool Fields(auto& wire) { return wire(skillId); }
};

/// Asks to forget a skill.
struct SkillDestroyReq : Message {
    uint16_t skillId;

    bool Fields(auto& wire) { return wire(skillId); }
};

/// Empties a slot of the quick bar.
struct QuickBarRemove : Message {
    uint8_t slot;

    bool Fields(auto& wire) { return wire(slot); }
};

/// Answers QuickBarRemove.
struct QuickBarRemoveNtf : Message {
    uint8_t slot;

    bool Fields(auto& wire) { return wire(slot); }
};

/// Moves an entry of the quick bar.
struct QuickBarMove : Message {
    uint8_t fromSlot;
    uint8_t toSlot;

    bool Fields(auto& wire) { return wire(fromSlot, toSlot); }
};

}  // namespace Proto

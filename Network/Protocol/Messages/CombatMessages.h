// Casting, hits and misses.
#pragma once

#include "Network/Protocol/Message.h"

namespace Proto {

/// Casts a skill on a role.
struct SpellTarget : Message {
    uint16_t skillId;
    uint64_t targetId;
    uint16_t param1;

    bool Fields(auto& wire) { return wire(skillId, targetId, param1); }
};

/// Casts a skill on a cell. Received, it makes the local player cast.
struct SpellGrid : Message {
    uint16_t skillId;
    uint16_t x, y;
    uint16_t param1;
    uint64_t targetId;  // 0 for none

    bool Fields(auto& wire) { return wire(skillId, x, y, param1, targetId); }
};

/// Answers a cast.
struct SpellAck : Message {
    /// Any other result refuses the cast and gives a cool-down time back. `kNotAnEnemy` refuses it for who the one
    /// named is, which no waiting mends: a teammate, one of the family or the camp, or a player where none fight.
    enum Result : int32_t { kAccepted = 0, kNotAnEnemy = -1 };

    uint16_t skillId;
    int32_t result;  // a Result, or a cool-down time
    Text<256> message;
    uint16_t param1;

    bool Fields(auto& wire) { return wire(skillId, result, message, param1); }
};

/// A role has cast a skill.
struct SpellNtf : Message {
    uint64_t casterId;
    uint16_t skillId;
    uint16_t x, y;
    uint16_t targetCount;
    RawArray<uint64_t, 50> targets;

    bool Fields(auto& wire) { return wire(casterId, skillId, x, y, targetCount, Counted(targets, targetCount)); }
};

/// A delayed skill has hit.
struct SpellDelayHitNtf : Message {
    uint64_t casterId;
    uint16_t skillId;
    uint16_t targetCount;
    RawArray<uint64_t, 50> targets;

    bool Fields(auto& wire) { return wire(casterId, skillId, targetCount, Counted(targets, targetCount)); }
};

/// A delayed skill has hit nothing.
struct SpellDelayLostNtf : Message {
    uint64_t casterId;
    uint16_t skillId;
    uint16_t x, y;

    bool Fields(auto& wire) { return wire(casterId, skillId, x, y); }
};

/// A hit.
struct AttrShowNtf : Message {
    uint64_t attackerId;
    uint16_t skillId;
    uint64_t targetId;
    uint8_t showType;  // 1 an XP attack
    int32_t value1;    // non-zero: an effect on the attacker
    int32_t delay;     // non-zero: the hit is shown on the target
    int32_t targetHp;  // after the hit

    bool Fields(auto& wire) { return wire(attackerId, skillId, targetId, showType, value1, delay, targetHp); }
};

/// A hit with a parameter for each of its two effects.
struct AttrShowNtfEx : AttrShowNtf {
    int32_t value1Param;
    int32_t delayParam;

    bool Fields(auto& wire) { return AttrShowNtf::Fields(wire) && wire(value1Param, delayParam); }
};

/// A hit with the target's magic points.
struct AttrShowNtf2 : AttrShowNtf {
    int32_t targetMp;
    uint8_t valueCount;
    RawArray<uint32_t, 10> values;

    bool Fields(auto& wire)
    {
        return AttrShowNtf::Fields(wire) && wire(targetMp, valueCount, Counted(values, valueCount));
    }
};

/// As AttrShowNtfEx, with values that the client does not read.
struct AttrShowNtfEx2 : AttrShowNtf {
    int32_t param1;
    int32_t value1Param;
    int32_t delayParam;
    uint8_t valueCount;
    RawArray<uint32_t, 10> values;

    bool Fields(auto& wire)
    {
        return AttrShowNtf::Fields(wire) &&
               wire(param1, value1Param, delayParam, valueCount, Counted(values, valueCount));
    }
};

/// An attack has missed.
struct MissNtf : Message {
    uint64_t attackerId;
    uint64_t targetId;
    uint16_t skillId;
    uint8_t missType;

    bool Fields(auto& wire) { return wire(attackerId, targetId, skillId, missType); }
};

/// A role's shield goes up.
struct ShieldActiveNtf : Message {
    uint64_t roleId;

    bool Fields(auto& wire) { return wire(roleId); }
};

/// A role's shield ends.
struct ShieldRemoveNtf : Message {
    uint64_t roleId;

    bool Fields(auto& wire) { return wire(roleId); }
};

/// Turns automatic fighting on.
struct AutoRunBeginNtf : Message {
    Bytes<256> param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Turns automatic fighting off.
struct AutoRunEndNtf : Message {};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Sets an option of automatic fighting.
struct AutoSetOptNtf : Message {
    uint8_t param1, param2;
    uint32_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// A change of a 64-bit attribute to be shown.
struct AttrShowExNtf : Message {
    uint16_t param1;
    uint64_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// A role prepares a cast on a role.
struct SpellTargetReadyNtf : Message {
    uint64_t param1;
    uint16_t param2;
    uint64_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// A role prepares a cast on a cell.
struct SpellGridReadyNtf : Message {
    uint64_t param1;
    uint16_t param2, param3, param4;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// The fields of SpellTarget and one more.
struct SpellTargetEx : Message {
    uint16_t param1;
    uint64_t param2;
    uint16_t param3;
    uint32_t param4;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// The fields of SpellTargetEx and one more.
struct SpellTarget2 : Message {
    uint16_t param1;
    uint64_t param2;
    uint16_t param3;
    uint32_t param4;
    uint64_t param5;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5); }
};

/// The fields of SpellGrid and one more.
struct SpellGridEx : Message {
    uint16_t param1, param2, param3, param4;
    uint64_t param5;
    uint32_t param6;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5, param6); }
};

/// The fields of SpellGridEx and one more.
struct SpellGrid2 : Message {
    uint16_t param1, param2, param3, param4;
    uint64_t param5;
    uint32_t param6;
    uint64_t param7;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5, param6, param7); }
};

}  // namespace Proto

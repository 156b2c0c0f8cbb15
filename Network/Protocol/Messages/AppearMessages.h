// Objects that come into view, change their looks and leave. Only the low three bits of a `direction` count.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "Network/Protocol/Records/RoleRecords.h"
#include "Network/Protocol/Records/VariableRecords.h"

namespace Proto {

/// A player comes into view; the local player is placed by it too.
struct PlayerAppearNtf : Message {
    /// `stallState` of a player who keeps a stall.
    static constexpr uint8_t kStateAtStall = 2;

    uint64_t objectId;
    Text<128> name;
    uint8_t param1;  // gender
    uint8_t param2;  // job
    uint8_t param3;  // 1 dead
    uint16_t param4;
    uint32_t param5;  // level
    uint16_t x, y;
    uint8_t direction;
    uint16_t param6;       // hair
    uint16_t param7;       // hair colour
    uint16_t param8;       // clothes
    uint16_t param9;       // weapon
    uint16_t param10;      // wing
    uint16_t param11;      // mount
    uint16_t avatarLevel;  // weapon level
    uint16_t param12, param13;
    uint32_t param14;  // hit points
    uint32_t param15;  // most hit points
    uint32_t param16, param17;
    int32_t param18;
    uint16_t runSpeed;
    uint16_t param19, param20;
    uint8_t param21;
    uint8_t stallState;  // kStateAtStall while keeping a stall
    Text<32> stallName;
    uint16_t buffCount;
    Array<BUFF_INFO, 50> buffs;
    Text<32> text1;   // family name
    Text<256> text2;  // castle name
    Text<32> text3;   // family title
    Text<64> text4;   // alias
    CUSTOM_INFO custom;
    uint8_t param22;
    uint16_t magicWeaponId;

    bool Fields(auto& wire)
    {
        return wire(objectId, name, param1, param2, param3, param4, param5, x, y, direction, param6, param7, param8,
                    param9, param10, param11, avatarLevel, param12, param13, param14, param15, param16, param17,
                    param18, runSpeed, param19, param20, param21, stallState, stallName, buffCount,
                    Counted(buffs, buffCount), text1, text2, text3, text4, custom, param22, magicWeaponId);
    }
};

/// Adds the visible equipment.
struct PlayerAppearNtf2 : PlayerAppearNtf {
    uint16_t equipCount;
    Array<EQUIP_INFO, 10> equips;

    bool Fields(auto& wire) { return PlayerAppearNtf::Fields(wire) && wire(equipCount, Counted(equips, equipCount)); }
};

/// Adds values that the client does not read.
struct PlayerAppearNtf3 : PlayerAppearNtf2 {
    uint32_t param23, param24;
    uint16_t valueCount;
    RawArray<uint32_t, 10> values;

    bool Fields(auto& wire)
    {
        return PlayerAppearNtf2::Fields(wire) && wire(param23, param24, valueCount, Counted(values, valueCount));
    }
};

/// A player's looks have changed.
struct RoleAppNtf : Message {
    uint64_t objectId;
    uint16_t param1, param2, param3, param4, param5;
    uint16_t rideState;  // non-zero while mounted
    uint16_t avatarLevel;
    uint16_t param6, param7;
    uint16_t magicWeaponId;

    bool Fields(auto& wire)
    {
        return wire(objectId, param1, param2, param3, param4, param5, rideState, avatarLevel, param6, param7,
                    magicWeaponId);
    }
};

/// Adds the visible equipment.
struct RoleAppNtf2 : RoleAppNtf {
    uint16_t equipCount;
    Array<EQUIP_INFO, 10> equips;

    bool Fields(auto& wire) { return RoleAppNtf::Fields(wire) && wire(equipCount, Counted(equips, equipCount)); }
};

/// A monster comes into view.
struct MonsterAppearNtf : Message {
    uint64_t objectId;
    uint16_t templateId;
    uint16_t x, y;
    uint8_t direction;
    uint32_t hp, maxHp;
    uint8_t deadFlag;  // 1 dead
    uint8_t level;
    uint16_t runSpeed;
    uint16_t buffCount;
    Array<BUFF_INFO, 50> buffs;
    Text<32> masterName;
    uint8_t param6;

    bool Fields(auto& wire)
    {
        return wire(objectId, templateId, x, y, direction, hp, maxHp, deadFlag, level, runSpeed, buffCount,
                    Counted(buffs, buffCount), masterName, param6);
    }
};

/// How every later form of MonsterAppearNtf begins; not a message of its own.
struct MonsterAppearBase : Message {
    uint64_t objectId;
    uint16_t templateId;
    int32_t x, y;
    uint8_t direction;
    uint32_t hp, maxHp;
    uint8_t deadFlag;  // 1 dead
    uint8_t level;
    uint16_t runSpeed;
    uint16_t buffCount;
    Array<BUFF_INFO, 50> buffs;
    Text<32> masterName;
    uint8_t param1;

    bool Fields(auto& wire)
    {
        return wire(objectId, templateId, x, y, direction, hp, maxHp, deadFlag, level, runSpeed, buffCount,
                    Counted(buffs, buffCount), masterName, param1);
    }
};

/// A monster with 32-bit coordinates.
struct MonsterAppearNtf2 : MonsterAppearBase {
    int16_t param2;

    bool Fields(auto& wire) { return MonsterAppearBase::Fields(wire) && wire(param2); }
};

/// A monster with custom variables.
struct MonsterAppearNtf3 : MonsterAppearBase {
    uint16_t propValue;
    CUSTOM_INFO custom;

    bool Fields(auto& wire) { return MonsterAppearBase::Fields(wire) && wire(propValue, custom); }
};

/// The additions of MonsterAppearNtf2 and MonsterAppearNtf3 together.
struct MonsterAppearNtf4 : MonsterAppearBase {
    int16_t param2;
    uint16_t propValue;
    CUSTOM_INFO custom;

    bool Fields(auto& wire) { return MonsterAppearBase::Fields(wire) && wire(param2, propValue, custom); }
};

/// The only form whose custom variables are used: they name the MOBA camp.
struct MonsterAppearNtf5 : MonsterAppearNtf3 {
    uint32_t param2, param3;
    uint16_t valueCount;
    RawArray<uint32_t, 10> values;

    bool Fields(auto& wire)
    {
        return MonsterAppearNtf3::Fields(wire) && wire(param2, param3, valueCount, Counted(values, valueCount));
    }
};

/// Adds values that the client does not read.
struct MonsterAppearNtf6 : MonsterAppearNtf4 {
    uint32_t param3, param4;
    uint16_t valueCount;
    RawArray<uint32_t, 10> values;

    bool Fields(auto& wire)
    {
        return MonsterAppearNtf4::Fields(wire) && wire(param3, param4, valueCount, Counted(values, valueCount));
    }
};

/// An NPC comes into view.
struct NPCAppearNtf : Message {
    uint64_t objectId;
    uint16_t templateId;
    uint16_t x, y;
    uint8_t direction;
    Text<256> name;

    bool Fields(auto& wire) { return wire(objectId, templateId, x, y, direction, name); }
};

/// A ground item comes into view.
struct ItemAppearNtf : Message {
    uint64_t objectId;
    uint16_t itemId;
    uint16_t x, y;
    uint16_t amount;
    Text<32> name;  // replaces the item table's name unless empty

    bool Fields(auto& wire) { return wire(objectId, itemId, x, y, amount, name); }
};

/// A ground item with 32-bit coordinates.
struct ItemAppearNtf2 : Message {
    uint64_t objectId;
    uint16_t itemId;
    int32_t x, y;
    uint16_t amount;
    Text<32> name;
    int16_t param1;

    bool Fields(auto& wire) { return wire(objectId, itemId, x, y, amount, name, param1); }
};

/// A ground item that may be seen dropping.
struct ItemAppearNtf3 : Message {
    uint64_t objectId;
    uint16_t itemId;
    uint16_t x, y;
    uint16_t amount;
    Text<64> name;
    uint8_t dropAnimation;

    bool Fields(auto& wire) { return wire(objectId, itemId, x, y, amount, name, dropAnimation); }
};

/// As ItemAppearNtf3, with 32-bit coordinates of which the client keeps 16 bits.
struct ItemAppearNtf4 : Message {
    uint64_t objectId;
    uint16_t itemId;
    int32_t x, y;
    uint16_t amount;
    Text<64> name;
    int16_t param1;
    uint8_t dropAnimation;

    bool Fields(auto& wire) { return wire(objectId, itemId, x, y, amount, name, param1, dropAnimation); }
};

/// An object of any kind leaves view.
struct ObjDisappearNtf : Message {
    uint64_t objectId;

    bool Fields(auto& wire) { return wire(objectId); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// A player has been created.
struct PlayerCreate : Message {
    uint64_t param1;
    Text<32> param2;
    uint8_t param3;
    uint16_t param4, param5;
    uint32_t param6, param7;
    uint64_t param8;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5, param6, param7, param8); }
};

/// A lasting magic effect comes into view.
struct SceneMagicAppearNtf : Message {
    uint64_t param1;
    uint8_t param2;
    uint32_t param3, param4;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

}  // namespace Proto

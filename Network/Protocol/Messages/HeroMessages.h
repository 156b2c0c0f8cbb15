// The companion hero, which the protocol also calls the dummy, and servants.
#pragma once

#include "Network/Protocol/Message.h"

namespace Proto {

/// Wraps one whole message that the hero sends or sees.
struct DummyPackage : Message {
    uint64_t param1;
    int32_t innerLength;
    Blob<65535> innerBody;  // begins with its own module and message id

    bool Fields(auto& wire) { return wire(param1, innerLength, Counted(innerBody, innerLength)); }
};

/// The player's hero has arrived.
struct HeroCreateNtf : Message {
    uint64_t heroId;

    bool Fields(auto& wire) { return wire(heroId); }
};

/// The player's hero is gone.
struct HeroDestroyNtf : Message {
    uint64_t heroId;

    bool Fields(auto& wire) { return wire(heroId); }
};

/// Control of a hero has changed.
struct DummyControlNtf : Message {
    uint64_t param1;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Tells the hero how to behave.
struct DummyStateSwitchReq : Message {
    uint64_t heroId;
    uint8_t heroState;
    uint16_t gridX, gridY;  // the cell to guard in state 4, otherwise 0

    bool Fields(auto& wire) { return wire(heroId, heroState, gridX, gridY); }
};

/// Answers DummyStateSwitchReq.
struct DummyStateSwitchAck : Message {
    uint64_t param1;
    int32_t result;  // 0 success
    uint8_t heroState;

    bool Fields(auto& wire) { return wire(param1, result, heroState); }
};

/// Moves an item between the player's and the hero's package.
struct DummyItemMove : Message {
    uint64_t fromRoleId;
    uint64_t toRoleId;
    uint16_t toSlot;  // 22 for the package's first slot
    uint64_t itemId;  // a guid

    bool Fields(auto& wire) { return wire(fromRoleId, toRoleId, toSlot, itemId); }
};

/// Lets the hero use a skill, or not.
struct HeroSkillSwitchReq : Message {
    uint64_t heroId;
    uint16_t skillId;
    uint8_t enabled;

    bool Fields(auto& wire) { return wire(heroId, skillId, enabled); }
};

/// All the skills that the hero may use.
struct HeroSkillSwitchAck : Message {
    uint64_t heroId;
    uint16_t skillCount;
    RawArray<uint16_t, 64> skillIds;

    bool Fields(auto& wire) { return wire(heroId, skillCount, Counted(skillIds, skillCount)); }
};

/// Sets the hero on a target.
struct HeroLockTargetCmd : Message {
    uint64_t heroId;
    uint64_t targetId;

    bool Fields(auto& wire) { return wire(heroId, targetId); }
};

/// Asks for a joint attack of player and hero.
struct JointHit : Message {
    uint16_t skillId;
    uint64_t heroId;
    uint64_t targetId;  // 0 for none

    bool Fields(auto& wire) { return wire(skillId, heroId, targetId); }
};

/// A player and a hero strike together.
struct JointHitNtf : Message {
    uint64_t roleId1, roleId2;
    uint16_t skillId;
    uint16_t gridX, gridY;
    uint16_t targetCount;
    RawArray<uint64_t, 50> targetIds;

    bool Fields(auto& wire)
    {
        return wire(roleId1, roleId2, skillId, gridX, gridY, targetCount, Counted(targetIds, targetCount));
    }
};

/// A monster has become a player's servant.
struct BeServantNtf : Message {
    uint64_t objectId;
    uint8_t servantType;
    Text<32> masterName;

    bool Fields(auto& wire) { return wire(objectId, servantType, masterName); }
};

/// Switches how our servants attack.
struct ServantModeReq : Message {};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Answers HeroLockTargetCmd.
struct HeroLockTargetAck : Message {
    uint64_t param1, param2;
    uint32_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// How many servants the player has.
struct ServantNumNtf : Message {
    uint32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// The state of one servant.
struct ServantStatNtf : Message {
    uint64_t param1;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

}  // namespace Proto

// Roles and what they have learnt, earned or suffer from.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// One role of the account, as the role selection lists it.
struct ROLE_BRIEF_INFO {
    enum State : uint8_t { kActive = 0, kDeleted = 2, kUnlisted = 3, kDeletedToo = 4 };

    uint64_t roleGuid;
    Text<32> roleName;
    uint16_t param1;
    uint32_t level;
    uint8_t param2;  // the State
    uint8_t job;     // 1 to 3
    uint8_t param3, param4;
    uint8_t gender;  // 1 man
    uint16_t param5, param6;
    uint32_t param7;

    bool IsRecoverable() const { return param2 == kDeleted || param2 == kDeletedToo; }
    bool IsListed() const { return !IsRecoverable() && param2 != kUnlisted; }

    bool Fields(auto& wire)
    {
        return wire(roleGuid, roleName, param1, level, param2, job, param3, param4, gender, param5, param6, param7);
    }
};

/// A hero, by its guid alone.
struct DUMMY_BRIEF_INFO {
    uint64_t dummyGuid;

    bool Fields(auto& wire) { return wire(dummyGuid); }
};

/// One learnt skill.
struct SKILL_INFO {
    uint16_t skillId;
    uint8_t param1;   // switch state
    uint16_t param2;  // proficiency
    int32_t param3;   // cool-down left

    bool Fields(auto& wire) { return wire(skillId, param1, param2, param3); }
};

/// One buff on an actor.
struct BUFF_INFO {
    uint16_t buffId;
    uint16_t param1;  // stack count
    uint32_t param2;  // seconds left
    uint64_t param3;  // the caster's guid

    bool Fields(auto& wire) { return wire(buffId, param1, param2, param3); }
};

/// One slot of the quick bar.
struct QUICK_BAR_INFO {
    uint8_t param1;   // kind of entry
    uint8_t param2;   // slot
    uint16_t param3;  // skill or item template
    uint64_t param4;  // item guid

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// One title that the player holds.
struct TITLE_INFO {
    uint16_t param1;  // title id
    uint32_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// One servant with its private data.
struct SERVANT_INFO {
    uint64_t servantGuid;
    uint16_t param1;
    uint8_t param2, param3;
    uint16_t param4;
    int32_t param5;
    uint32_t param6;
    uint8_t param7;
    int32_t dataLength;
    Blob<1024> data;

    bool Fields(auto& wire)
    {
        return wire(servantGuid, param1, param2, param3, param4, param5, param6, param7, dataLength,
                    Counted(data, dataLength));
    }
};

}  // namespace Proto

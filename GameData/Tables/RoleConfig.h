/*
 * Defines the row type of the role table and the table itself, nested by level first and job
 * second.
 */
#pragma once

#include "GameData/Tables/CombatStats.h"
#include "GameData/Tables/Table.h"

// A character's base attributes by level and job.

namespace DATA {

struct Role {
    int32_t level;
    uint8_t job;
    uint64_t upgradeExp;  // needed for the next level
    int32_t hp;
    int32_t mp;
    uint16_t weight;
    uint16_t equipWeight;
    uint16_t brawn;
    CombatStats combat;
    int32_t maxTaoAtk;
    int32_t minTaoAtk;
    int32_t hit;
    int32_t miss;
    uint8_t lc;
    uint8_t burst;
    uint16_t poison;
    uint16_t hpRec;
    uint16_t mpRec;
    int32_t interval;
    uint16_t moveSpeed;
    uint16_t attackSpeed;

    void Describe(FieldList& field) const;
};
// Catches a change of size, but not a small member that fits into padding, such as a second
// uint8_t right after job.
static_assert(sizeof(Role) == 96);

class RoleConfig : public NestedTable<RoleConfig, Role, &Role::level, &Role::job> {
public:
    static constexpr TableFile kFile{.name = "role"};
};

}  // namespace DATA

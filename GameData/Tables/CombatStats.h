#pragma once

#include "GameData/Roles/RoleAttr.h"
#include "GameData/Tables/FieldList.h"

#include <cstdint>
#include <utility>

// The defence and attack ranges of a row, laid out alike in the items, the monsters and the levels of the roles, in
// the order of the role attributes that they add to. Of a range, the upper bound comes first.

namespace DATA {

struct CombatStats {
    int32_t maxPhyDef;
    int32_t minPhyDef;
    int32_t maxMagDef;
    int32_t minMagDef;
    int32_t maxPhyAtk;
    int32_t minPhyAtk;
    int32_t maxMagAtk;
    int32_t minMagAtk;

    /// The columns' names, as every one of those tables has them.
    void Describe(FieldList& field) const;

    /// Each value with the role attribute that it adds to.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const auto& [attribute, value] : kAttributes)
            visit(attribute, this->*value);
    }

private:
    static constexpr std::pair<RoleAttr, int32_t CombatStats::*> kAttributes[] = {
        {RoleAttr::MaxPhyDef, &CombatStats::maxPhyDef}, {RoleAttr::MinPhyDef, &CombatStats::minPhyDef},
        {RoleAttr::MaxMagDef, &CombatStats::maxMagDef}, {RoleAttr::MinMagDef, &CombatStats::minMagDef},
        {RoleAttr::MaxPhyAtk, &CombatStats::maxPhyAtk}, {RoleAttr::MinPhyAtk, &CombatStats::minPhyAtk},
        {RoleAttr::MaxMagAtk, &CombatStats::maxMagAtk}, {RoleAttr::MinMagAtk, &CombatStats::minMagAtk},
    };
};
static_assert(sizeof(CombatStats) == 32);

}  // namespace DATA

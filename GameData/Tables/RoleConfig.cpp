/*
 * Pairs each member of Role with its attribute name. The nested combat.Describe call puts the
 * CombatStats fields between Brawn and MaxTaoAtk, the same place that the embedded struct has
 * among the members.
 */
#include "GameData/Tables/RoleConfig.h"

namespace DATA {

void Role::Describe(FieldList& field) const
{
    field("Level", level);
    field("Job", job);
    field.Real("UpgradeExp", upgradeExp);
    field("HP", hp);
    field("MP", mp);
    field("Weight", weight);
    field("EquipWeight", equipWeight);
    field("Brawn", brawn);
    combat.Describe(field);
    field("MaxTaoAtk", maxTaoAtk);
    field("MinTaoAtk", minTaoAtk);
    field("Hit", hit);
    field("Miss", miss);
    field("LC", lc);
    field("Burst", burst);
    field("Poison", poison);
    field("HPRec", hpRec);
    field("MPRec", mpRec);
    field("Interval", interval);
    field("MoveSpeed", moveSpeed);
    field("AttackSpeed", attackSpeed);
}

}  // namespace DATA

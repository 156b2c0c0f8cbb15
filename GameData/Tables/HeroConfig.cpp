#include "GameData/Tables/HeroConfig.h"

namespace DATA {

void Hero::Describe(FieldList& field) const
{
    field("Level", level);
    field("Job", job);
    field.Real("UpgradeExp", upgradeExp);
    field("HP", hp);
    field("MP", mp);
    field("Weight", weight);
    field("EquipWeight", equipWeight);
    field("Brawn", brawn);
    field("MaxPhyDef", maxPhyDef);
    field("MinPhyDef", minPhyDef);
    field("MaxMagDef", maxMagDef);
    field("MinMagDef", minMagDef);
    field("MaxPhyAtk", maxPhyAtk);
    field("MinPhyAtk", minPhyAtk);
    field("MaxMagAtk", maxMagAtk);
    field("MinMagAtk", minMagAtk);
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
    field("HeroXp", heroXp);
    field("HeroXpMax", heroXpMax);
}

}  // namespace DATA

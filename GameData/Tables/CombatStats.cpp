/*
 * Ties eight columns to the ranges; their order counts, since a missing MinPhyDef takes the value
 * of MaxPhyDef.
 */
#include "GameData/Tables/CombatStats.h"

namespace DATA {

void CombatStats::Describe(FieldList& field) const
{
    field("MaxPhyDef", maxPhyDef);
    field("MinPhyDef", minPhyDef);
    field("MaxMagDef", maxMagDef);
    field("MinMagDef", minMagDef);
    field("MaxPhyAtk", maxPhyAtk);
    field("MinPhyAtk", minPhyAtk);
    field("MaxMagAtk", maxMagAtk);
    field("MinMagAtk", minMagAtk);
}

}  // namespace DATA

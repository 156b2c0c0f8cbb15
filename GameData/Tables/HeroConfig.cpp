/*
 * Adds two experience columns to those inherited from `Role`.
 */
#include "GameData/Tables/HeroConfig.h"

namespace DATA {

void Hero::Describe(FieldList& field) const
{
    Role::Describe(field);
    field("HeroXp", heroXp);
    field("HeroXpMax", heroXpMax);
}

}  // namespace DATA

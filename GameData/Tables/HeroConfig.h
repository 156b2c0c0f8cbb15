#pragma once

#include "GameData/Tables/RoleConfig.h"

// The hero companion's base attributes by level and job.

namespace DATA {

struct Hero : Role {
    int32_t heroXp;
    int32_t heroXpMax;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Hero) == 104);

class HeroConfig : public NestedTable<HeroConfig, Hero, &Hero::level, &Hero::job> {
public:
    static constexpr TableFile kFile{.name = "hero", .faults = kNeedsRoot};
};

}  // namespace DATA

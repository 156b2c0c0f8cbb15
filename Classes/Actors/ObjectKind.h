// What the top four bits of a GUID tell about its object.
#pragma once

#include <cstdint>

enum class ObjectKind { None, Player, Monster, Npc, Item };

constexpr ObjectKind GetObjectKind(uint64_t guid)
{
    constexpr ObjectKind kKinds[] = {ObjectKind::Player, ObjectKind::Player, ObjectKind::Monster, ObjectKind::Npc,
                                     ObjectKind::Item};
    const uint64_t bits = guid >> 60;
    return guid != 0 && bits <= 4 ? kKinds[bits] : ObjectKind::None;
}

/// A player of the second kind: somebody's hero.
constexpr bool IsHeroGUID(uint64_t guid)
{
    return guid >> 60 == 1;
}

// The numbering of avatar pictures: image id = part x 100000 + action x 1000 + direction x 100 + frame.
#pragma once

#include <cstdint>

enum AvatarAction : int {
    kActionStand = 0,
    kActionWalk = 1,
    kActionRun = 2,
    kActionBeHit = 3,
    kActionDie = 4,
    kActionXPAttack = 5,
    kActionAttack = 6,
    kActionCast = 7,
    kActionRideStand = 8,
    kActionRideMove = 9,
    kAvatarActionCount = 25,
};

enum AvatarSlot : int {
    kSlotClothes = 0,
    kSlotHair = 1,
    kSlotWing = 2,
    kSlotWeapon = 3,
    kSlotMount = 4,
    kSlotShield = 5,
    kSlotShadow = 6,
    kSlotMountShadow = 7,
    kSlotHat = 8,
    kAvatarSlotCount = 9,
};

/// 0 is up; they go on clockwise.
inline constexpr int kDirectionCount = 8;
inline constexpr int kDirectionDown = 4;

constexpr int64_t GetAvatarImageID(uint32_t part, int action, int direction, int frame)
{
    return int64_t{part} * 100'000 + action * 1000 + direction * 100 + frame;
}

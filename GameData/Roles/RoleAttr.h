// The numbers of a role, by the ids under which the server reports them.
#pragma once

#include <cstdint>

inline constexpr int kRoleAttrCount = 500;
inline constexpr int kRoleExtAttrCount = 8;

/// The 32-bit attributes. Of a range, the upper bound comes first.
enum class RoleAttr : uint16_t {
    Level = 0,
    Job = 1,
    Hp = 2,
    MaxHp = 3,
    Mp = 4,
    MaxMp = 5,
    MaxPhyDef = 6,
    MinPhyDef = 7,
    MaxMagDef = 8,
    MinMagDef = 9,
    MaxPhyAtk = 10,
    MinPhyAtk = 11,
    MaxMagAtk = 12,
    MinMagAtk = 13,
    MaxTaoAtk = 14,
    MinTaoAtk = 15,
    Hit = 16,
    Miss = 17,
    MoveSpeed = 18,  ///< milliseconds a step
    AttackSpeed = 19,
    Weight = 20,
    MaxWeight = 21,
    EquipWeight = 22,
    MaxEquipWeight = 23,
    Brawn = 24,
    MaxBrawn = 25,
    FreePoints = 28,  ///< attribute points that are still to be spent
    FirstStatusValue = 34,
    LastStatusValue = 43,
    HpRecover = 44,
    MpRecover = 45,
    PoisonRecover = 46,
    ExtremeAttack = 49,
    Luck = 50,
    PkValue = 51,
    Prestige = 52,
    AttackMode = 53,
    TeamSwitch = 54,             ///< above 0: team invitations are welcome
    FirstPackageSlotCount = 74,  ///< the sum of these is the size of the package
    LastPackageSlotCount = 78,
    WareHouseSize = 79,     ///< the open cells of the warehouse
    AdvWareHouseSize = 80,  ///< and of the advanced warehouse
    BonusPercent1 = 109,
    BonusPercent2 = 110,
    AppearanceState = 180,  ///< carried from the appearance message
    Sex = 181,
    Head = 182,
    Hair = 183,
    HairColor = 184,
    TitleId = 187,
    VipLevel = 201,
    Camp = 209,
    Anger = 211,  ///< of a hero
    MaxAnger = 212,
};

/// The 64-bit attributes.
enum class RoleExtAttr : uint16_t {
    Exp = 0,
    Power = 1,
    Ingot = 1,
    BoundIngot = 2,
    WareHouseGold = 3,  ///< stored in the warehouse
    Gold = 4,
    BoundGold = 5,
};

enum RoleSex : int { kSexMan = 1, kSexWoman = 2 };
enum RoleJob : int { kJobWarrior = 1, kJobMage = 2, kJobTaoist = 3 };

// The identity, look and numbers of a role, as the handlers, the windows and the scripts share them. Texts are GBK.
#pragma once

#include "GameData/Roles/RoleAttr.h"

#include <array>
#include <cstddef>
#include <cstdint>

/// The hair colour of a record whose hair is a hat.
inline constexpr uint32_t kHatHairColor = 28;

struct SRoleProp {
    uint64_t roleId = 0;
    char name[192] = {};
    uint8_t dead = 0;  ///< 1: appears as a corpse
    uint16_t x = 0;    ///< the cell of its appearance; the role's track knows the present one
    uint16_t y = 0;
    uint8_t direction = 0;
    uint8_t spareByte = 0;
    uint16_t spareValue = 0;

    // Clothes, weapon, wing, shield and hair arrive as item ids; ConvertPropertyByDB makes avatar parts of them.
    uint16_t clothesId = 0;
    uint16_t weaponId = 0;
    uint16_t weaponManId = 0;
    uint16_t weaponWomenId = 0;
    uint16_t weaponItemId = 0;
    uint16_t wingId = 0;
    uint16_t mountId = 0;
    uint16_t mountShadowId = 0;
    uint16_t mountItemId = 0;
    uint16_t shadowId = 0;
    uint16_t weaponLevel = 0;
    uint16_t extraValue1 = 0;
    uint16_t extraValue2 = 0;
    uint16_t magicWeaponId = 0;
    uint16_t shieldId = 0;
    uint32_t hairColor = 0;
    uint32_t hairId = 0;
    uint32_t bareHairId = 0;  ///< of a record whose hair is a hat: the hair beneath it, shown while hats are hidden
    uint32_t headImage = 0;
    uint32_t appearLevel = 0;  ///< the level in the appearance message; RoleAttr::Level follows later changes
    uint8_t sharedWeapon = 0;  ///< a woman's weapon has the man's look
    uint8_t useXPAction = 0;
    uint8_t weaponSize = 0;

    char familyName[96] = {};
    char castleName[384] = {};
    char familyTitle[96] = {};
    char alias[96] = {};
    char masterName[48] = {};
    char loverName[48] = {};
    int32_t loverRelation = 0;
    int32_t glory = 0;

    std::array<int32_t, kRoleAttrCount> attributes{};
    std::array<uint64_t, kRoleExtAttrCount> extAttributes{};

    int32_t& operator[](RoleAttr id) { return attributes[static_cast<size_t>(id)]; }
    int32_t operator[](RoleAttr id) const { return attributes[static_cast<size_t>(id)]; }
    uint64_t& operator[](RoleExtAttr id) { return extAttributes[static_cast<size_t>(id)]; }
    uint64_t operator[](RoleExtAttr id) const { return extAttributes[static_cast<size_t>(id)]; }
};

// Attributes, switches, titles and fashion, and looking at other players.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "Network/Protocol/Records/RoleRecords.h"

namespace Proto {

/// Attribute values of a role, as two parallel lists.
struct RoleAttrNtf : Message {
    uint64_t roleId;
    uint16_t attrCount;
    RawArray<uint16_t, 100> attrIds;
    RawArray<uint32_t, 100> attrValues;

    bool Fields(auto& wire)
    {
        return wire(roleId, attrCount, Counted(attrIds, attrCount), Counted(attrValues, attrCount));
    }
};

/// 64-bit attribute values of a role, as two parallel lists.
struct RoleAttrExtNtf : Message {
    uint64_t roleId;
    uint16_t attrCount;
    RawArray<uint16_t, 20> attrIds;
    RawArray<int64_t, 20> attrValues;

    bool Fields(auto& wire)
    {
        return wire(roleId, attrCount, Counted(attrIds, attrCount), Counted(attrValues, attrCount));
    }
};

/// One of our 64-bit attributes has gone up or down.
struct RoleAttrExtRefNtf : Message {
    uint16_t attrId;
    int64_t delta;

    bool Fields(auto& wire) { return wire(attrId, delta); }
};

/// A role's level has changed.
struct LevelUpNtf : Message {
    uint64_t roleId;
    int32_t level;

    bool Fields(auto& wire) { return wire(roleId, level); }
};

/// Spends attribute points, each number cut to 8 bits. Always followed by RoleAddPointEx.
struct RoleAddPoint : Message {
    uint8_t points1, points2, points3, points4, points5, points6, points7;

    bool Fields(auto& wire) { return wire(points1, points2, points3, points4, points5, points6, points7); }
};

/// The numbers of RoleAddPoint in full.
struct RoleAddPointEx : Message {
    int32_t points1, points2, points3, points4, points5, points6, points7;

    bool Fields(auto& wire) { return wire(points1, points2, points3, points4, points5, points6, points7); }
};

/// Sets one of the player's switches.
struct PlayerSwitch : Message {
    uint8_t switchType;  // 1 team status
    uint8_t switchValue;

    bool Fields(auto& wire) { return wire(switchType, switchValue); }
};

/// Changes whom the player may attack.
struct AtkModeReq : Message {
    uint8_t attackMode;

    bool Fields(auto& wire) { return wire(attackMode); }
};

/// Asks for a player's equipment by name.
struct PlayerQuery : Message {
    Text<128> playerName;

    bool Fields(auto& wire) { return wire(playerName); }
};

/// Asks for a player's equipment by guid.
struct PlayerQueryEx : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// Answers either query.
struct PlayerQueryNtf : Message {
    uint64_t roleId;
    Text<128> name;
    uint8_t avatarParam1;  // gender
    uint8_t avatarParam2;  // job
    uint32_t level;
    Text<32> familyName;
    Text<32> familyTitle;
    Text<64> param1;
    uint16_t equipCount;
    Array<ITEM_INFO, 45> equips;

    bool Fields(auto& wire)
    {
        return wire(roleId, name, avatarParam1, avatarParam2, level, familyName, familyTitle, param1, equipCount,
                    Counted(equips, equipCount));
    }
};

/// Chooses the title shown overhead.
struct TitleApply : Message {
    uint16_t titleId;  // 0 hides it

    bool Fields(auto& wire) { return wire(titleId); }
};

/// Titles gained.
struct TitleAddAck : Message {
    int32_t titleCount;
    Array<TITLE_INFO, 100> titles;

    bool Fields(auto& wire) { return wire(titleCount, Counted(titles, titleCount)); }
};

/// A title is lost.
struct TitleRemove : Message {
    uint16_t titleId;

    bool Fields(auto& wire) { return wire(titleId); }
};

/// A title is lost; handled as TitleRemove.
struct TitleRemoveAck : Message {
    uint16_t titleId;

    bool Fields(auto& wire) { return wire(titleId); }
};

/// Shows or hides the fashion clothes.
struct FashionReq : Message {
    uint8_t show;

    bool Fields(auto& wire) { return wire(show); }
};

/// Whether the fashion clothes are shown.
struct FashionNtf : Message {
    uint8_t show;

    bool Fields(auto& wire) { return wire(show); }
};

/// Shows or hides the fashion weapon.
struct FashionWeaponReq : Message {
    uint8_t show;

    bool Fields(auto& wire) { return wire(show); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Whether the fashion weapon is shown.
struct FashionWeaponNtf : Message {
    uint8_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Asks for a title.
struct TitleAdd : Message {
    uint16_t titleId;

    bool Fields(auto& wire) { return wire(titleId); }
};

/// PlayerQuery, passed between servers.
struct PlayerQueryBrd : Message {
    Text<32> param1;
    uint32_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// PlayerQueryEx, passed between servers.
struct PlayerQueryBrdEx : Message {
    uint64_t param1;
    uint32_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Asks for a range of a player's item slots.
struct PlayerSiteSeg : Message {
    uint64_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// PlayerSiteSeg, passed between servers.
struct PlayerSiteSegBrd : Message {
    uint64_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Answers PlayerSiteSeg.
struct PlayerSiteSegNtf : Message {
    uint64_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Raises the inner force.
struct InnerForceLevelUpReq : Message {
    uint8_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Answers InnerForceLevelUpReq.
struct InnerForceLevelUpAck : Message {
    int32_t param1;
    Text<256> param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

}  // namespace Proto

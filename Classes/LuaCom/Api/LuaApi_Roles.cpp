// What scripts read of the local player, the roles around it and its team, for `UI` and `CL`.
#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/LuaCom/FieldGetters.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/RoleConfig.h"
#include "Network/Protocol/Records/SocialRecords.h"

namespace {

using namespace FieldGetters;
using Proto::TEAM_MEMBER;

enum PlayerStatus : int { kLoggedOut, kLoggedIn, kAlive, kDead };

GameSence& Scene()
{
    return *GameSence::GetInstance();
}

template <RoleAttr kAttribute>
CLuaValue Attribute(const SRoleProp& prop)
{
    return prop[kAttribute];
}

constexpr int kCellXIndex = 5;
constexpr int kCellYIndex = 6;
constexpr Getter<SRoleProp> kRoleFields[] = {
    Stored<&SRoleProp::roleId>,            // 0
    Stored<&SRoleProp::name>,              // 1
    Attribute<RoleAttr::Sex>,              // 2
    Attribute<RoleAttr::Job>,              // 3
    Stored<&SRoleProp::dead>,              // 4
    Stored<&SRoleProp::x>,                 // 5
    Stored<&SRoleProp::y>,                 // 6
    Stored<&SRoleProp::direction>,         // 7
    Stored<&SRoleProp::spareByte>,         // 8
    Stored<&SRoleProp::spareValue>,        // 9
    Stored<&SRoleProp::clothesId>,         // 10
    Stored<&SRoleProp::weaponId>,          // 11
    Stored<&SRoleProp::weaponItemId>,      // 12
    Stored<&SRoleProp::wingId>,            // 13
    Stored<&SRoleProp::mountId>,           // 14
    Stored<&SRoleProp::hairColor>,         // 15
    Stored<&SRoleProp::hairId>,            // 16
    Stored<&SRoleProp::headImage>,         // 17
    As<int32_t, &SRoleProp::appearLevel>,  // 18
    Stored<&SRoleProp::familyName>,        // 19
    Stored<&SRoleProp::familyTitle>,       // 20
    Stored<&SRoleProp::alias>,             // 21
};

/// The local player's own getter answers these from the attributes, which follow every change.
constexpr int kFirstOwnIndex = 15;
constexpr Getter<SRoleProp> kOwnFields[] = {
    Attribute<RoleAttr::HairColor>,  // 15
    Attribute<RoleAttr::Hair>,       // 16
    Attribute<RoleAttr::Head>,       // 17
    Attribute<RoleAttr::Level>,      // 18
};

constexpr Getter<TEAM_MEMBER> kMemberFields[] = {
    Stored<&TEAM_MEMBER::roleName>,  // 0
    Stored<&TEAM_MEMBER::param1>,    // 1 portrait
    Flag<&TEAM_MEMBER::param2>,      // 2 online
    Stored<&TEAM_MEMBER::param3>,    // 3 level
    Stored<&TEAM_MEMBER::param4>,    // 4 job
    Stored<&TEAM_MEMBER::param5>,    // 5 gender
    Stored<&TEAM_MEMBER::param6>,    // 6
    Stored<&TEAM_MEMBER::text1>,     // 7 map name
};

constexpr Getter<SRoleProp> kSelfAsMemberFields[] = {
    Stored<&SRoleProp::name>,
    Attribute<RoleAttr::Head>,
    [](const SRoleProp&) { return CLuaValue(true); },
    Attribute<RoleAttr::Level>,
    Attribute<RoleAttr::Job>,
    Attribute<RoleAttr::Sex>,
    [](const SRoleProp&) { return CLuaValue(Scene().GetMapKeyName()); },
    [](const SRoleProp&) { return CLuaValue(Scene().GetMapName()); },
};

// Each accepts a null role.

bool PublishField(RoleCL* role, int index)
{
    if (!role)
        return false;
    SRoleProp& prop = role->GetRoleProperty();
    if (index == kCellXIndex || index == kCellYIndex) {
        prop.x = static_cast<uint16_t>(role->GetCurPosition().x);
        prop.y = static_cast<uint16_t>(role->GetCurPosition().y);
    }
    return Publish(Read(kRoleFields, &prop, index));
}

bool PublishOwnField(RoleCL* role, int index)
{
    if (role && index >= kFirstOwnIndex && Publish(Read(kOwnFields, &role->GetRoleProperty(), index - kFirstOwnIndex)))
        return true;
    return PublishField(role, index);
}

bool PublishAttribute(RoleCL* role, int index)
{
    return role && index >= 0 && index < kRoleAttrCount &&
           SetLuaRet(role->GetRoleProperty()[static_cast<RoleAttr>(index)]);
}

bool PublishExtAttribute(RoleCL* role, int index)
{
    return role && index >= 0 && index < kRoleExtAttrCount &&
           SetLuaRet(static_cast<int64_t>(role->GetRoleProperty()[static_cast<RoleExtAttr>(index)]));
}

template <bool (*kPublish)(RoleCL*, int)>
bool OfSelf(int index)
{
    return kPublish(Scene().GetSelfRole(), index);
}

template <bool (*kPublish)(RoleCL*, int)>
bool OfRole(uint64_t guid, int index)
{
    return kPublish(Scene().GetRoleByID(guid).get(), index);
}

bool GetTeamPropByPlayerGUID(uint64_t guid, int index)
{
    const TeamMemberInfo* info = CTeamDataMgr::GetInstance()->GetMemberInfo(guid);
    const TEAM_MEMBER* member = info ? &info->member : nullptr;
    return Publish(Read(kMemberFields, member, index));
}

bool GetTeamPropByPlayerGUIDAll(uint64_t guid, int index)
{
    if (const CPlayer* self = Scene().GetSelfRole(); self && self->GetID() == guid)
        return Publish(Read(kSelfAsMemberFields, &self->GetRoleProperty(), index));
    return GetTeamPropByPlayerGUID(guid, index);
}

bool Lua_GetCurHeroGUID()
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    return player && SetLuaRet(player->GetCurHeroGUID());
}

bool Lua_GetPlayerSelfSkillList()
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    if (!player)
        return false;
    CLuaValue proficiencies = CLuaValue::EmptyTable();
    for (const PlayerSkillInfo& skill : player->GetPlayerSkillList())
        proficiencies[skill.skillId] = skill.proficiency;
    return SetLuaRet(proficiencies);
}

bool Lua_GetPlayerStatus()
{
    const GameStatus& status = *GameStatus::GetInstance();
    if (!status.m_inGame)
        return SetLuaRet(status.m_loggedIn ? kLoggedIn : kLoggedOut);
    const CPlayer* player = Scene().GetSelfRole();
    return player && SetLuaRet(player->IsAlive() ? kAlive : kDead);
}

bool Lua_GetNetDelayTick()
{
    if (const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf())
        SetLuaRet(player->GetMoveNetDelayTick());
    return true;
}

bool Lua_InStallRegion(std::string_view mapKey, int x, int y)
{
    return SetLuaRet(Scene().InStallRegion(StringHelper::convertUTF8ToGBK(mapKey, true), x, y));
}

/// In the player's view or, failing that, in the hero's.
RoleCL* FindInEitherView(uint64_t guid)
{
    enum Kind : uint64_t { kPlayer = 0, kMonster = 2, kNpc = 3 };
    const uint64_t kind = guid >> 60;
    if (guid == 0)
        return nullptr;
    if (kind == kPlayer && guid == Scene().GetPlayerSelfID())
        return Scene().GetSelfRole();
    for (const bool heroView : {false, true}) {
        RoleCL* role = nullptr;
        if (kind == kPlayer)
            role = Scene().GetOtherPlayer(guid, heroView).get();
        else if (kind == kMonster)
            role = Scene().GetMonster(guid, heroView).get();
        else if (kind == kNpc)
            role = Scene().GetNPC(guid, heroView).get();
        if (role)
            return role;
    }
    return nullptr;
}

bool Lua_RoleSetDrawAvatar(uint64_t guid, bool draw)
{
    const RoleCL* role = FindInEitherView(guid);
    if (role)
        role->GetAvatar()->SetDrawAvatar(draw);
    return role != nullptr;
}

bool GetPlayerCustomData(std::string_view key)
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    int32_t value = 0;
    return player && player->GetSelfCustomData().GetINTData(StringHelper::convertUTF8ToGBK(key, true), value) &&
           SetLuaRet(value);
}

int GetPlayerCustomIntData(uint64_t guid, const std::string& key)
{
    const RDSmartPtr<CPlayer> player = SmartCast<CPlayer>(Scene().GetRoleByID(guid));
    return player ? player->GetIntCustomData(key) : 0;
}

std::string GetPlayerCustomStringData(uint64_t guid, const std::string& key)
{
    const RDSmartPtr<CPlayer> player = SmartCast<CPlayer>(Scene().GetRoleByID(guid));
    return player ? StringHelper::convertGBKToUTF8(player->GetStringCustomData(key), true) : std::string();
}

bool GetSelfUpgradeExp()
{
    const CPlayer* player = Scene().GetSelfRole();
    const DATA::RoleConfig* roles = DBManager::GetInstance()->GetRoleConfig();
    if (!player || !roles)
        return false;
    const SRoleProp& prop = player->GetRoleProperty();
    const DATA::Role* row =
        roles->Get(static_cast<uint32_t>(prop[RoleAttr::Level]), static_cast<uint8_t>(prop[RoleAttr::Job]));
    return row && SetLuaRet(row->upgradeExp);
}

/// Every code of the two groups is accepted, but only one has a value.
bool GetBasicSetting(int code)
{
    constexpr int kCodesPerGroup = 1000;
    constexpr int kBasicGroup = 1;
    constexpr int kProtectGroup = 2;
    constexpr int kUseHpRate = 2001;

    if (code == kUseHpRate) {
        if (const GameProtectSettingData* protect = GameSettingParse::GetInstance()->GetGameProtectSettingData())
            SetLuaRet(protect->m_UseHPRate);
    }
    const int group = code / kCodesPerGroup;
    return group == kBasicGroup || group == kProtectGroup;
}

}  // namespace

LUA_TOPIC(LuaApi_Roles)
{
    ui.Def("Lua_GetPlayerSelfPropBase", OfSelf<PublishOwnField>);
    ui.Def("Lua_GetPlayerPropBase", OfRole<PublishField>);
    ui.Def("Lua_GetPlayerSelfProperty32", OfSelf<PublishAttribute>);
    ui.Def("Lua_GetPlayerProperty32", OfRole<PublishAttribute>);
    ui.Def("Lua_GetPlayerSelfProperty64", OfSelf<PublishExtAttribute>);
    ui.Def("Lua_GetPlayerProperty64", OfRole<PublishExtAttribute>);
    ui.Def("Lua_GetTeamPropByPlayerGUID", GetTeamPropByPlayerGUID);

    LUA_BIND(ui, Lua_GetCurHeroGUID);
    LUA_BIND(ui, Lua_GetPlayerSelfSkillList);
    LUA_BIND(ui, Lua_GetPlayerStatus);
    LUA_BIND(ui, Lua_GetNetDelayTick);
    LUA_BIND(ui, Lua_InStallRegion);
    LUA_BIND(ui, Lua_RoleSetDrawAvatar);

    cl.Def("GetPlayerSelfPropBase", OfSelf<PublishOwnField>);
    cl.Def("GetPlayerPropBase", OfRole<PublishField>);
    cl.Def("GetPlayerSelfProperty32", OfSelf<PublishAttribute>);
    cl.Def("GetPlayerProperty32", OfRole<PublishAttribute>);
    cl.Def("GetPlayerSelfProperty64", OfSelf<PublishExtAttribute>);
    cl.Def("GetPlayerProperty64", OfRole<PublishExtAttribute>);
    LUA_BIND(cl, GetTeamPropByPlayerGUID);

    LUA_BIND(cl, GetTeamPropByPlayerGUIDAll);
    LUA_BIND(cl, GetPlayerCustomData);
    LUA_BIND(cl, GetPlayerCustomIntData);
    LUA_BIND(cl, GetPlayerCustomStringData);
    LUA_BIND(cl, GetSelfUpgradeExp);
    LUA_BIND(cl, GetBasicSetting);
}

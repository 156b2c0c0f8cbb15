// What the server tells about other players, their families and teams, and about servants.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"

namespace {

void SetFamily(CPlayer& player, const Proto::PlayerFamilyChangeNtf& message)
{
    player.SetFamilyName(message.familyName);
    player.SetCastleName(message.castleName);
}

void ChangeOwnFamily(CPlayer& self, const Proto::PlayerFamilyChangeNtf& message)
{
    SetFamily(self, message);
    OnGameLuaEvent(message.castleName.empty() ? LuaEvent::CastleNotOwned : LuaEvent::CastleOwned);
    if (!message.familyName.empty()) {
        OnGameLuaEvent(LuaEvent::FamilyJoined);
        // TODO(CFamilyDataMgr): while its family id is 0, ClearFamilyData(false) and InitFamilyData.
        return;
    }
    // TODO(CFamilyDataMgr): the tag is FamilyDismiss when GetSelfTitleID is 1; then ClearFamilyData(false).
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::FamilyQuit);
    self.SetFamilyTitle({});
    OnGameLuaEvent(LuaEvent::FamilyLeft);
}

/// Scripts know these places from the members of their own team.
CLuaValue DescribeTeam(const Proto::TEAM_MEMBER& leader)
{
    enum Place { kName = 2, kLevel = 5, kJob = 6, kGender = 7 };
    CLuaValue team = CLuaValue::EmptyTable();
    team[kName] = leader.roleName;
    team[kLevel] = leader.param3;
    team[kJob] = leader.param4;
    team[kGender] = leader.param5;
    return team;
}

}  // namespace

void NetDataGS::OnRecv_PlayerQueryNtf(Proto::PlayerQueryNtf& message)
{
    CPlayer* self = GameSence::GetInstance()->GetSelfRole();
    if (self && self->GetID() == message.roleId && GUIFormManager::GetInstance()->Find("RoleGUI")) {
        self->SetFamilyTitle(message.familyTitle);
        // TODO(RoleEquiment): UpdataRoleProperty, when RoleGUI has that page.
    }
    // TODO(OtherRoleEquiment): for anyone but the local player, show it at z 50, SetPlayerInfo and SetEquiement; after
    // the event, and unless it is the own hero, UpdataAvatarContainer.
    // The two avatar parameters are the job and the gender.
    OnGameLuaEvent(LuaEvent::PlayerInspected, message.avatarParam1, StringHelper::convertGBKToUTF8(message.name),
                   message.level, message.avatarParam2, StringHelper::convertGBKToUTF8(message.familyName));
}

void NetDataGS::OnRecv_PlayerFamilyChangeNtf(Proto::PlayerFamilyChangeNtf& message)
{
    if (GetObjectKind(message.roleId) != ObjectKind::Player || IsHeroGUID(message.roleId))
        return;
    const GameSence& scene = *GameSence::GetInstance();
    // Held, since the scripts may leave the world.
    if (const RDSmartPtr<CPlayer> self = scene.GetSelfRole(); self && self->GetID() == message.roleId)
        ChangeOwnFamily(*self, message);
    else if (const RDSmartPtr<CPlayer> other = scene.GetOtherPlayer(message.roleId))
        SetFamily(*other, message);
}

void NetDataGS::OnRecv_TeamMemberNtf(Proto::TeamMemberNtf& message)
{
    CTeamDataMgr::GetInstance()->OnRecv_TeamMemberNtf(message);
}

void NetDataGS::OnRecv_GetAroundTeamAck(Proto::GetAroundTeamAck& message)
{
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::NearbyTeams,
                                            LuaListOf(message.teams.View(message.teamCount), DescribeTeam));
}

void NetDataGS::OnRecv_BeServantNtf(Proto::BeServantNtf& message)
{
    if (!CNetMgr::GetInstance()->IsHeroPackage())
        GameSence::GetInstance()->OnMonsterServant(message.objectId, message.masterName.Str(), message.servantType);
}

// What the server tells about other players, their families and teams, and about servants.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Activity/QuestionWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/Windows/Item/RoleEquiment.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"

namespace {

// Carries what the server tells about players, families, teams and servants to the scene, the data
// managers, the windows and the scripts. An inspection answer refreshes the own panel or opens a
// view of the other player. A family change only renames another player, while for the own role it
// also decides whether a family was joined, left or ended. Scripts run in the middle of some
// handlers and may close windows or leave the world, so pointers are held or fetched again around
// those calls.
constexpr int kEquipmentViewZOrder = 50;

// The only step another player needs. An empty name takes the old one away, so leaving a family
// needs no separate case.
void SetFamily(CPlayer& player, const Proto::PlayerFamilyChangeNtf& message)
{
    player.SetFamilyName(message.familyName);
    player.SetCastleName(message.castleName);
}

// Sets the names first, so the role already carries them when the scripts run. The castle event is
// raised on each such notice, whether or not the castle has changed.
void ChangeOwnFamily(CPlayer& self, const Proto::PlayerFamilyChangeNtf& message)
{
    CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    SetFamily(self, message);
    OnGameLuaEvent(message.castleName.empty() ? LuaEvent::CastleNotOwned : LuaEvent::CastleOwned);
    if (!message.familyName.empty()) {
        OnGameLuaEvent(LuaEvent::FamilyJoined);
        // With an id already known, as when just the castle changes, the family's data is kept.
        // Only an id of 0 has it cleared and set up anew.
        if (families.GetFamilyID() == 0) {
            families.ClearFamilyData(false);
            families.InitFamilyData();
        }
        return;
    }
    // The leader's family has ended; anybody else has left it.
    CLuaScriptCallBack::GetInstance()->Call(families.GetSelfTitleID() == CFamilyDataMgr::kLeaderTitle
                                                ? LuaScriptCallbackTag::FamilyDismiss
                                                : LuaScriptCallbackTag::FamilyQuit);
    // Has to stay behind the callback, which still needs the own title from the family data to
    // tell the leader from the others.
    families.ClearFamilyData(false);
    self.SetFamilyTitle({});
    // Raised last, when neither the role nor the data manager holds the old family any more.
    OnGameLuaEvent(LuaEvent::FamilyLeft);
}

/// Scripts know these places from the members of their own team.
CLuaValue DescribeTeam(const Proto::TEAM_MEMBER& leader)
{
    // The numbers are the table's keys. Name goes to 2 and level to 5, while 1, 3 and 4 are left
    // unset because this answer is not used to fill them.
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
    const GameSence& scene = *GameSence::GetInstance();
    CPlayer* self = scene.GetSelfRole();
    // Without an own role in the scene this is false, and the answer is shown as another player's.
    const bool own = self && self->GetID() == message.roleId;
    // With the panel closed, an answer about oneself leaves even the role's title alone, and only
    // the event goes out.
    if (const RoleGUI* panel = GetWnd<RoleGUI>(); own && panel) {
        self->SetFamilyTitle(message.familyTitle);
        if (RoleEquiment* equipment = panel->GetRoleEquiment())
            equipment->UpdataRoleProperty();
    }
    // Stays null for the own role. The pointer is good only until the event below, after which the
    // window is looked up again.
    OtherRoleEquiment* view = own ? nullptr : ShowWnd<OtherRoleEquiment>(kEquipmentViewZOrder);
    if (view) {
        view->SetPlayerInfo(message.roleId, message.name.Str(), static_cast<int>(message.level),
                            message.familyName.Str(), message.familyTitle.Str(), message.avatarParam1,
                            message.avatarParam2);
        view->SetEquiement(message.equips.View(message.equipCount));
    }
    // The two avatar parameters are the job and the gender.
    OnGameLuaEvent(LuaEvent::PlayerInspected, message.avatarParam1, StringHelper::convertGBKToUTF8(message.name, true),
                   message.level, message.avatarParam2, StringHelper::convertGBKToUTF8(message.familyName, true));
    // The event's script may have closed it.
    if (view = GetWnd<OtherRoleEquiment>(); view && message.roleId != scene.GetPlayerHeroGUID())
        view->UpdataAvatarContainer();
}

void NetDataGS::OnRecv_PlayerFamilyChangeNtf(Proto::PlayerFamilyChangeNtf& message)
{
    // Heroes are turned away by a test of their own, besides the one for the kind of object.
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
    // One entry for each team, built from the single member record the answer has for it. The call
    // is made without teams too.
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::NearbyTeams,
                                            LuaListOf(message.teams.View(message.teamCount), DescribeTeam));
}

void NetDataGS::OnRecv_CaptchaReq(Proto::CaptchaReq& message)
{
    // If the window cannot be shown, the request is dropped and nothing is sent back from here.
    QuestionWnd* window = ShowWnd<QuestionWnd>();
    if (!window)
        return;
    // The size is taken from this view and not from imageLength, so that length and pointer
    // describe the same bytes. They still lie in the message, as no copy is made here.
    const std::string_view picture = message.image.Chars(message.imageLength);
    window->SetDrawBitImageInfo(message.imageParam, static_cast<int>(picture.size()),
                                reinterpret_cast<const unsigned char*>(picture.data()), message.timeLimit);
}

void NetDataGS::OnRecv_BeServantNtf(Proto::BeServantNtf& message)
{
    // Packages meant for the hero are left out, so the scene is changed only by those for the
    // player.
    if (!CNetMgr::GetInstance()->IsHeroPackage())
        GameSence::GetInstance()->OnMonsterServant(message.objectId, message.masterName.Str(), message.servantType);
}

void NetDataGS::OnRecv_FamilyAllyTableNtf(Proto::FamilyAllyTableNtf& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyAllyTableNtf(message);
}

void NetDataGS::OnRecv_CastleNtf(Proto::CastleNtf& message)
{
    // The chat store takes no line of the sieges.
    CFamilyDataMgr::GetInstance()->OnRecv_CastleWarNtf(message);
}

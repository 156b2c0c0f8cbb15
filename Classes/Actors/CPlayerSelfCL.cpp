// The local player's frame, its coming and going, its mount and its hero.
#include "Classes/Actors/CPlayerSelfCL.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/CAnnPlayDataMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Trade/GameStallLog.h"
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/HeroMessages.h"

namespace {

constexpr std::string_view kSummonHeroForm = "召唤英雄";

}  // namespace

void CPlayerSelfCL::SendPkg(const Proto::Message& message)
{
    CNetMgr::GetInstance()->SendPkg(message);
}

// The frame waits for both the role and the terrain. The base runs first: it sends the request
// that is due and lets a free role act through Act, and the journey, protection and path window
// are looked after when that is done.
void CPlayerSelfCL::OnUpdate()
{
    if (!IsInWorld() || !GameSence::GetInstance()->GetTerrain())
        return;
    CPlayerSelf::OnUpdate();
    DropInterruptedJourney();
    RunProtection();
    UpdateAutoPathWnd();
}

// The first link of the chain that acts ends it, so the role begins one thing at a time: the held
// finger, then the base's cast, walk, attack and follow, then an item to fetch, then other work.
// Auto play gets its turn only when none of them had anything to do.
bool CPlayerSelfCL::Act()
{
    // A cast that was asked for comes before the next step under a held finger.
    const bool acted = (!HasCastOrder() && FollowTouch()) || CPlayerSelf::Act() || FetchWantedItem() || FindWork();
    if (acted)
        m_lastActTick = RDGetTickCount();
    else
        RunAutoPlay();
    return acted;
}

// The base names its own StopActing when the role appears, disappears or is placed by the server,
// so the automatic move, the wanted item and the found path outlive a change of map. Virtual
// calls, such as the one on death, end up here and clear these too.
void CPlayerSelfCL::StopActing()
{
    CPlayerSelf::StopActing();
    m_autoMove.reset();
    m_wantedItem = 0;
    AutoFindPathObject::GetInstance()->Clear();
}

void CPlayerSelfCL::OnPlayerAppear()
{
    CPlayerSelf::OnPlayerAppear();
    // Must be cleared by hand, as the base's arrival does not go through this class's StopActing.
    m_wantedItem = 0;
    m_holdTick.reset();
    m_lastActTick = RDGetTickCount();
    ClearSelctNpc();
    ReadOptions();
    // Loading again would undo what the scripts have set and not yet saved.
    if (!std::exchange(m_customDataLoaded, true))
        GetSelfCustomData().Load(std::to_string(GetID()));
    // Last, because the base's arrival wipes all walking orders and would take those of the
    // resumed journey with them.
    ContinueJourney();
}

// Read again at each appearance, so a changed script global takes effect on the next map. The
// values given here apply when the global is missing.
void CPlayerSelfCL::ReadOptions()
{
    CNetMgr::GetInstance()->SetReconnectPromptMode(LuaAux::GetLuaGlobal("ReconnetType", 0));
    AUTOUSESKILL_CLICKTICK = LuaAux::GetLuaGlobal("AutoUseSkillClickTick", 0);
    m_walkOnly = LuaAux::GetLuaGlobal("OnlyWalk", false);
    // The setting says "no shift key", hence the negation. Without settings the present choice
    // stays.
    if (const GameBasicSetting* settings = GameSettingParse::GetInstance()->GetGameBasicSetting())
        SetUseShiftKey(!settings->IsOn(GameBasicSetting::kNoShiftKey));
}

void CPlayerSelfCL::OnJumpMap()
{
    // This object is new, and the switch was sent to the last one.
    WarriorAutoSkill(GameStatus::GetInstance()->m_warriorAutoSkill);
}

void CPlayerSelfCL::OnReConnect()
{
    // Here the virtual StopActing is meant: unlike a change of map, a reconnection ends the
    // journey too. The requests go because their answers will not come over the new connection,
    // and the measured delay belonged to the old one.
    StopActing();
    DropRequests();
    ForgetMoveNetDelay();
    // Steps that were taken but not confirmed are undone by going back to the server's cell.
    if (IsInWorld())
        PlaceAt(GetServerPos());
}

void CPlayerSelfCL::OnQuiteGame()
{
    // The role is brought to rest before any data goes. OnPlayerDisAppear also takes it out of the
    // world, after which OnUpdate does nothing.
    SetAutoAttac(false);
    StopActing();
    ResetAutoQuestState();
    OnPlayerDisAppear();

    // These managers are shared instances that outlive the role; what is left in them would show
    // up for the next character.
    CChatDataMgr::GetInstance()->ClearData();
    CFamilyDataMgr::GetInstance()->ClearFamilyData(true);
    CFriendDataMgr::GetInstance()->ClearData();
    CMailDataMgr::GetInstance()->ClearData();
    CTeamDataMgr::GetInstance()->ClearTeam();
    QuestData::GetInstance()->ClearData();
    CAchieveDataMgr::GetInstance()->ClearData();
    CampaignDataMgr::GetInstance()->ClearCampaignData();
    CAnnPlayDataMgr::GetInstance()->ClearData();
    CRankDataMgr::GetInstance()->ClearData();
    GameItemData::GetInstance()->ResetData();
    GUIDataManager::GetInstance()->ResetData();
    GameStallLog::GetInstance()->ClearLog();
    ZCallBackMgr::s_instance.ClearAllCallBack();
}

void CPlayerSelfCL::OnRoleDie()
{
    // Auto attack, a held finger and the quest action would each set the role going again after a
    // revival. The base clears the remaining orders through the virtual StopActing.
    SetAutoAttac(false);
    OnBtnUp();
    m_questAction = {};
    CPlayerSelf::OnRoleDie();
}

bool CPlayerSelfCL::UseSkill(int skillId, bool automatic, RDSmartPtr<AttacAbleObject> target)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(skillId);
    // A joint hit is no cast order: it skips the base's queue and goes to the server as a request
    // of its own.
    if (!skill || skill->type != kSkillTypeJointHit)
        return CPlayerSelf::UseSkill(skillId, automatic, std::move(target));

    const auto role = SmartCast<RoleCL>(target);
    SendJoinHitReq(skillId, role ? role->GetID() : GameSence::GetInstance()->GetSelectObjGUID());
    // SendJoinHitReq sends nothing without a hero, so this tells whether the request went out.
    return GetCurHeroGUID() != 0;
}

void CPlayerSelfCL::SkillOnCD(int skillId)
{
    RestSkillCDTime(skillId);
    // The second value is the time already gone by, 0 for a cool-down that has just begun.
    GameDataObsever::GetInstance()->CDTimeNotify(skillId, 0);
}

void CPlayerSelfCL::InitSkillCD(int skillId, int timeLeft)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(skillId);
    if (!skill || timeLeft <= 0)
        return;
    m_cooldowns.SetTimeLeft(*skill, timeLeft);
    // The hero is an object of this class too, but only the local player's cool-downs are
    // announced. Of a cool-down of 10000 with 4000 left, 6000 is reported as gone; more time left
    // than the whole length counts as 0.
    if (IsPlayerSelf())
        GameDataObsever::GetInstance()->CDTimeNotify(skillId, std::max(0, GetClientSkillCD(*skill) - timeLeft));
}

void CPlayerSelfCL::RideHorse()
{
    // One call toggles: a rider gets down, anyone else mounts. The scripts hear of the wish even
    // if it is refused below.
    const bool ride = !IsRiding();
    OnGameLuaEvent(LuaEvent::RideRequested, static_cast<int>(ride));
    // Only mounting has conditions; getting down is always requested.
    if (ride && (!IsAlive() || GetInStallState()))
        return;
    if (!ride || CheckMount())
        SendRideReq(ride);
}

bool CPlayerSelfCL::CheckMount()
{
    constexpr int kMountSite = 16;  // also the sub-type of what belongs there
    constexpr int kTextNoMount = 52;
    constexpr int kTextNotAMount = 53;

    const ItemGUIData& slot = GUIDataManager::GetInstance()->GetRoleEquiment().at(kMountSite);
    if (!slot.HasData()) {
        Tell(kTextNoMount);
        return false;
    }
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(slot.m_nConfigID);
    if (!item || item->subType != kMountSite) {
        Tools::ShowDefaultMessageBox(Text(kTextNotAMount));
        return false;
    }
    return true;
}

// Only asks. Nothing about the riding state changes here.
void CPlayerSelfCL::SendRideReq(bool ride)
{
    auto request = MakeMessage<Proto::RideReq>();
    request.ride = ride;
    SendPkg(request);
}

void CPlayerSelfCL::AddBuffState(const RoleBuffState& buff)
{
    // Checked before the base takes the buff in, so IsRiding still tells the state without it.
    OnAddMessageBuffState(buff);
    CPlayerSelf::AddBuffState(buff);
}

void CPlayerSelfCL::OnAddMessageBuffState(const RoleBuffState& buff)
{
    const DATA::BuffConfig* buffs = DBManager::GetInstance()->GetBuffConfig();
    const DATA::Buff* record = buffs ? buffs->Get(buff.buffId) : nullptr;
    // Only a buff with a look of its own that is not allowed on a mount brings the rider down.
    if (IsRiding() && record && record->avatar != 0 && !record->onRidingCanUse)
        SendRideReq(false);
}

void CPlayerSelfCL::SummonHero()
{
    SendScriptForm(kSummonHeroForm);
}

void CPlayerSelfCL::ChangeHeroState()
{
    // Steps through the states and wraps from kHeroRest, or anything above it, to kHeroFollow.
    SetCurHeroState(m_heroState >= kHeroRest ? kHeroFollow : m_heroState + 1);
}

void CPlayerSelfCL::SetCurHeroState(int state)
{
    if (GetCurHeroGUID() == 0)
        return;
    // Noted before the server answers, so a second press moves on from the new state.
    // OnChangeHeroState later sets what the server decided.
    m_heroState = state;
    auto request = MakeMessage<Proto::DummyStateSwitchReq>();
    request.heroId = GetCurHeroGUID();
    request.heroState = static_cast<uint8_t>(state);
    // Guarding needs a place: the cell under the pointer, or the role's own cell when there is no
    // pointer.
    if (state == kHeroGuard) {
        const TerrainPoint cell = m_pointer ? GameSence::GetInstance()->ScreenToGrid(*m_pointer) : GetOwnCell();
        request.gridX = static_cast<uint16_t>(cell.x);
        request.gridY = static_cast<uint16_t>(cell.y);
    }
    SendPkg(request);
}

void CPlayerSelfCL::OnChangeHeroState(int state)
{
    m_heroState = state;
    // The hero keeps its own copy of the state, which has to follow the player's.
    if (CPlayerSelfCL* hero = GameSence::GetInstance()->GetPlayerHero().get())
        hero->m_heroState = state;
    OnGameLuaEvent(LuaEvent::HeroStateChanged, state);
}

void CPlayerSelfCL::SendJoinHitReq(int skillId, uint64_t targetId)
{
    if (GetCurHeroGUID() == 0)
        return;
    auto request = MakeMessage<Proto::JointHit>();
    request.skillId = static_cast<uint16_t>(skillId);
    request.heroId = GetCurHeroGUID();
    request.targetId = targetId;
    SendPkg(request);
}

int CPlayerSelfCL::GetPrestigeData() const
{
    // A script global picks the source: the role attribute when it is true or missing, otherwise
    // the separately kept m_prestige.
    return LuaAux::GetLuaGlobal("PrestigeDataType", true) ? GetRoleProperty()[RoleAttr::Prestige] : m_prestige;
}

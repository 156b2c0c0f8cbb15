// The commands to the local player and its hero, and the player's options.
#include "Classes/Windows/Common/GameWndLibAPI.h"

#include "Classes/Account/PlatformSDK.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/Downloads/DownManager.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/PKNotice.h"
#include "Classes/Windows/Hud/RockerWnd.h"
#include "Classes/Windows/Hud/RockerWnd2.h"
#include "Classes/Windows/Item/HeroEquiment.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kTextFaceTradePartner = 188;
// The answer of the Lua function that leaves the attack mode as it is.
constexpr int kNoAttackMode = -1;
constexpr int kPeaceMode = 0;

RDSmartPtr<CPlayerSelfCL> GetPlayer()
{
    return GameSence::GetInstance()->GetPlayerSelf();
}

/// The local player, but only while its hero is out.
RDSmartPtr<CPlayerSelfCL> GetHeroMaster()
{
    // A hero GUID of 0 means that no hero is out.
    const auto player = GetPlayer();
    return player && player->GetCurHeroGUID() != 0 ? player : nullptr;
}

/// Works through the queue until one request has shown its box; false when none did.
bool ShowNextRequest(const std::string& queue)
{
    ZCallBackMgr& requests = ZCallBackMgr::s_instance;
    while (requests.GetCallBackCount(queue) > 0) {
        // The request leaves the queue before it runs, so the loop ends even if none shows a box.
        // Of three requests where the first fails and the second shows, the third stays queued for
        // the next call.
        CallBackFunData request = requests.PopNextCallBack(queue);
        const bool shown = request.m_action && request.m_action(request.m_context);
        // The context is released whether or not the action succeeded, and only after the action
        // has used it.
        if (request.m_release && request.m_context)
            request.m_release(request.m_context, 0);
        if (shown)
            return true;
    }
    return false;
}

/// The player on the next cell, if the two look at each other.
RDSmartPtr<RoleCL> FindFacingPlayer(const CPlayer& player)
{
    const int direction = player.GetAvatar()->GetCurDir();
    const TerrainPoint cell = player.GetCurPosition();
    const TerrainPoint step = GameUtilty::kDirSteps[direction % GameUtilty::kDirCount];
    const RDSmartPtr<RoleCL> other = GameSence::GetInstance()->GetRoleOnGrid(cell.x + step.x, cell.y + step.y);
    // Half a turn further, wrapped to stay in range: if kDirCount were 8, direction 6 would give
    // (6 + 4) % 8 = 2.
    const int opposite = (direction + GameUtilty::kDirCount / 2) % GameUtilty::kDirCount;
    // Null when the cell is empty, when its role is not a player, or when that player looks any
    // other way.
    return other && other->GetType() == kRolePlayer && other->GetAvatar()->GetCurDir() == opposite ? other : nullptr;
}

// Empty while the main interface is not open. Null rockers are removed, so callers can use each
// entry without a test.
std::vector<RockerBase*> GetRockers()
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    if (!hud)
        return {};
    std::vector<RockerBase*> rockers{hud->GetRockerWnd(), hud->GetRockerWnd2()};
    std::erase(rockers, nullptr);
    return rockers;
}

// Without the main interface nothing changes here, not even the switch for two rockers.
void ApplyFixedRockers(GameBasicSetting& setting, bool on)
{
    if (!GetWnd<GameMainInterface>())
        return;
    for (RockerBase* rocker : GetRockers()) {
        rocker->SetRockerTypeFixed(on);
        if (!on)
            rocker->ShowTwoRocker(false);
    }
    // Two rockers go together with the fixed type: giving up the fixed type turns them off, just
    // as ApplyTwoRockers turns the fixed switch on.
    if (!on)
        setting.SetSwitch(GameBasicSetting::kTwoRockers, false);
}

void ApplyTwoRockers(GameBasicSetting& setting, bool on)
{
    if (on)
        setting.SetSwitch(GameBasicSetting::kFixedRocker, true);
    for (RockerBase* rocker : GetRockers())
        rocker->ShowTwoRocker(on);
    // Set when the option is turned off as well as when it is turned on.
    setting.m_SettedTwoRocker = true;
}

/// The figures of the open equipment pages follow the world's hats.
void ShowHatsOnFigures()
{
    // Windows that are not open are skipped.
    if (auto* role = GetWnd<RoleGUI>())
        role->UpdateDataTOGUI();
    if (auto* hero = GetWnd<HeroGUI>(); hero && hero->GetHeroEquiment())
        hero->GetHeroEquiment()->UpdateDataTOGUI();
    if (auto* other = GetWnd<OtherRoleEquiment>())
        other->RefreshFigure();
}

// Carries out the effect of a switch that BasicCheckChange has already stored. A bit without a
// case here has no immediate effect and is merely saved.
void ApplySwitch(GameBasicSetting& setting, int bit, bool on)
{
    switch (bit) {
    case GameBasicSetting::kNoShiftKey:
        // The switch is worded as a negative, so on means that the shift key is not used.
        if (const auto player = GetPlayer())
            player->SetUseShiftKey(!on);
        break;
    case GameBasicSetting::kFixedRocker:
        ApplyFixedRockers(setting, on);
        break;
    case GameBasicSetting::kAvatarDrawOption:
        // The scene has to change first, because the figures refreshed next follow it.
        GameSence::GetInstance()->SetHideHats(on);
        ShowHatsOnFigures();
        break;
    case GameBasicSetting::kTwoRockers:
        ApplyTwoRockers(setting, on);
        break;
    case GameBasicSetting::kMonsterHpText:
        GameSence::GetInstance()->SetShowMonsterHpText(on);
        break;
    case GameBasicSetting::kNineGridSkillBar:
        // Saves before the skill bar is made anew, ahead of the save that ends BasicCheckChange.
        GameSettingParse::GetInstance()->SaveGameBasicSetting();
        if (auto* hud = GetWnd<GameMainInterface>())
            hud->ReCreateSkillBar();
        break;
    case GameBasicSetting::kDownloadWithoutWifi:
        // Wi-Fi allows downloads whatever the switch says; without it, the switch decides. The
        // connection is read at the moment of the change.
        DownManager::ALLOW_DOWN = PlatformSDK::GetInstance()->isWifiConnected() || on;
        break;
    }
}

}  // namespace

void GameWndLibAPI::OnShowHide(bool ownGuild)
{
    GameSence& scene = *GameSence::GetInstance();
    if (ownGuild)
        scene.SetHideSelfGuildPlayer(!scene.GetHideSelfGuildPlayer());
    else
        scene.SetHideOtherPlayer(!scene.GetHideOtherPlayer());
}

void GameWndLibAPI::SetHideRoleFlag(int flags)
{
    GameSence::GetInstance()->SetHideRoleFlag(flags);
}

void GameWndLibAPI::OnRide()
{
    if (const auto player = GetPlayer())
        player->RideHorse();
}

void GameWndLibAPI::OnSummonHero()
{
    // One button serves both ways: a hero that is out is sent off, otherwise the player summons
    // it.
    if (const auto master = GetHeroMaster())
        Tools::HeroQuite(master->GetCurHeroGUID());
    else if (const auto player = GetPlayer())
        player->SummonHero();
}

void GameWndLibAPI::OnChangeHeroState()
{
    if (const auto player = GetPlayer())
        player->ChangeHeroState();
}

void GameWndLibAPI::OnSetHeroDefend()
{
    // Guard turns into attack, and any other state turns into guard.
    if (const auto master = GetHeroMaster())
        master->SetCurHeroState(master->GetCurHeroState() == kHeroGuard ? kHeroAttack : kHeroGuard);
}

void GameWndLibAPI::OnHeroLockTarget()
{
    const auto master = GetHeroMaster();
    const RDSmartPtr<RoleCL>& target = GameSence::GetInstance()->GetCurSelect();
    // A target with ID 0 is treated like no target, and nothing is sent.
    if (!master || !target || target->GetID() == 0)
        return;
    auto request = MakeMessage<Proto::HeroLockTargetCmd>();
    request.heroId = master->GetCurHeroGUID();
    request.targetId = target->GetID();
    master->SendPkg(request);
}

void GameWndLibAPI::OnHeroDoJoinHit()
{
    const auto player = GetPlayer();
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    if (!player || !hero)
        return;
    // The skill is looked up in the hero's list, but the player is the one who uses it. The first
    // joint hit found ends the search; skills without a table record are passed over.
    for (const PlayerSkillInfo& learnt : hero->GetPlayerSkillList()) {
        const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(learnt.skillId);
        if (skill && skill->type == kSkillTypeJointHit) {
            player->UseSkill(learnt.skillId);
            return;
        }
    }
}

void GameWndLibAPI::OnAttackMode()
{
    const auto player = GetPlayer();
    if (!player)
        return;
    const int current = player->GetRoleProperty()[RoleAttr::AttackMode];
    // The order of the modes is decided in Lua, which gets the current one and returns the next.
    const int next = CallLua<int>("GetNextAttacModeBtnText", current);
    if (next == kNoAttackMode)
        return;
    // Leaving peace lets other players fight back: the player is told so first, and may stay in peace, until the
    // warning has been read for good.
    if (current == kPeaceMode && next != kPeaceMode && !GameStatus::GetInstance()->m_pkNoticeDismissed) {
        // The notice gets the wanted mode and the mode stays unchanged here. Pressing again while
        // the notice is open adds no second one.
        if (!RDGetWndDeskTop()->FindChildM(PKNotice::kName))
            (new PKNotice(next))->AttachNode(MessageBoxCL::kZOrder);
        return;
    }
    Tools::ChangeAttacMode(next);
}

void GameWndLibAPI::OnSoundMute()
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    GameAudioSetting* audio = settings.GetGameAudioSetting();
    if (!audio)
        return;
    audio->m_bAllMute = !audio->m_bAllMute;
    // The sound manager is switched at once, and the same value is then saved so that both agree.
    CSoundManagerCL::GetInstance()->SetSndMgrMute(audio->m_bAllMute);
    settings.SaveGameAudioSetting();
}

void GameWndLibAPI::OnTradeBtn()
{
    const auto player = GetPlayer();
    // The queue is worked through first, even when there is no player; the player is needed only
    // for asking someone else.
    if (ShowNextRequest(CTradeP2PDataMgr::kRequestQueue) || !player)
        return;
    if (const RDSmartPtr<RoleCL> partner = FindFacingPlayer(*player)) {
        CTradeP2PDataMgr::GetInstance()->DoTradeP2PRequest(partner->GetID());
        return;
    }
    // Reached when no request showed a box and nobody stands face to face.
    MessageBoxCL::Show(Text(kTextFaceTradePartner))->SetIsESCClose(true);
}

void GameWndLibAPI::OnDealWithTeamInviteReq()
{
    // The result is not needed: with an empty queue nothing happens.
    ShowNextRequest(CTeamDataMgr::kInviteQueue);
}

void GameWndLibAPI::BasicCheckChange(int bit, bool on)
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    GameBasicSetting* setting = settings.GetGameBasicSetting();
    // The size of the settings array bounds the bit, so with n entries 0 to n - 1 pass and
    // anything else is ignored.
    if (!setting || bit < 0 || bit >= std::ssize(setting->m_BasicSettingData))
        return;
    // Stored before it is applied, since applying may save at once or change related switches. The
    // save at the end then takes in those changes too: turning two rockers on also stores the
    // fixed rocker.
    setting->SetSwitch(bit, on);
    ApplySwitch(*setting, bit, on);
    settings.SaveGameBasicSetting();
}

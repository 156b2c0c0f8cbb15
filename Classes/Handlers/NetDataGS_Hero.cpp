// The hero's life and state, and the local player's progress bar.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/ProgressBar.h"
#include "Classes/World/GameSence.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"

namespace {

// Keeps the hero, its HUD panel and its window data in step with the server, and runs the local
// player's progress bar. Creation and destruction both end by emptying the skill, package and
// equipment slots in GUIDataManager, so that nothing of an earlier hero stays in them. The
// progress handlers act only on messages whose roleId is the local player's.
void ClearHeroWindowData()
{
    GUIDataManager& slots = *GUIDataManager::GetInstance();
    for (ItemGUIData& slot : slots.GetHeroSkillData()) {
        slot.m_nKind = 0;
        slot.m_nConfigID = 0;
    }
    for (ItemGUIData& slot : slots.GetHeroPackageData())
        slot.ClearData();
    for (auto& [site, slot] : slots.GetHeroEquiment())
        slot.ClearData();
}

// False also while there is no local player, so callers need no check of their own.
bool IsPlayerSelf(uint64_t guid)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    return player && player->GetID() == guid;
}

}  // namespace

void NetDataGS::OnRecv_HeroCreateNtf(Proto::HeroCreateNtf& message)
{
    GameSence* scene = GameSence::GetInstance();
    const auto player = scene->GetPlayerSelf();
    if (!player)
        return;
    // A repeated notice for the current hero skips the setup and the Lua event, but still clears
    // the window data below.
    if (player->GetCurHeroGUID() != message.heroId) {
        // This comes first because the lines below use GetPlayerHero() at once.
        scene->CreateHero();
        player->SetCurHeroGUID(message.heroId);
        scene->GetPlayerHero()->LoadProtectSettingData();
        scene->GetPlayerHero()->SetID(message.heroId);
        if (auto* hud = GetWnd<GameMainInterface>())
            hud->UpdateHeroHeaderInfo();
        OnGameLuaEvent(LuaEvent::HeroCreated, message.heroId);
    }
    ClearHeroWindowData();
}

void NetDataGS::OnRecv_HeroDestroyNtf(Proto::HeroDestroyNtf& message)
{
    GameSence* scene = GameSence::GetInstance();
    // The hero's id may also be listed among the other players; that entry goes first.
    if (scene->GetOtherPlayer(message.heroId)) {
        scene->DelPlayerByID(message.heroId, false);
        if (auto* hud = GetWnd<GameMainInterface>())
            hud->UpdateHeroHeaderInfo();
    }
    // The scripts hear of it before DestroyHero runs.
    OnGameLuaEvent(LuaEvent::HeroDestroyed, message.heroId);
    scene->DestroyHero();
    // Only now is the hero gone, and its head panel closes.
    if (auto* hud = GetWnd<GameMainInterface>())
        hud->UpdateHeroHeaderInfo();
    ClearHeroWindowData();
}

void NetDataGS::OnRecv_DummyStateSwitchAck(Proto::DummyStateSwitchAck& message)
{
    // Any result but 0 leaves the hero's state as it was.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf(); player && message.result == 0)
        player->OnChangeHeroState(message.heroState);
}

void NetDataGS::OnRecv_ProgressStartNtf(Proto::ProgressStartNtf& message)
{
    if (!IsPlayerSelf(message.roleId))
        return;
    // An open bar is reused, so a new start while one is running does not open a second window.
    ProgressBar* bar = GetWnd<ProgressBar>();
    if (!bar)
        bar = ShowWnd<ProgressBar>();
    if (!bar)
        return;
    bar->StartProgess(message.duration);
    bar->SetProgegressText(message.text.Str());
}

void NetDataGS::OnRecv_ProgressCancelNtf(Proto::ProgressCancelNtf& message)
{
    if (IsPlayerSelf(message.roleId))
        CloseWnd<ProgressBar>();
}

/*
 * Binds the scene to the client's concrete classes. The static accessors hand out the GameSenceCL
 * singleton, so callers that know only GameSence still reach the overrides here. The typed getters
 * narrow the base's player pointers with SmartCast, and the overrides pass scene events on to the
 * windows.
 */
#include "Classes/World/GameSenceCL.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/GuideHelp.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"

GameSence* GameSence::GetInstance()
{
    return GameSenceCL::GetInstance();
}

GameSence* GameSence::PeekInstance()
{
    return GameSenceCL::PeekInstance();
}

RDSmartPtr<CPlayerSelfCL> GameSence::GetPlayerSelf() const
{
    return SmartCast<CPlayerSelfCL>(m_self);
}

RDSmartPtr<PlayerHeroCL> GameSence::GetPlayerHero() const
{
    return SmartCast<PlayerHeroCL>(m_hero);
}

uint64_t GameSence::GetPlayerHeroGUID() const
{
    // Asks the local player and not m_hero, so the answer does not depend on whether the hero
    // object has been made.
    const auto player = GetPlayerSelf();
    return player ? player->GetCurHeroGUID() : 0;
}

GameSenceCL::~GameSenceCL()
{
    // Roles leave the grid as they die, so they go while the scene is whole.
    ReleaseObjects();
}

void GameSenceCL::CreateHero()
{
    // The earlier hero goes through DestroyHero before m_hero is overwritten, so a second call
    // still leaves one held.
    DestroyHero();
    m_hero = MakeSmart<PlayerHeroCL>();
}

void GameSenceCL::OnTargetChosen(RoleCL& target)
{
    // The target's panel is opened only while the main interface exists.
    if (auto* panel = GetWnd<GameMainInterface>() ? ShowWnd<OtherRoleHeadInfo>() : nullptr)
        panel->SetRoleGUID(target.GetID());
}

void GameSenceCL::OnMonsterRemoveAfterDie(uint64_t guid)
{
    GuideHelp::OnMonsterDeadBodyRemove(guid);
}

void GameSenceCL::FlyItemToPlayer(const SenceItem& item)
{
    constexpr int kFlightMs = 300;
    if (GameMainBar* bar = GameMainInterface::FindMainBar())
        bar->FlySenceItemToPlayer(static_cast<uint32_t>(item.GetImageID()), item.GetCurPos(),
                                  GameStatus::GetInstance()->GetSceneScale(), kFlightMs);
}

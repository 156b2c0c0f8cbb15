#include "Classes/World/GameSenceCL.h"

#include "Classes/Actors/CPlayer.h"

GameSence* GameSence::GetInstance()
{
    return GameSenceCL::GetInstance();
}

GameSence* GameSence::PeekInstance()
{
    return GameSenceCL::PeekInstance();
}

// TODO(CPlayerSelfCL): define GameSence::GetPlayerSelf here, as SmartCast<CPlayerSelfCL>(m_self).
// TODO(PlayerHeroCL): define GameSence::GetPlayerHero here, as SmartCast<PlayerHeroCL>(m_hero).

uint64_t GameSence::GetPlayerHeroGUID() const
{
    // TODO(CPlayerSelf): give the local player's GetCurHeroGUID instead, 0 without a player.
    return m_hero ? m_hero->GetID() : 0;
}

GameSenceCL::~GameSenceCL()
{
    // Roles leave the grid as they die, so they go while the scene is whole.
    ReleaseObjects();
}

void GameSenceCL::CreateHero()
{
    DestroyHero();
    // TODO(PlayerHeroCL): m_hero = MakeSmart<PlayerHeroCL>().
}

void GameSenceCL::OnTargetChosen([[maybe_unused]] RoleCL& target)
{
    // TODO(GameMainInterface): show the target panel with the target's GUID (for a monster only while monster head
    // panels are on), as CPlayerSelfCL::DOSelectRole does.
}

void GameSenceCL::OnMonsterRemoveAfterDie([[maybe_unused]] uint64_t guid)
{
    // TODO(GuideHelp): OnMonsterDeadBodyRemove(guid).
}

void GameSenceCL::FlyItemToPlayer([[maybe_unused]] const SenceItem& item)
{
    // TODO(GameMainBar): FlySenceItemToPlayer(item.GetImageID(), item.GetCurPos(), the scene scale, 300 ms); see
    // MapPixelToScreen.
}

#include "Classes/World/GameSenceCL.h"

#include "Classes/Actors/PlayerHeroCL.h"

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
    DestroyHero();
    m_hero = MakeSmart<PlayerHeroCL>();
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

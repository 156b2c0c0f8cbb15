/*
 * Hands out the table singletons, one method for each table. DBManager keeps no copy of these
 * pointers: each call reads the singleton's current instance, so the result follows creation,
 * reload and destruction. The caller does not own the table and has to check for null before the
 * first load. These methods live apart from the loading code but, like it, need AllTables.h, since
 * DBManager.h only declares the table classes. Icons and prompts have no method here; their
 * records come from GetIconData and GetPromptData.
 */
#include "GameData/Tables/DBManager.h"

#include "GameData/Tables/AllTables.h"

// The region tables are recreated from XML at each load, so fetch the pointer again after a reload
// instead of keeping it.
DATA::SafeRegionConfig* DBManager::GetSafeRegionConfig() const
{
    return DATA::SafeRegionConfig::sm_poInstance;
}

DATA::StallRegionConfig* DBManager::GetStallRegionConfig() const
{
    return DATA::StallRegionConfig::sm_poInstance;
}

DATA::AthleticsRegionConfig* DBManager::GetAthleticsRegionConfig() const
{
    return DATA::AthleticsRegionConfig::sm_poInstance;
}

DATA::ReliveRegionConfig* DBManager::GetReliveRegionConfig() const
{
    return DATA::ReliveRegionConfig::sm_poInstance;
}

DATA::RedNameRegionConfig* DBManager::GetRedNameRegionConfig() const
{
    return DATA::RedNameRegionConfig::sm_poInstance;
}

DATA::ThroughRegionConfig* DBManager::GetThroughRegionConfig() const
{
    return DATA::ThroughRegionConfig::sm_poInstance;
}

DATA::BornRegionConfig* DBManager::GetBornRegionConfig() const
{
    return DATA::BornRegionConfig::sm_poInstance;
}

DATA::LoadingWordsConfig* DBManager::GetLoadingWordsConfig() const
{
    return DATA::LoadingWordsConfig::sm_poInstance;
}

DATA::JumpConfig* DBManager::GetJumpConfig() const
{
    return DATA::JumpConfig::sm_poInstance;
}

DATA::MonsInfoConfig* DBManager::GetMonsInfoConfig() const
{
    return DATA::MonsInfoConfig::sm_poInstance;
}

DATA::NpcGenConfig* DBManager::GetNpcGenConfig() const
{
    return DATA::NpcGenConfig::sm_poInstance;
}

// Not null once PrepareSuitData has run, even if no items were loaded, because that method creates
// the table when it is missing.
DATA::ItemConfig* DBManager::GetItemConfig() const
{
    return DATA::ItemConfig::sm_poInstance;
}

DATA::MonsterConfig* DBManager::GetMonsterConfig() const
{
    return DATA::MonsterConfig::sm_poInstance;
}

DATA::NpcConfig* DBManager::GetNPCConfig() const
{
    return DATA::NpcConfig::sm_poInstance;
}

DATA::SkillConfig* DBManager::GetSkillConfig() const
{
    return DATA::SkillConfig::sm_poInstance;
}

DATA::AttConfig* DBManager::GetAttConfig() const
{
    return DATA::AttConfig::sm_poInstance;
}

DATA::BuffConfig* DBManager::GetBuffConfig() const
{
    return DATA::BuffConfig::sm_poInstance;
}

DATA::MapConfig* DBManager::GetMapConfig() const
{
    return DATA::MapConfig::sm_poInstance;
}

DATA::HairConfig* DBManager::GetHairConfig() const
{
    return DATA::HairConfig::sm_poInstance;
}

DATA::ShopConfig* DBManager::GetShopConfig() const
{
    return DATA::ShopConfig::sm_poInstance;
}

DATA::RoleConfig* DBManager::GetRoleConfig() const
{
    return DATA::RoleConfig::sm_poInstance;
}

DATA::WorldIconConfig* DBManager::GetWorldIconConfig() const
{
    return DATA::WorldIconConfig::sm_poInstance;
}

DATA::SuitConfig* DBManager::GetSuitConfig() const
{
    return DATA::SuitConfig::sm_poInstance;
}

DATA::TitleConfig* DBManager::GetTitleConfig() const
{
    return DATA::TitleConfig::sm_poInstance;
}

DATA::MallConfig* DBManager::GetMallConfig() const
{
    return DATA::MallConfig::sm_poInstance;
}

// Key names in this table are GBK. GetMapiconData converts a UTF-8 name first; a search by key
// name through this pointer has to do the same.
DATA::MapiconConfig* DBManager::GetMapiconConfig() const
{
    return DATA::MapiconConfig::sm_poInstance;
}

DATA::VipshopConfig* DBManager::GetVipshopConfig() const
{
    return DATA::VipshopConfig::sm_poInstance;
}

DATA::CastleConfig* DBManager::GetCastleConfig() const
{
    return DATA::CastleConfig::sm_poInstance;
}

// Holds the achievements whose `gloryOpen` is 0 as well, which GetAchieveData leaves out.
DATA::AchievementConfig* DBManager::GetAchievementConfig() const
{
    return DATA::AchievementConfig::sm_poInstance;
}

DATA::NpcQuestBindingConfig* DBManager::GetNpcQuestBindingConfig() const
{
    return DATA::NpcQuestBindingConfig::sm_poInstance;
}

DATA::AvatarConfig* DBManager::GetAvatarConfig() const
{
    return DATA::AvatarConfig::sm_poInstance;
}

DATA::ItemRefineConfig* DBManager::GetItemRefineConfig() const
{
    return DATA::ItemRefineConfig::sm_poInstance;
}

// Records are found by level and job together, not by a single id.
DATA::HeroConfig* DBManager::GetHeroConfig() const
{
    return DATA::HeroConfig::sm_poInstance;
}

DATA::FashionConfig* DBManager::GetFashionConfig() const
{
    return DATA::FashionConfig::sm_poInstance;
}

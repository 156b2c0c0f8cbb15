#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <map>
#include <string>
#include <vector>

// Loads every configuration table and hands them out. Include a table's own header to read its records.
// No record pointer survives a reload.

namespace DATA {
struct Achievement;
struct Icon;
struct Item;
struct Mapicon;
struct NpcGen;
struct Prompt;
struct Skill;

class AchievementConfig;
class AthleticsRegionConfig;
class AttConfig;
class AvatarConfig;
class BornRegionConfig;
class BuffConfig;
class CastleConfig;
class FashionConfig;
class HairConfig;
class HeroConfig;
class ItemConfig;
class ItemRefineConfig;
class JumpConfig;
class LoadingWordsConfig;
class MallConfig;
class MapConfig;
class MapiconConfig;
class MonsInfoConfig;
class MonsterConfig;
class NpcConfig;
class NpcGenConfig;
class NpcQuestBindingConfig;
class RedNameRegionConfig;
class ReliveRegionConfig;
class RoleConfig;
class SafeRegionConfig;
class ShopConfig;
class SkillConfig;
class StallRegionConfig;
class SuitConfig;
class ThroughRegionConfig;
class TitleConfig;
class VipshopConfig;
class WorldIconConfig;
}  // namespace DATA

class DBManager : public T_Singleton<DBManager> {
public:
    struct AchieveGroup {
        int key;  // the achievements' type
        std::vector<DATA::Achievement*> records;
    };

    /// The folder of the XML files, ending in "/". Tables that it lacks come from "res/DB/" of the writable directory.
    void SetDBDataPath(std::string path) { m_dbDataPath = std::move(path); }
    /// Throws when a table that the game cannot do without is malformed; the later tables are then not loaded.
    void LoadData();
    void ReloadData();
    void LoadDBFromXml(const std::string& dir);
    void PrepareSuitData();
    void PrepareAchieveData();

    // Each is null until its table has been loaded.
    DATA::SafeRegionConfig* GetSafeRegionConfig() const;
    DATA::StallRegionConfig* GetStallRegionConfig() const;
    DATA::AthleticsRegionConfig* GetAthleticsRegionConfig() const;
    DATA::ReliveRegionConfig* GetReliveRegionConfig() const;
    DATA::RedNameRegionConfig* GetRedNameRegionConfig() const;
    DATA::ThroughRegionConfig* GetThroughRegionConfig() const;
    DATA::BornRegionConfig* GetBornRegionConfig() const;
    DATA::LoadingWordsConfig* GetLoadingWordsConfig() const;
    DATA::JumpConfig* GetJumpConfig() const;
    DATA::MonsInfoConfig* GetMonsInfoConfig() const;
    DATA::NpcGenConfig* GetNpcGenConfig() const;
    DATA::ItemConfig* GetItemConfig() const;
    DATA::MonsterConfig* GetMonsterConfig() const;
    DATA::NpcConfig* GetNPCConfig() const;
    DATA::SkillConfig* GetSkillConfig() const;
    DATA::AttConfig* GetAttConfig() const;
    DATA::BuffConfig* GetBuffConfig() const;
    DATA::MapConfig* GetMapConfig() const;
    DATA::HairConfig* GetHairConfig() const;
    DATA::ShopConfig* GetShopConfig() const;
    DATA::RoleConfig* GetRoleConfig() const;
    DATA::WorldIconConfig* GetWorldIconConfig() const;
    DATA::SuitConfig* GetSuitConfig() const;
    DATA::TitleConfig* GetTitleConfig() const;
    DATA::MallConfig* GetMallConfig() const;
    DATA::MapiconConfig* GetMapiconConfig() const;
    DATA::VipshopConfig* GetVipshopConfig() const;
    DATA::CastleConfig* GetCastleConfig() const;
    DATA::AchievementConfig* GetAchievementConfig() const;
    DATA::NpcQuestBindingConfig* GetNpcQuestBindingConfig() const;
    DATA::AvatarConfig* GetAvatarConfig() const;
    DATA::ItemRefineConfig* GetItemRefineConfig() const;
    DATA::HeroConfig* GetHeroConfig() const;
    DATA::FashionConfig* GetFashionConfig() const;

    // Each is null when there is no such record.
    DATA::Item* GetItemData(int id) const;
    DATA::Skill* GetSkillData(int id) const;
    DATA::Icon* GetIconData(int id) const;
    DATA::Prompt* GetPromptData(int code) const;
    DATA::NpcGen* GetNPCGenData(const std::string& utf8KeyName) const;
    DATA::Mapicon* GetMapiconData(const std::string& utf8KeyName) const;

    /// The ids of a suit's items in table order, or null.
    const std::vector<int>* GetSuitData(int suitId) const;
    /// The listed achievements by group, in ascending order of key.
    const std::vector<AchieveGroup>& GetAchieveData() const { return m_achieveGroups; }
    /// The first group whose key is not below `key`, so that -1 means the first group; or null.
    const std::vector<DATA::Achievement*>* GetAchieveList(int key) const;
    /// The GBK key name of the NPC that gives the quest; empty when there is none.
    std::string GetFromNpcQuestBindingData(int questId) const;
    /// The same for the NPC at which the quest is handed in.
    std::string GetToNpcQuestBindingData(int questId) const;

private:
    friend T_Singleton<DBManager>;

    DBManager();
    ~DBManager() override;

    std::map<int, std::vector<int>> m_suitItems;
    std::vector<AchieveGroup> m_achieveGroups;
    std::string m_dbDataPath;
};

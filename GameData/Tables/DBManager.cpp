/*
 * Fills the table singletons group by group, then derives two indexes from them: item ids by suit
 * and achievements by type. Lookups go straight to the singletons and give null while a table is
 * absent; the suit and achievement queries read the indexes instead. LoadData fixes the order: the
 * tables first, the indexes last, because the indexes are built from the loaded records.
 */
#include "GameData/Tables/DBManager.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/AllTables.h"
#include "GameData/Tables/LoadXMLData.h"

#include <algorithm>

using namespace DATA;

namespace {

/// Tables that load one after the other.
template <class... Configs>
struct TableGroup {
    // The comma fold runs in the order of the template arguments, so an exception from one table
    // leaves those after it unloaded.
    static void LoadCached(const std::string& dir, bool showErrorBox) { (LoadOne<Configs>(dir, showErrorBox), ...); }

    static void LoadUncached(const std::string& dir)
    {
        (Configs::RecreateInstance().Load(GetReadXMLPath(dir, Configs::kFile.name)), ...);
    }

    static void Destroy() { (Configs::DestoryInstance(), ...); }

private:
    template <class Config>
    static void LoadOne(const std::string& dir, bool showErrorBox)
    {
        // The XML is parsed only when the cache yields nothing; the error box setting matters to
        // that second step alone.
        const LoadXMLData<Config> loader(dir);
        if (!loader.LoadDataFromCache())
            loader.LoadDataFromXML(showErrorBox);
    }
};

using RegionTables = TableGroup<SafeRegionConfig, StallRegionConfig, AthleticsRegionConfig, ReliveRegionConfig,
                                RedNameRegionConfig, BornRegionConfig, ThroughRegionConfig>;
using EarlyTables = TableGroup<LoadingWordsConfig, JumpConfig, MonsInfoConfig, NpcGenConfig>;
using EssentialTables = TableGroup<ItemConfig, MonsterConfig, NpcConfig, SkillConfig, AttConfig, BuffConfig, MapConfig>;
using LateTables = TableGroup<HairConfig, ShopConfig, RoleConfig, WorldIconConfig, SuitConfig, TitleConfig, MallConfig,
                              MapiconConfig, VipshopConfig, CastleConfig, AchievementConfig, NpcQuestBindingConfig,
                              AvatarConfig, ItemRefineConfig, HeroConfig, IconConfig, FashionConfig>;

// Null means either that the table is not loaded or that it has no such id. The cast brings the id
// to the table's own key type.
template <class Config>
auto* FindById(int id)
{
    const Config* table = Config::sm_poInstance;
    return table ? table->Get(static_cast<typename Config::Key>(id)) : nullptr;
}

// Key names are stored as GBK, so a UTF-8 name has to be converted before it can match.
template <class Config>
auto* FindByKeyName(const std::string& utf8KeyName)
{
    const Config* table = Config::sm_poInstance;
    return table ? table->GetByKeyName(StringHelper::convertUTF8ToGBK(utf8KeyName)) : nullptr;
}

// Scans in table order and returns the first match. `duty` chooses the flag to test, so one loop
// serves both the giver and the receiver of a quest.
std::string FindQuestNpc(int questId, uint8_t NpcQuestBinding::*duty)
{
    if (!NpcQuestBindingConfig::sm_poInstance)
        return {};
    for (const NpcQuestBinding* binding : NpcQuestBindingConfig::sm_poInstance->records) {
        if (binding->questId == questId && binding->*duty == 1)
            return binding->npcKeyName;
    }
    return {};
}

}  // namespace

DBManager::DBManager() : m_dbDataPath(GetStandardDBPath()) {}

// The tables are singletons and not members, so they have to be destroyed by name here.
DBManager::~DBManager()
{
    RegionTables::Destroy();
    EarlyTables::Destroy();
    EssentialTables::Destroy();
    LateTables::Destroy();
    PromptConfig::DestoryInstance();
}

void DBManager::LoadData()
{
    LoadDBFromXml(m_dbDataPath);

    PromptConfig::CreateInstance();
    try {
        PromptConfig::sm_poInstance->Load(m_dbDataPath + "prompt.xml");
    } catch (const std::exception&) {
        // Logged already, and the game can run without prompts.
    }
    JoinHitTable::GetInstance()->Load(m_dbDataPath);

    // Both steps read tables that LoadDBFromXml filled, so they cannot move above it.
    PrepareSuitData();
    PrepareAchieveData();
}

void DBManager::ReloadData()
{
    // LoadData only asks for an instance to exist; without this it would load the prompts into the
    // old one.
    PromptConfig::DestoryInstance();
    LoadData();
}

// Leaves the achievement groups empty and the suit index as it was, until the two Prepare methods
// run.
void DBManager::LoadDBFromXml(const std::string& dir)
{
    // The groups point into a table that is about to go, and a later table may throw before they are rebuilt.
    m_achieveGroups.clear();

    RegionTables::LoadUncached(dir);
    EarlyTables::LoadCached(dir, /*showErrorBox=*/false);
    EssentialTables::LoadCached(dir, /*showErrorBox=*/true);
    LateTables::LoadCached(dir, /*showErrorBox=*/false);
}

void DBManager::PrepareSuitData()
{
    m_suitItems.clear();
    // Makes sure that there is a table to walk, if only an empty one.
    ItemConfig::CreateInstance();
    for (const Item* item : ItemConfig::sm_poInstance->records) {
        // Suit 0 marks an item that belongs to no suit.
        if (item->suit != 0)
            m_suitItems[item->suit].push_back(item->id);
    }
}

// Keeps the groups sorted by key while inserting, which the binary search in GetAchieveList needs.
// Types 3, 1, 3 give the keys 1 and 3, the latter with two records in table order.
void DBManager::PrepareAchieveData()
{
    m_achieveGroups.clear();
    AchievementConfig::CreateInstance();
    for (Achievement* achievement : AchievementConfig::sm_poInstance->records) {
        if (!achievement->gloryOpen)
            continue;
        const int key = achievement->type;
        auto group = std::ranges::lower_bound(m_achieveGroups, key, {}, &AchieveGroup::key);
        // The insertion may move the groups, so `group` has to take the returned iterator.
        if (group == m_achieveGroups.end() || group->key != key)
            group = m_achieveGroups.insert(group, {key});
        group->records.push_back(achievement);
    }
}

Item* DBManager::GetItemData(int id) const
{
    return FindById<ItemConfig>(id);
}

Skill* DBManager::GetSkillData(int id) const
{
    return FindById<SkillConfig>(id);
}

Icon* DBManager::GetIconData(int id) const
{
    return FindById<IconConfig>(id);
}

Prompt* DBManager::GetPromptData(int code) const
{
    return FindById<PromptConfig>(code);
}

NpcGen* DBManager::GetNPCGenData(const std::string& utf8KeyName) const
{
    return FindByKeyName<NpcGenConfig>(utf8KeyName);
}

Mapicon* DBManager::GetMapiconData(const std::string& utf8KeyName) const
{
    return FindByKeyName<MapiconConfig>(utf8KeyName);
}

// The pointer leads into the index and ends with the next PrepareSuitData.
const std::vector<int>* DBManager::GetSuitData(int suitId) const
{
    const auto found = m_suitItems.find(suitId);
    return found == m_suitItems.end() ? nullptr : &found->second;
}

const std::vector<Achievement*>* DBManager::GetAchieveList(int key) const
{
    // With the keys 1 and 3, asking for 2 gives group 3, and asking for 4 gives null.
    const auto group = std::ranges::lower_bound(m_achieveGroups, key, {}, &AchieveGroup::key);
    return group == m_achieveGroups.end() ? nullptr : &group->records;
}

std::string DBManager::GetFromNpcQuestBindingData(int questId) const
{
    return FindQuestNpc(questId, &NpcQuestBinding::accept);
}

std::string DBManager::GetToNpcQuestBindingData(int questId) const
{
    return FindQuestNpc(questId, &NpcQuestBinding::accomplish);
}

/*
 * Builds the two lists behind a skill page and maps a row index onto them. ListLearnedSkills fills
 * the store and returns a count, which LearnedLinkages and SkillRowModel need to tell valid
 * entries from old ones. The linkages in turn keep learned skills out of UnlearnedSkillSlots.
 */
#include "Classes/Windows/Item/SkillPageRows.h"

#include "Classes/Actors/CPlayerSelf.h"
#include "GameData/Tables/SkillConfig.h"

#include <algorithm>
#include <map>

namespace {

constexpr uint8_t kBothPanels = 3;

}  // namespace

std::vector<ItemGUIDataCL> UnlearnedSkillSlots(const DATA::SkillConfig& skills, int job, SkillPanel panel,
                                               const std::set<uint16_t>& learnedLinkages)
{
    std::map<uint16_t, const DATA::Skill*> toLearn;
    for (const DATA::Skill* skill : skills.records) {
        const bool onPage =
            skill->heroOrMasterPanel == static_cast<uint8_t>(panel) || skill->heroOrMasterPanel == kBothPanels;
        // Only level 1 records are offered, one for each linkage; if several match, the last one
        // wins.
        if (skill->job == job && skill->level == 1 && onPage && !learnedLinkages.contains(skill->linkage))
            toLearn[skill->linkage] = skill;
    }
    std::vector<const DATA::Skill*> sorted;
    for (const auto& [linkage, skill] : toLearn)
        sorted.push_back(skill);
    // The sort is stable, so skills with equal sites stay in the map's order, by linkage.
    std::ranges::stable_sort(sorted, {}, &DATA::Skill::site);
    std::vector<ItemGUIDataCL> slots(sorted.size());
    for (size_t index = 0; index < sorted.size(); ++index) {
        slots[index].m_nKind = kItemDataSkill;
        slots[index].m_nConfigID = sorted[index]->id;
        slots[index].m_nIconID = static_cast<uint32_t>(sorted[index]->icon);
    }
    return slots;
}

// Sorts the caller's list in place. Skills without a record, with site 0 or beyond `lastSite` are
// skipped without leaving a gap. Entries behind the returned count keep their old content.
int ListLearnedSkills(const DATA::SkillConfig& skills, std::vector<PlayerSkillInfo>& list,
                      std::span<ItemGUIDataCL> store, int lastSite)
{
    std::ranges::stable_sort(list, {}, &PlayerSkillInfo::site);
    size_t next = 0;
    for (const PlayerSkillInfo& info : list) {
        const DATA::Skill* skill = skills.Get(info.skillId);
        if (!skill || skill->site == 0 || skill->site > lastSite || next >= store.size())
            continue;
        ItemGUIDataCL& slot = store[next++];
        slot.m_nKind = kItemDataSkill;
        slot.m_nIconID = static_cast<uint32_t>(skill->icon);
        slot.m_nConfigID = info.skillId;
    }
    return static_cast<int>(next);
}

std::set<uint16_t> LearnedLinkages(const DATA::SkillConfig& skills, std::span<const ItemGUIDataCL> store, int listed)
{
    std::set<uint16_t> linkages;
    // A negative count reads nothing, and one beyond the store reads all of it.
    for (const ItemGUIDataCL& entry :
         store.first(std::clamp<size_t>(static_cast<size_t>(std::max(listed, 0)), 0, store.size()))) {
        if (const DATA::Skill* skill = skills.Get(entry.m_nConfigID))
            linkages.insert(skill->linkage);
    }
    return linkages;
}

// With 10 learned and 4 unlearned skills, index 9 is store[9], index 12 is unlearned[2], and index
// 14 is an empty row.
ItemGUIData* SkillRowModel(int index, bool& learned, std::span<ItemGUIDataCL> store, int listed,
                           std::vector<ItemGUIDataCL>& unlearned, int lastSite)
{
    learned = index < listed;
    if (learned)
        return index < std::ssize(store) ? &store[static_cast<size_t>(index)] : nullptr;
    if (index < listed + std::ssize(unlearned))
        return &unlearned[static_cast<size_t>(index - listed)];
    if (listed >= lastSite || listed >= std::ssize(store))
        return nullptr;
    // All empty rows share the first entry behind the learned ones. It may still hold a skill from
    // a longer list, so it is cleared before use.
    ItemGUIDataCL& empty = store[static_cast<size_t>(listed)];
    if (empty.m_nConfigID != 0)
        empty.ClearData();
    return &empty;
}

#include "Classes/Windows/Item/SkillPageRows.h"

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
        if (skill->job == job && skill->level == 1 && onPage && !learnedLinkages.contains(skill->linkage))
            toLearn[skill->linkage] = skill;
    }
    std::vector<const DATA::Skill*> sorted;
    for (const auto& [linkage, skill] : toLearn)
        sorted.push_back(skill);
    std::ranges::stable_sort(sorted, {}, &DATA::Skill::site);
    std::vector<ItemGUIDataCL> slots(sorted.size());
    for (size_t index = 0; index < sorted.size(); ++index) {
        slots[index].m_nKind = kItemDataSkill;
        slots[index].m_nConfigID = sorted[index]->id;
        slots[index].m_nIconID = static_cast<uint32_t>(sorted[index]->icon);
    }
    return slots;
}

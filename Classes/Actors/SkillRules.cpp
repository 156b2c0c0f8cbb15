/*
 * Answers what a skill may do from its table record, and whether the current map bars a skill or
 * an item. GetCurrentMapData looks the map up by the scene's key name, and both MapForbids
 * overloads hand that map's lists to the same matching helper.
 */
#include "Classes/Actors/SkillRules.h"

#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/SkillConfig.h"

#include <algorithm>

namespace {

/// The map table writes "0" for an empty list.
bool Lists(std::string_view list, std::string_view entry)
{
    // A type of 0 is therefore never found, even where the list is "0".
    if (entry.empty() || entry == "0")
        return false;
    // Whole entries are compared, so "12" does not match a list of "112,120".
    const std::vector<std::string> entries = GbkSplit(list, ',');
    return std::ranges::find(entries, entry) != entries.end();
}

bool Forbids(std::string_view types, std::string_view names, const auto& record)
{
    // The list of names may hold key names and ids side by side.
    return Lists(types, std::to_string(record.type)) || Lists(names, record.keyName) ||
           Lists(names, std::to_string(record.id));
}

}  // namespace

bool IsDamageSkill(const DATA::Skill& skill)
{
    return skill.initiative && !skill.commonAttack && !skill.switch_ && skill.type != kSkillTypeJointHit &&
           (skill.damageCoff > 0 || skill.damageValue > 0);
}

int GetSkillReach(const DATA::Skill& skill)
{
    return std::max<int>(skill.maxCastDistance, 1);
}

const DATA::Map* GetCurrentMapData()
{
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    return maps ? maps->GetByKeyName(GameSence::GetInstance()->GetMapKeyName()) : nullptr;
}

bool MapForbids(const DATA::Map& map, const DATA::Skill& skill)
{
    return Forbids(map.skillType, map.skillId, skill);
}

bool MapForbids(const DATA::Map& map, const DATA::Item& item)
{
    return Forbids(map.itemType, map.itemId, item);
}

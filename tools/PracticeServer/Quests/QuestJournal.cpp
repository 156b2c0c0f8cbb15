#include "tools/PracticeServer/Quests/QuestJournal.h"

#include "GameData/Tables/QuestTemplate.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/World/Entities.h"

#include <algorithm>

namespace Practice {

TakenQuest::TakenQuest(const QuestHolder& quest)
{
    const QuestAchievements& wanted = quest.achievements;
    for (int index = 0; const QuestGroupData& group : wanted.groupHuntings)
        goals.push_back({Goal::kGroupHunting, index++, group.ids, group.count});
    for (int index = 0; const QuestIdValuePair& monster : wanted.huntings)
        goals.push_back({Goal::kHunting, index++, {monster.id}, monster.count});
    for (int index = 0; const QuestHuntLevel& range : wanted.huntLevels)
        goals.push_back({Goal::kHuntLevel, index++, {}, range.count, range.minLevel, range.maxLevel});
    for (int index = 0; const QuestGroupData& group : wanted.groupItems)
        goals.push_back({Goal::kGroupItem, index++, group.ids, group.count});
    for (int index = 0; const QuestIdValuePair& item : wanted.items)
        goals.push_back({Goal::kItem, index++, {item.id}, item.count});
}

bool TakenQuest::IsReady() const
{
    return std::ranges::all_of(goals, &Goal::IsMet);
}

void TakenQuest::CountKill(uint16_t monsterId, int level)
{
    for (Goal& goal : goals) {
        const bool wanted = goal.kind == Goal::kHuntLevel ? level >= goal.minLevel && level <= goal.maxLevel
                                                          : !goal.CountsItems() && goal.ids.contains(monsterId);
        if (wanted && !goal.IsMet())
            ++goal.current;
    }
}

void TakenQuest::CountItems(const Player& player)
{
    for (Goal& goal : goals) {
        if (!goal.CountsItems())
            continue;
        int carried = 0;
        for (const uint16_t id : goal.ids)
            carried += player.items.CountCarried(id);
        goal.current = std::min(carried, goal.total);
    }
}

QuestJournal& QuestJournal::Of(const Player& player)
{
    return player.role->State<QuestJournal>();
}

const std::map<uint16_t, QuestHolder>& QuestJournal::Templates()
{
    static const std::map<uint16_t, QuestHolder> kNone;
    return QuestTemplate::sm_poInstance ? QuestTemplate::sm_poInstance->quests : kNone;
}

const QuestHolder* QuestJournal::FindTemplate(uint16_t questId)
{
    return QuestTemplate::sm_poInstance ? QuestTemplate::sm_poInstance->Get(questId) : nullptr;
}

bool QuestJournal::MayTake(const Player& player, const QuestHolder& quest) const
{
    if (taken.contains(quest.id) || completed.contains(quest.id))
        return false;
    const QuestRequirements& needs = quest.requirements;
    const int level = player.attributes[RoleAttr::Level];
    if (level < needs.minLevel || (needs.maxLevel > 0 && level > needs.maxLevel))
        return false;
    if (!needs.jobs.empty() && std::ranges::count(needs.jobs, player.attributes[RoleAttr::Job]) == 0)
        return false;
    // Any one group of earlier quests will do, when all of it is done.
    return needs.prologues.empty() || std::ranges::any_of(needs.prologues, [&](const QuestPrologueGroup& group) {
               return std::ranges::includes(completed, group.ids);
           });
}

}  // namespace Practice

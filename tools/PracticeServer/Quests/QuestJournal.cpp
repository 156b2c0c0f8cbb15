/*
 * Holds what a role has taken and finished, and decides from the quest templates what it may take
 * next. Taking a quest turns its template into a flat list of goals; kills then raise counts one
 * by one, while item goals get theirs from outside by way of CarriedFor. Readers go through Of and
 * writers through Change, which reach the same state on the player's role. Templates are looked up
 * afresh on each call, and a missing table reads as having no quests.
 */
#include "tools/PracticeServer/Quests/QuestJournal.h"

#include "GameData/Tables/QuestTemplate.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/World/Entities.h"

#include <algorithm>
#include <utility>

namespace Practice {

TakenQuest::TakenQuest(const QuestHolder& quest)
{
    // A goal's place in this list is its key in the kept rows, so these five blocks must keep
    // their order or kept counts would land on other goals. `index` restarts for each kind: two
    // group hunts and one hunt get places 0, 1, 2 but indices 0, 1, 0.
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
    // A quest without goals is ready at once, since all_of holds for an empty list.
    return std::ranges::all_of(goals, &Goal::IsMet);
}

namespace {

bool CountsKill(const Goal& goal, uint16_t monsterId, int level)
{
    // Level ranges include both ends. A goal that is met takes no more kills, so counting stops at
    // `total`.
    const bool wanted = goal.kind == Goal::kHuntLevel ? level >= goal.minLevel && level <= goal.maxLevel
                                                      : !goal.CountsItems() && goal.ids.contains(monsterId);
    return wanted && !goal.IsMet();
}

}  // namespace

bool TakenQuest::Counts(uint16_t monsterId, int level) const
{
    return std::ranges::any_of(goals, [&](const Goal& goal) { return CountsKill(goal, monsterId, level); });
}

void TakenQuest::CountKill(uint16_t monsterId, int level)
{
    for (Goal& goal : goals) {
        if (CountsKill(goal, monsterId, level))
            ++goal.current;
    }
}

int TakenQuest::CarriedFor(const Goal& goal, const Player& player)
{
    // The ids share one total: 3 of one item and 4 of another for a total of 5 give 5, not 7.
    int carried = 0;
    for (const uint16_t id : goal.ids)
        carried += player.items.CountCarried(id);
    return std::min(carried, goal.total);
}

const QuestJournal& QuestJournal::Of(const Player& player)
{
    return std::as_const(*player.role).State<QuestJournal>();
}

QuestJournal& QuestJournal::Change(Player& player)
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
    // A maxLevel of 0 sets no upper limit.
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

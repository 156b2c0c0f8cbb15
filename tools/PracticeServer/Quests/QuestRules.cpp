/*
 * Runs quests for players in the world: it answers their requests to take, hand in and drop
 * quests, and follows kills and item counts through the hooks of the combat and item rules. The
 * journal on the role is the shared state; handlers change it first, and the Send methods then
 * work out from it what the client has to hear. SendQuest introduces a quest, SendProgress sends
 * only counts that differ from what was last told, and SendOffers ends by refreshing the marks
 * over the characters. Reading the journal and changing it are kept apart, because a change marks
 * it for keeping.
 */
#include "tools/PracticeServer/Quests/QuestRules.h"

#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Tables/NpcQuestBindingConfig.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

/// The mark over a character, by the State of its most urgent quest.
constexpr uint8_t kMarks[] = {0, 3, 2, 1};

template <class Notice>
Notice About(uint16_t questId)
{
    auto notice = MakeMessage<Notice>();
    notice.questId = questId;
    return notice;
}

void Describe(const Goal& goal, Proto::QuestAddNtf& notice)
{
    // The notice has room for one id per goal, so a group is shown by its lowest id, the set being
    // ordered. A goal without ids gives 0.
    const uint16_t id = goal.ids.empty() ? 0 : *goal.ids.begin();
    const auto current = static_cast<uint16_t>(goal.current);
    const auto total = static_cast<uint16_t>(goal.total);
    switch (goal.kind) {
    case Goal::kGroupHunting:
        notice.hunts1.Append(notice.huntCount1, {id, current, total});
        break;
    case Goal::kHunting:
        notice.hunts2.Append(notice.huntCount2, {id, current, total});
        break;
    case Goal::kHuntLevel:
        notice.levelHunts.Append(notice.levelHuntCount, {static_cast<uint16_t>(goal.minLevel),
                                                         static_cast<uint16_t>(goal.maxLevel), current, total});
        break;
    case Goal::kGroupItem:
        notice.items1.Append(notice.itemCount1, {id, current, total});
        break;
    case Goal::kItem:
        notice.items2.Append(notice.itemCount2, {id, current, total});
        break;
    }
}

}  // namespace

QuestRules::QuestRules(PracticeServer& server)
    : WorldRules(server),
      m_keptQuests(server.GetStore().Keep("quests", {"role", "quest"}, {"told_ready"}, Store::Rows::OfRole("role"))),
      m_keptGoals(
          server.GetStore().Keep("quest_goals", {"role", "quest", "goal"}, {"current"}, Store::Rows::OfRole("role"))),
      m_keptDone(server.GetStore().Keep("done_quests", {"role", "quest"}, {}, Store::Rows::OfRole("role")))
{
    On(&QuestRules::OnQuery);
    On(&QuestRules::OnAccept);
    On(&QuestRules::OnAccomplish);
    On(&QuestRules::OnDrop);
    Get<CombatRules>().onKilled.Add(std::bind_front(&QuestRules::OnKilled, this));
    // Any change in what a player carries leads to SendProgress, which recounts the item goals
    // itself, so the item id is not needed here.
    Get<ItemRules>().onCountChanged.Add([this](Avatar& avatar, uint16_t) { SendProgress(*avatar.owner); });
}

std::vector<QuestRules::Entry> QuestRules::ListAt(Player& player, uint16_t npcTemplateId) const
{
    const DATA::Npc* npc = FindRow<DATA::NpcConfig>(npcTemplateId);
    const QuestJournal& journal = QuestJournal::Of(player);
    std::vector<Entry> entries;
    for (const DATA::NpcQuestBinding* binding : AllRows<DATA::NpcQuestBindingConfig>()) {
        const QuestHolder* quest = QuestJournal::FindTemplate(binding->questId);
        if (!npc || !quest || TextOf(binding->npcKeyName) != TextOf(npc->keyName))
            continue;
        // A quest under way is listed only at characters bound to accept its hand-in, and one not
        // yet taken only where it is given out. IsAtTaker relies on this split.
        if (const auto taken = journal.taken.find(quest->id); taken != journal.taken.end()) {
            if (binding->accomplish)
                entries.push_back({quest->id, quest->name, taken->second.IsReady() ? kFinishable : kUnderWay});
        } else if (binding->accept && journal.MayTake(player, *quest)) {
            entries.push_back({quest->id, quest->name, kOnOffer});
        }
    }
    // The State values are the order of urgency: finishable 1, on offer 2, under way 3. Being
    // stable, the sort leaves quests of equal state in the order of the binding table. SendMarks
    // takes the first entry for its mark.
    std::ranges::stable_sort(entries, {}, &Entry::state);
    return entries;
}

/// From anywhere, since the client offers the next quest of a chain where the last one was handed in.
void QuestRules::OnAccept(Player& player, const Proto::QuestAccept& request)
{
    const QuestJournal& journal = QuestJournal::Of(player);
    // A repeated request for a quest already under way is dropped without an error, and its counts
    // stay as they are.
    if (journal.taken.contains(request.questId))
        return;
    const QuestHolder* quest = QuestJournal::FindTemplate(request.questId);
    if (!quest || !journal.MayTake(player, *quest))
        return m_world.TellError(player, "You cannot take that quest.");
    // The quest has to be in the journal before SendQuest, which looks its goals up with at().
    // SendProgress comes next because the player may already carry wanted items, in which case the
    // quest can be ready the moment it is taken.
    QuestJournal::Change(player).taken.emplace(quest->id, *quest);
    SendQuest(player, *quest);
    SendProgress(player);
    SendMarks(player);
}

void QuestRules::OnAccomplish(Player& player, const Proto::QuestAccomplish& request)
{
    const QuestJournal& journal = QuestJournal::Of(player);
    const QuestHolder* quest = QuestJournal::FindTemplate(request.questId);
    const auto taken = journal.taken.find(request.questId);
    // From here to the package check nothing is changed, so each refusal leaves the quest, the
    // items and the rewards as they were.
    if (!quest || taken == journal.taken.end() || !taken->second.IsReady())
        return m_world.TellError(player, "That quest is not done yet.");
    if (!IsAtTaker(player, quest->id))
        return m_world.TellError(player, "You are too far away to hand that quest in.");

    // A copy, because the chosen optional reward is added to the fixed ones and the template must
    // not change.
    std::vector<QuestIdValuePair> awards = quest->rewards.awards;
    if (const auto& optionals = quest->rewards.optionals; !optionals.empty()) {
        // The choice counts from zero: of three optional rewards 0, 1 and 2 are valid, and 3 is
        // refused. Where a quest has no optional rewards, param1 is not looked at.
        if (request.param1 >= optionals.size())
            return m_world.TellError(player, "Choose one of the rewards first.");
        awards.push_back(optionals[request.param1]);
    }
    std::vector<std::pair<uint16_t, int>> pieces;
    for (const QuestIdValuePair& award : awards)
        pieces.emplace_back(award.id, award.count);
    // This asks for room for all rewards together, while the items to hand in are still in the
    // package.
    if (!ItemRules::CanGiveAll(player, pieces))
        return m_world.TellError(player, ItemRules::kPackageFull);

    QuestJournal& changed = QuestJournal::Change(player);
    // The quest leaves the journal before its items are taken, so that a SendProgress set off by
    // the changing item counts no longer finds it. The extracted node lives until the end of this
    // statement, which keeps the reference valid inside TakeItems.
    TakeItems(player, changed.taken.extract(quest->id).mapped());
    changed.completed.insert(quest->id);
    for (const QuestIdValuePair& award : awards)
        Get<ItemRules>().Give(player, award.id, award.count);
    PayAmounts(player, *quest);

    m_world.Tell(player, About<Proto::QuestAccomplish>(quest->id));
    m_world.Tell(player, About<Proto::QuestCompleteNtf>(quest->id));
    Get<ChatRules>().TellSystemLine(player, "Quest done: " + quest->name + ".");
    if (const std::string rewards = ListRewards(*quest, awards); !rewards.empty())
        Get<ChatRules>().TellSystemLine(player, "You receive " + rewards + ".");
    // Being completed, this quest may open others that name it as an earlier quest, so the offers
    // are worked out again. The marks follow from there.
    SendOffers(player);
}

/// The client asks for the offers by itself afterwards. The log gives a quest up at a tap, unasked, so the chat says
/// which quest went.
void QuestRules::OnDrop(Player& player, const Proto::QuestDrop& request)
{
    if (!QuestJournal::Of(player).taken.contains(request.questId))
        return;
    // The goals go with the entry, so kills counted so far are lost and taking the quest again
    // starts from zero. Nothing is added to `completed`, and items already gathered stay with the
    // player.
    QuestJournal::Change(player).taken.erase(request.questId);
    m_world.Tell(player, About<Proto::QuestDropNtf>(request.questId));
    if (const QuestHolder* quest = QuestJournal::FindTemplate(request.questId))
        Get<ChatRules>().TellSystemLine(player, "You give up " + quest->name + ".");
}

void QuestRules::OnKilled(Player& player, const Monster& monster)
{
    const int level = monster.attributes[RoleAttr::Level];
    // Counts is asked on the read-only journal first, so a kill that no quest wants does not mark
    // the journal. Change alters only values inside the map while the loop runs; adding or erasing
    // a quest here would endanger the iteration.
    for (const auto& [questId, quest] : QuestJournal::Of(player).taken) {
        if (quest.Counts(monster.templateId, level))
            QuestJournal::Change(player).taken.at(questId).CountKill(monster.templateId, level);
    }
    SendProgress(player);
}

bool QuestRules::IsAtTaker(Player& player, uint16_t questId) const
{
    // ListAt also lists quests on offer, so finding the id proves a taker only if the quest is
    // already under way. OnAccomplish checks that before it calls this.
    return std::ranges::any_of(m_world.Around<Entity>(PlaceOf(player), World::kViewRange), [&](const Entity* other) {
        return other->GetKind() == Kind::Npc &&
               std::ranges::count(ListAt(player, other->templateId), questId, &Entry::questId) > 0;
    });
}

void QuestRules::TakeItems(Player& player, const TakenQuest& quest)
{
    for (const Goal& goal : quest.goals) {
        // What is owed is shared by all ids of the goal: for a total of 5 with 3 of the first item
        // and 4 of the second, 3 and then 2 are taken. Kill goals owe 0, so their monster ids are
        // never used as items. Only a take that succeeds lowers the debt.
        int owed = goal.CountsItems() ? goal.total : 0;
        for (const uint16_t id : goal.ids) {
            const int count = std::min(owed, player.items.CountCarried(id));
            if (count > 0 && Get<ItemRules>().Take(player, id, count))
                owed -= count;
        }
    }
}

std::string QuestRules::ListRewards(const QuestHolder& quest, const std::vector<QuestIdValuePair>& awards)
{
    std::vector<std::string> parts;
    // Kinds other than gold and experience are left out, just as PayAmounts pays nothing for them.
    // If nothing at all is listed the result is meant to be empty, and OnAccomplish then leaves
    // the line out.
    for (const QuestRewardsAttrExt& amount : quest.rewards.modifiers) {
        if (amount.kind == QuestRewardsAttrExt::kGold)
            parts.push_back(std::to_string(amount.value) + " gold");
        else if (amount.kind == QuestRewardsAttrExt::kExp)
            parts.push_back(std::to_string(amount.value) + " experience");
    }
    for (const QuestIdValuePair& award : awards)
        parts.push_back(ItemRules::NameOf(award.id, award.count));
    return ChatRules::Listed(parts);
}

void QuestRules::PayAmounts(Player& player, const QuestHolder& quest)
{
    for (const QuestRewardsAttrExt& amount : quest.rewards.modifiers) {
        if (amount.kind == QuestRewardsAttrExt::kExp)
            Get<AttributeRules>().GiveExperience(player, amount.value);
        else if (amount.kind == QuestRewardsAttrExt::kGold)
            Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, amount.value);
    }
}

void QuestRules::SendAll(Player& player)
{
    if (QuestJournal::Templates().empty())
        return;
    for (const auto& [questId, taken] : QuestJournal::Of(player).taken) {
        // Clearing the flag makes SendProgress announce a ready quest again to a client that has
        // just come in. The test before it avoids marking journals where there is nothing to
        // clear.
        if (taken.toldReady)
            QuestJournal::Change(player).taken.at(questId).toldReady = false;
        if (const QuestHolder* quest = QuestJournal::FindTemplate(questId))
            SendQuest(player, *quest);
    }
    // SendQuest has set `told` to 0 for each goal, so this repeats each count that is not zero. It
    // must therefore come after the loop.
    SendProgress(player);
    SendOffers(player);
}

void QuestRules::SendQuest(Player& player, const QuestHolder& quest)
{
    auto notice = About<Proto::QuestAddNtf>(quest.id);
    notice.questName = quest.name;
    notice.traceFlag = 1;
    for (const Goal& goal : QuestJournal::Of(player).taken.at(quest.id).goals) {
        Describe(goal, notice);
        goal.told = 0;  // a client that knows the quest already ignores these counts
    }
    m_world.Tell(player, notice);
}

/// Tells whatever has changed. Most changes of what a player carries concern no quest: the journal is taken for change
/// only where a goal's count moves or a quest is first told ready.
void QuestRules::SendProgress(Player& player)
{
    for (const auto& [questId, quest] : QuestJournal::Of(player).taken) {
        for (size_t place = 0; place < quest.goals.size(); ++place) {
            const Goal& goal = quest.goals[place];
            if (!goal.CountsItems())
                continue;
            // Item counts are measured anew rather than added up, so they can also fall when items
            // leave the package.
            if (const int carried = TakenQuest::CarriedFor(goal, player); carried != goal.current)
                QuestJournal::Change(player).taken.at(questId).goals[place].current = carried;
        }
        // Before the counts, since only those make the client's log redraw.
        if (quest.IsReady() && !quest.toldReady) {
            QuestJournal::Change(player).taken.at(questId).toldReady = true;
            m_world.Tell(player, About<Proto::QuestReadyNtf>(questId));
            SendMarks(player);
        }
        for (const Goal& goal : quest.goals) {
            // The exchange stores the new count as told and yields the old one. With 2 told and 3
            // counted, an update with 3 goes out; on the next call both are 3 and nothing is sent.
            if (std::exchange(goal.told, goal.current) == goal.current)
                continue;
            auto notice = About<Proto::QuestUpdateNtf>(questId);
            notice.value1 = goal.kind;
            notice.value2 = goal.index;
            notice.value3 = goal.current;
            m_world.Tell(player, notice);
        }
    }
}

void QuestRules::SendOffers(Player& player)
{
    auto notice = MakeMessage<Proto::QuestQueryCanAcceptNtf>();
    // The whole table is tested against the journal each time. The notice goes out even when no
    // quest qualifies, so the client also learns of an empty list.
    for (const auto& [questId, quest] : QuestJournal::Templates()) {
        if (QuestJournal::Of(player).MayTake(player, quest))
            notice.questIds.Append(notice.questCount, questId);
    }
    m_world.Tell(player, notice);
    SendMarks(player);
}

void QuestRules::SendMarks(Player& player)
{
    for (const DATA::Npc* npc : AllRows<DATA::NpcConfig>()) {
        const std::vector<Entry> entries = ListAt(player, npc->id);
        auto notice = MakeMessage<Proto::QuestNpcStateNtf>();
        notice.npcTemplateId = npc->id;
        // Each character in the table gets a notice, with 0 where the player has no business, so
        // that an earlier mark is replaced. A quest to hand in gives 3, one on offer 2, one under
        // way 1.
        notice.questStatus = entries.empty() ? 0 : kMarks[entries.front().state];
        m_world.Tell(player, notice);
    }
}

}  // namespace Practice

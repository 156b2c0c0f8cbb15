// Quests: what is on offer, taking and dropping, counting kills and items, and the rewards.
// Of a template's conditions it knows level, class and earlier quests; each quest can be done once. Of the goals it
// knows kills and carried items, and of the rewards items, experience and gold.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

struct QuestHolder;
struct QuestIdValuePair;

namespace Practice {

struct TakenQuest;

class QuestRules final : public WorldRules {
public:
    /// As a talk lists them.
    enum State : uint8_t { kFinishable = 1, kOnOffer = 2, kUnderWay = 3 };
    struct Entry {
        uint16_t questId;
        std::string name;  // GBK
        State state;
    };

    explicit QuestRules(PracticeServer& server);

    void OnEnter(Role& role) override { SendAll(World::PlayerOf(role)); }
    void OnResume(Role& role) override { SendAll(World::PlayerOf(role)); }
    void OnLoad() override;
    void OnKeep() override;

    /// What the character of that template has to do with the player's quests, the most urgent first.
    std::vector<Entry> ListAt(Player& player, uint16_t npcTemplateId) const;

private:
    void OnQuery(Player& player, const Proto::QuestQueryCanAccept&) { SendOffers(player); }
    void OnAccept(Player& player, const Proto::QuestAccept& request);
    void OnAccomplish(Player& player, const Proto::QuestAccomplish& request);
    void OnDrop(Player& player, const Proto::QuestDrop& request);
    void OnKilled(Player& player, const Monster& monster);

    bool IsAtTaker(Player& player, uint16_t questId) const;
    void TakeItems(Player& player, const TakenQuest& quest);
    void PayAmounts(Player& player, const QuestHolder& quest);
    /// "100 gold, 200 experience and Leather Cap"; GBK.
    static std::string ListRewards(const QuestHolder& quest, const std::vector<QuestIdValuePair>& awards);

    void SendAll(Player& player);
    void SendQuest(Player& player, const QuestHolder& quest);
    void SendProgress(Player& player);
    void SendOffers(Player& player);
    void SendMarks(Player& player);

    Store::KeptTable& m_keptQuests;
    /// The rows of quests that the content does not have, by role, as the file holds them: keys, then values.
    std::map<uint64_t, std::vector<std::pair<Store::Row, Store::Row>>> m_unknownQuests, m_unknownGoals;
    Store::KeptTable& m_keptGoals;
    Store::KeptTable& m_keptDone;
};

}  // namespace Practice

// One role's quests, and what follows from them and the templates.
#pragma once

#include "GameData/Tables/QuestHolder.h"

#include <map>

namespace Practice {

struct Player;

/// One thing to count.
struct Goal {
    /// By their numbers on the wire.
    enum Kind : int32_t { kGroupHunting = 1, kHunting = 2, kHuntLevel = 3, kGroupItem = 4, kItem = 5 };

    bool CountsItems() const { return kind == kGroupItem || kind == kItem; }
    bool IsMet() const { return current >= total; }

    Kind kind;
    int index;               // among the quest's goals of that kind
    std::set<uint16_t> ids;  // of monsters or items
    int total;
    int minLevel = 0;
    int maxLevel = 0;
    int current = 0;
    /// What the client has for `current`. The file does not keep it, so that telling the client changes no kept state.
    mutable int told = 0;
};

struct TakenQuest {
    explicit TakenQuest(const QuestHolder& quest);

    bool IsReady() const;
    /// Whether a goal of it still counts that kill; `CountKill` then counts it.
    bool Counts(uint16_t monsterId, int level) const;
    void CountKill(uint16_t monsterId, int level);
    /// What the player carries of a goal's items, as far as the goal counts them.
    static int CarriedFor(const Goal& goal, const Player& player);

    std::vector<Goal> goals;
    bool toldReady = false;
};

struct QuestJournal {
    /// To read; it marks nothing.
    static const QuestJournal& Of(const Player& player);
    /// To change: it marks the journal, and the keep puts its rows again.
    static QuestJournal& Change(Player& player);
    /// Do not keep them: a client in this process may load them anew.
    static const std::map<uint16_t, QuestHolder>& Templates();
    static const QuestHolder* FindTemplate(uint16_t questId);

    bool MayTake(const Player& player, const QuestHolder& quest) const;

    std::map<uint16_t, TakenQuest> taken;
    std::set<uint16_t> completed;
};

}  // namespace Practice

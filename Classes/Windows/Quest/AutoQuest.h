// Carries the player through a chain of quests: after a wait it presses the quest dialog's button, or sets out for the
// next goal in the tracker. The main scene owns it.
#pragma once

#include <cstdint>

class AutoQuest {
public:
    /// Scripts may set other numbers, which do nothing.
    enum Status : int { kIdle = 0, kAwaitsPress = 1, kAwaitsStep = 2 };

    /// Reads the two waits from the scripts.
    void Init();
    void Update();

    /// Starts the wait anew.
    void ChangeStatus(Status status);
    bool IsAutoQuesting() const { return m_status == kAwaitsPress || m_status == kAwaitsStep; }

    /// Makes it the quest that is followed.
    void Follow(uint32_t questId);
    /// Follows no quest, waits for nothing, forgets where the chain was to go next and leaves the open quest dialog to
    /// the player, so that no later news of a quest, nor the character's answer that fills the dialog again, sets it
    /// going again: for the player's Stop, and for a new stay in the world.
    void Reset();
    /// The followed quest or its follow-up; 0 is none.
    bool Follows(uint32_t questId) const { return questId != 0 && (questId == m_questId || questId == m_nextQuestId); }
    uint32_t GetQuestID() const { return m_questId; }
    uint32_t GetNextQuestID() const { return m_nextQuestId; }

private:
    static constexpr int kDefaultStandWaitMs = 10000;
    static constexpr int kDefaultStepWaitMs = 5000;

    bool HasWaited(int milliseconds) const;
    void AutoQuestProcess();

    Status m_status = kIdle;
    uint32_t m_changeTick = 0;
    uint32_t m_questId = 0;
    uint32_t m_nextQuestId = 0;
    int m_standWaitMs = kDefaultStandWaitMs;
    int m_stepWaitMs = kDefaultStepWaitMs;
};

// The quest log: lists the quests taken, shows one of them in full, and drops it or takes it off the tracker.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class QuestDisplayAreaDlg;
struct QuestHolder;

class QuestDlg : public GameWnd {
public:
    explicit QuestDlg(const std::string& name);
    ~QuestDlg() override;

    /// Rebuilds the list from the store.
    void UpdataQuestData();
    /// Selects the quest at the position that is the sender's parameter.
    void OnActiveButton(EventDataD& event);
    /// The two lines of a quest's button, as GBK markup; both are empty unless the quest is taken.
    static void GetGoalInfo(const QuestHolder& quest, std::string& name, std::string& goal);

    /// The log has no page of offers and keeps its selection: the offers only say what an empty log tells.
    void UpdataEnableAcceptQuest() { ShowEmptyLine(); }
    void UpdataEnableAcceptQuestData() {}
    void ShowTask(uint32_t /*questId*/) {}
    void ShowUnacceptTask(uint32_t /*questId*/) {}

private:
    void LayOutFromFile();
    RDWnd2DBaseCL* GetButton(int position) const;
    void CreateButton(int position);
    void AddQuest(const QuestHolder& quest, int position);
    void ShowSelection();
    /// While the log holds no quest: that people have work, or that nobody has.
    void ShowEmptyLine();

    void OnDropQuestButton();
    void UpdateTraceButton();
    void OnTraceQuestButton();

    WndHandle<QuestDisplayAreaDlg> m_pDisplay;
    int m_nSelIndex = 0;
    uint16_t m_nSelQuestID = 0;
    int m_nQuestCount = 0;
    int m_nBtnCount = 0;
    int m_nLayoutBtnCount = 0;  // 0: the log makes its buttons itself
};

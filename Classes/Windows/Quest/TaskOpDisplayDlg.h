// The scrolling pane of the quest dialog: what the character says, the goals, and the rewards to choose from.
#pragma once

#include "Classes/Windows/Quest/QuestPane.h"

class TaskOpDisplayDlg : public QuestPane {
public:
    static constexpr int kNoChoice = -1;

    TaskOpDisplayDlg(const std::string& name, RDWnd2DBaseCL* parent);

    /// The choice of reward lasts while the quest stays the same.
    void SetQuestInfo(const QuestInfo& info);
    /// The chosen one's position among the optional rewards.
    int GetSelectItemID() const { return m_nSelectItem; }
    uint32_t GetQuestID() const { return m_QuestInfo.m_nQuestID; }
    /// Whether the player has touched a reward of the quest shown: then he answers the dialog himself.
    bool IsHandledByPlayer() const { return m_bHandledByPlayer; }
    /// From now on the player answers the dialog himself, for the quest shown.
    void TakeInHand();

    void UpDatedataM() override;
    void RenderM(ICanvas* canvas) override;

private:
    void DisplayAcceptQuest();
    void DisplayUndeliverQuest();
    void DisplayDeliverQuest();

    void ShowDescription() override;
    void ShowGoal() override;
    void ShowRewards() override;
    void ShowOptional() override;
    void PrepareCell(RDWnd2DItemCtrl& cell) override { StyleCell(&cell); }

    RDWnd2DBaseCL* MakeHeading(std::string_view name, int textNumber);
    int PlaceAmount(std::string_view iconName, std::string_view editName, const std::string& amount);

    void Item_OnLButtonDown(EventDataD& event);
    void MarkChoice();

    std::map<uint16_t, int> m_mapOptionalIndex;  // by item id
    int m_nSelectItem = kNoChoice;
    int m_nRefreshCount = 0;
    bool m_bHandledByPlayer = false;
};

// The pane of the quest log: one quest in full, and the button that sets out for it.
#pragma once

#include "Classes/Windows/Quest/QuestPane.h"

class QuestDisplayAreaDlg : public QuestPane {
public:
    QuestDisplayAreaDlg(const std::string& name, RDWnd2DBaseCL* parent);

    void SetQuestContent(const QuestHolder& quest);
    void HideQuestData();
    /// Puts any markup in place of the description.
    void SetEditContent(const std::string& text);

private:
    void StyleLayout();
    bool KeepsLayout() const override;

    void ShowDescription() override;
    void ShowNPC() override;
    void ShowGoal() override;
    void ShowRewards() override;
    void ShowAmount(const std::string& backName, std::string_view editName, const std::string& amount, int x);
    void ShowAwardCells();

    void GoForTask_OnLButtonUp();

    bool m_bShowRewards = true;
};

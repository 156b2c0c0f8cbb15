// The dialog at a quest's character: offers the quest, says that it is not done yet, or takes it in.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Quest/QuestDisplay.h"

class RDWnd2DScrollBarVCL;
class TaskOpDisplayDlg;

class TaskOperationDlg : public GameWnd {
public:
    /// Opens the dialog if need be, and fills it. Nothing for a quest without a template.
    static void Open(uint32_t questId, QUEST_OPERATION_TYPE operation, uint32_t npcTemplateId);
    /// Opens it when the character takes a finished quest in, or else has one on offer.
    static void OpenForNpc(uint32_t npcTemplateId);

    explicit TaskOperationDlg(const std::string& name);

    void SetTaskInfo(const QuestHolder& quest, QUEST_OPERATION_TYPE operation, uint32_t npcTemplateId);
    QUEST_OPERATION_TYPE GetOperation() const { return static_cast<QUEST_OPERATION_TYPE>(m_QuestInfo.m_nTextKind); }
    uint32_t GetQuestID() const { return m_QuestInfo.m_nQuestID; }
    /// 0 when the dialog's character is not in view.
    uint64_t GetNpcGUID() const;

    /// The player answers it himself, as when he looks at its rewards.
    void LeaveToPlayer();
    void OnAcceptButton();
    /// Goes on to offer the next quest, if there is one to show.
    void OnFinishButton();

    /// Closing the offer of a main-line quest accepts it.
    void CloseM() override;
    int MouseWheelM(int delta, RDPoint point, int touchIndex) override;

private:
    void CreatePane();
    TaskOpDisplayDlg* GetPane() const;
    RDWnd2DScrollBarVCL* GetScrollBar() const;
    void ShowButtons();
    void FitScrollBar(const TaskOpDisplayDlg& pane);
    void RichEdit_OnScrollChange();
    void SendAccept();

    QuestInfo m_QuestInfo;
    int m_nQuestType = 0;
    bool m_bAccepted = false;
    uint32_t m_nNpcTemplateID = 0;
};

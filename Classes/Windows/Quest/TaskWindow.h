// The quest tracker of the main interface: a slot for each quest that is followed, where a tap sets out for its goal.
// A layout may also have "TaskText", a list with three tabs whose content is the layout's own (TaskWindow_Pages.cpp).
#pragma once

#include "Classes/DataMgr/QuestData.h"
#include "Classes/Windows/Common/GameWnd.h"

class RDWnd2DRichEditCL;

class TaskWindow : public GameWnd {
public:
    /// Null outside the world.
    static TaskWindow* Find();
    /// Brings the tracker, if there is one, up to date with the store.
    static void Refresh();

    TaskWindow(const std::string& name, RDWnd2DBaseCL* parent);

    /// Refills the slots.
    void UpdataMobileQuestTrace(const QuestData::TraceList& traces);
    /// Does nothing: "TaskText" keeps what its layout gave it.
    void UpdataQuestTrace(const QuestData::TraceList&) {}

    /// The slot that automatic questing follows, from 1; 0 for none.
    int GetAutoSlot() const { return m_nAutoSlot; }
    /// Makes it the slot that shows the quest, if one does.
    void QuestIDToIdx(uint32_t questId);
    /// Sets out for the first link of a slot, as a tap on it does.
    void FollowSlot(int slot, uint32_t questId);
    /// The sender is named "singleBtn" and the slot's number, and has the quest as its parameter.
    void RichEdit_MobileOnLButtonDown(EventDataD& event);

    /// Folds the quest that is the sender's parameter on the current tab, or unfolds it.
    void OnMiniButton_OnLButtonUp(EventDataD& event);
    void UpDatedataM() override;

private:
    static constexpr int kPageCount = 3;

    RDWnd2DBaseCL* FindSlot(int slot) const;
    bool FillSlot(int slot, const QuestTraceData& trace);
    void StartOfferQuery();

    void SetUpFolding();
    void OnShowTaskWindow_OnLButtonUp(EventDataD& event);
    void ShowTaskWindow();

    void SetUpPages();
    RDWnd2DRichEditCL* GetTaskText() const;
    void Edit_OnLButtonDown(EventDataD& event);
    void ToggleAllFolds();
    void SwitchPage(int page);
    void UpdateShowPageButton();
    void RichEdit_OnLButtonDown();
    void OpenLogForTitle(const RDWnd2DRichEditCL& text);
    void RichEdit_OnScrollChange();
    void Ctrls_OnMouseWheel(EventDataD& event);

    int m_nAutoSlot = 0;
    bool m_bExpanded = true;
    RDSize m_foldSize;  // of the window while it is unfolded
    int m_nCurPage = 0;
    std::array<std::map<int, bool>, kPageCount> m_mapPageFold;  // by quest
    std::array<int, kPageCount> m_pageTops{};
};

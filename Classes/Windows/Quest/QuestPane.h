// What the quest dialog's pane and the log's have in common: the quest shown, and the placing of its controls.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Quest/QuestDisplay.h"

#include <span>

class RDWnd2DItemCtrl;
class RDWnd2DRichEditCL;

/// The colour of a quest's name over its pane.
inline constexpr RDColor kQuestNameColor = 0xFFFFB931;

class QuestPane : public GameWnd, public QuestDisplay {
public:
    using GameWnd::GameWnd;

    /// Shows the control at the cursor. Accepts null.
    void RefreshCtrlSetting(RDWnd2DBaseCL* control);
    /// Shows it at the left edge of the cursor's row.
    void RefreshRichEditSetting(RDWnd2DRichEditCL* edit, int height);
    void Ctrl_OnMouseWheel(EventDataD& event);

protected:
    /// The numbers in the names of a run of item cells, "Item1" and so on.
    struct CellRange {
        int first;
        int last;
    };
    static constexpr CellRange kAwardCells{1, 6};
    static constexpr CellRange kOptionalCells{7, 18};

    static constexpr int kTextOptional = 47;
    static constexpr int kTextRewards = 48;
    static constexpr int kTextGoal = 49;
    static constexpr RDColor kLabelColor = 0xFFFF6F35;
    static constexpr RDColor kAmountColor = 0xFF996B4F;
    static constexpr int kRowGap = 4;
    static constexpr int kCellStep = 40;

    /// Whether the controls stay where the layout has put them.
    virtual bool KeepsLayout() const { return false; }
    /// Called for every cell that ShowCellRow is about to fill.
    virtual void PrepareCell(RDWnd2DItemCtrl&) {}

    /// The last step of building.
    void PassWheelToParent();
    /// Acts on the link that was touched in the event's rich edit.
    void RichEdit_OnLButtonDown(EventDataD& event);

    /// Fills it with the quest's text and answers its new height; one of up to `shortLines` gets room for two.
    int FillDescription(RDWnd2DRichEditCL& edit, int shortLines);
    /// Fills and places it, and moves the cursor below.
    void PlaceGoalLines(RDWnd2DRichEditCL& edit);
    /// Places it at the left edge, and moves the cursor below. Accepts null.
    void PlaceHeading(RDWnd2DBaseCL* heading, int gap = kRowGap);
    /// Fills and places a cell for each item and hides the others; answers the height of the last one placed.
    int ShowCellRow(CellRange cells, std::span<ItemGUIDataCL> items);
    void ShowOptional() override;
    bool HasRewards() const;

    RDWnd2DItemCtrl* GetCell(int number) const;
    void HideCells(CellRange cells) const;
    void Hide(std::initializer_list<std::string_view> names) const;

    // Each accepts null, and answers its argument.
    static RDWnd2DRichEditCL* StyleText(RDWnd2DRichEditCL* edit);
    static RDWnd2DBaseCL* StyleLabel(RDWnd2DBaseCL* label, RDColor color, uint32_t flags);
    static RDWnd2DItemCtrl* StyleCell(RDWnd2DItemCtrl* cell);

    QuestInfo m_QuestInfo;
};

/*
 * Stacks a quest's controls from top to bottom with a shared cursor, m_nCurX and m_nTotalHeight: a
 * step places its control there, then moves the cursor for the next one. The steps read
 * m_QuestInfo, so a derived pane fills that and resets the cursor first, then runs them in the
 * order in which the parts shall appear. Rows of item cells differ: they answer their height and
 * leave the move down to the caller.
 */
#include "Classes/Windows/Quest/QuestPane.h"

#include "Classes/Actors/QuestAction.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr uint32_t kCellBackImage = 1903700023;
constexpr uint32_t kCellHighlightImage = 1903700024;

constexpr int kLineGap = 5;
constexpr int kTextLeftBorder = 10;
constexpr int kTextPadding = 5;
constexpr int kFirstCellX = 4;

// A text of fewer than two bytes, or one whose second byte is a line feed, goes in without the
// extra line change.
void StartText(RDWnd2DRichEditCL& edit, std::string_view text)
{
    edit.Clear();
    if (text.size() >= 2 && text[1] != '\n')
        edit.ChangeLine();
}

}  // namespace

void QuestPane::RefreshCtrlSetting(RDWnd2DBaseCL* control)
{
    if (!control)
        return;
    // When the layout is kept, the cursor is ignored here and only the visibility changes.
    if (!KeepsLayout())
        control->SetPosM(m_nCurX, m_nTotalHeight);
    control->SetVisibleM(true);
}

void QuestPane::RefreshRichEditSetting(RDWnd2DRichEditCL* edit, int height)
{
    if (!KeepsLayout()) {
        edit->ReSetPos(0, m_nTotalHeight);
        edit->ReSetSize(edit->GetSizeM().width, height);
    }
    edit->SetVisibleM(true);
}

void QuestPane::Ctrl_OnMouseWheel(EventDataD& event)
{
    if (RDWndBaseCL* parent = GetParentM())
        parent->MouseWheelM(static_cast<int>(event.m_lParam), {event.m_nX, event.m_nY}, 0);
}

void QuestPane::PassWheelToParent()
{
    // The loop below walks the child list, so controls still in the temporary list are moved over
    // first. A control added after this call does not get the handler.
    MoveTempChildLstToChildLst();
    const auto handler = std::bind_front(&QuestPane::Ctrl_OnMouseWheel, this);
    SetOnMouseWheel(handler);
    for (RDWndBaseCL* child : GetChildLstM())
        child->SetOnMouseWheel(handler);
    if (RDWnd2DBaseCL* frame = FindChild("GUI_2"))
        frame->SetCanRevMsg(false);
}

void QuestPane::RichEdit_OnLButtonDown(EventDataD& event)
{
    GUIPublicApi::GetInstance()->OnRichEditDown(dynamic_cast<RDWnd2DRichEditCL*>(event.m_pWnd), this,
                                                QuestAction{.x = -1, .y = -1});
}

int QuestPane::FillDescription(RDWnd2DRichEditCL& edit, int shortLines)
{
    StartText(edit, m_QuestInfo.m_strText);
    edit.AppendGbkString(m_QuestInfo.m_strText);
    edit.SetVisibleM(true);

    // With shortLines 3 and a line height of 20, a text of up to three lines gets at least 40,
    // plus 5 of padding; a longer one gets just its own height plus 5.
    const int leastHeight = edit.GetCurLine() <= shortLines ? 2 * edit.GetLineHeight() : 0;
    const int height = std::max(edit.GetAllItemHeight(), leastHeight) + kTextPadding;
    edit.ReSetSize(edit.GetSizeM().width, height);
    return height;
}

// The list of goal lines must not be empty, since its front is read unchecked.
void QuestPane::PlaceGoalLines(RDWnd2DRichEditCL& edit)
{
    StartText(edit, m_QuestInfo.m_vecGoalLines.front());
    for (const std::string& line : m_QuestInfo.m_vecGoalLines)
        edit.AppendGbkString(line);
    // Measured only after the last line is in, because the height depends on all of them.
    const int height = edit.GetAllItemHeight() + kTextPadding;
    RefreshRichEditSetting(&edit, height);
    m_nTotalHeight += height + kRowGap;
}

void QuestPane::PlaceHeading(RDWnd2DBaseCL* heading, int gap)
{
    m_nCurX = 0;
    RefreshCtrlSetting(heading);
    // A missing heading takes no room, but the cursor has still gone back to the left edge.
    if (heading)
        m_nTotalHeight += heading->GetSizeM().height + gap;
}

int QuestPane::ShowCellRow(CellRange cells, std::span<ItemGUIDataCL> items)
{
    // Hidden first, so that cells filled for an earlier quest with more items do not stay. Items
    // beyond the range are not shown: with cells 1 to 6, a seventh is dropped.
    HideCells(cells);
    m_nCurX = kFirstCellX;
    int height = 0;
    for (int i = 0; i < std::ssize(items) && cells.first + i <= cells.last; ++i) {
        RDWnd2DItemCtrl* cell = GetCell(cells.first + i);
        if (!cell)
            continue;
        PrepareCell(*cell);
        RefreshCtrlSetting(cell);
        cell->SetItemInfo(&items[i]);
        cell->Invalidate();
        // Cells stand at x 4, 44, 84 and so on; a cell that the layout lacks leaves no gap, but
        // its item is skipped.
        m_nCurX += kCellStep;
        height = cell->GetSizeM().height;
    }
    return height;
}

void QuestPane::ShowOptional()
{
    if (m_QuestInfo.m_vecOptionalItems.empty())
        Hide({"Optional"});
    else
        PlaceHeading(Child("Optional"));
    // Runs for an empty list too: it then hides the cells and adds 0.
    m_nTotalHeight += ShowCellRow(kOptionalCells, m_QuestInfo.m_vecOptionalItems);
}

bool QuestPane::HasRewards() const
{
    // Optional items do not count here, as they have a heading of their own.
    return !m_QuestInfo.m_vecAwardItems.empty() || !m_QuestInfo.m_strGold.empty() || !m_QuestInfo.m_strExp.empty();
}

RDWnd2DItemCtrl* QuestPane::GetCell(int number) const
{
    return Child<RDWnd2DItemCtrl>("Item" + std::to_string(number));
}

void QuestPane::HideCells(CellRange cells) const
{
    for (int number = cells.first; number <= cells.last; ++number) {
        if (RDWnd2DItemCtrl* cell = GetCell(number))
            cell->SetVisibleM(false);
    }
}

void QuestPane::Hide(std::initializer_list<std::string_view> names) const
{
    for (const std::string_view name : names)
        SetChildVisible(name, false);
}

RDWnd2DRichEditCL* QuestPane::StyleText(RDWnd2DRichEditCL* edit)
{
    if (edit) {
        // Not clipped: it is sized to its text, and a clip region would keep the first quest's place and size.
        edit->SetEditEnable(false);
        edit->SetOffSet(kLineGap);
        edit->SetTextLeftBorder(kTextLeftBorder);
    }
    return edit;
}

RDWnd2DBaseCL* QuestPane::StyleLabel(RDWnd2DBaseCL* label, RDColor color, uint32_t flags)
{
    if (label) {
        label->SetEnableM(false);
        label->AddFlagsM(flags);
        label->SetTextColorM(color);
    }
    return label;
}

RDWnd2DItemCtrl* QuestPane::StyleCell(RDWnd2DItemCtrl* cell)
{
    if (cell) {
        cell->SetBackImage(kCellBackImage);
        cell->SetHighlightImage(kCellHighlightImage);
    }
    return cell;
}

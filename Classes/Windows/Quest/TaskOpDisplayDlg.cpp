/*
 * Fills the pane with a quest's text, goals and rewards in one of three arrangements, chosen by
 * the kind of text. The same controls serve one quest after another, so each arrangement also
 * hides the parts it does not use. Touching a reward cell hands the dialog to the player and, for
 * an optional reward, records its position, which the dialog reads when the quest is handed in.
 * SetQuestInfo may run again for the same quest, and the choice then survives.
 */
#include "Classes/Windows/Quest/TaskOpDisplayDlg.h"

#include "Classes/App/GameMain.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kShortDescriptionLines = 3;
constexpr int kIconWidth = 28;
constexpr int kAmountDrop = 5;
constexpr int kSecondAmountX = 136;
constexpr int kFramesPerRedraw = 21;

}  // namespace

TaskOpDisplayDlg::TaskOpDisplayDlg(const std::string& name, RDWnd2DBaseCL* parent) : QuestPane(name, parent)
{
    BuildFromLayoutOrScript(*this, "TaskOpDisplayArea");
    for (const char* text : {"Description", "GoalDescrip"}) {
        StyleText(Child<RDWnd2DRichEditCL>(text));
        Bind(text, WndEvent::LButtonDown, &TaskOpDisplayDlg::RichEdit_OnLButtonDown);
    }
    // One run covers cells 1 to 18, which relies on the optional range following directly on the
    // award range.
    for (int number = kAwardCells.first; number <= kOptionalCells.last; ++number)
        Bind("Item" + std::to_string(number), WndEvent::LButtonDown, &TaskOpDisplayDlg::Item_OnLButtonDown);
    PassWheelToParent();
}

void TaskOpDisplayDlg::SetQuestInfo(const QuestInfo& info)
{
    // Has to come before m_QuestInfo is overwritten, as it compares the new quest with the one
    // shown so far.
    if (info.m_nQuestID != m_QuestInfo.m_nQuestID) {
        m_mapOptionalIndex.clear();
        m_nSelectItem = kNoChoice;
        m_bHandledByPlayer = false;
    }
    m_QuestInfo = info;
    OnGameLuaEvent(LuaEvent::QuestPaneShown, m_QuestInfo.m_nQuestID);

    // Without this reset a refill would be laid out below the previous content.
    m_nCurX = m_nTotalHeight = 0;
    // Maps an item's id to its place in the list, so the third optional item gets 2. Of two items
    // with the same id, the later position stays.
    for (int position = 0; const ItemGUIDataCL& item : m_QuestInfo.m_vecOptionalItems)
        m_mapOptionalIndex[item.m_nConfigID] = position++;

    if (m_QuestInfo.m_nTextKind == kQuestOffer)
        DisplayAcceptQuest();
    else if (m_QuestInfo.m_nTextKind == kQuestAwait)
        DisplayUndeliverQuest();
    else if (m_QuestInfo.m_nTextKind == kQuestFinish)
        DisplayDeliverQuest();
}

void TaskOpDisplayDlg::DisplayAcceptQuest()
{
    ShowDescription();
    ShowGoal();
    ShowRewards();
    ShowOptional();
}

void TaskOpDisplayDlg::DisplayUndeliverQuest()
{
    ShowDescription();
    ShowGoal();
    Hide({"Rewards", "Coins", "CoinEdit", "Exp", "ExpEdit", "Optional"});
    HideCells({kAwardCells.first, kOptionalCells.last});
}

void TaskOpDisplayDlg::DisplayDeliverQuest()
{
    ShowDescription();
    Hide({"Goal", "GoalDescrip"});
    ShowRewards();
    ShowOptional();
}

void TaskOpDisplayDlg::ShowDescription()
{
    // Assigns the height instead of adding to it, so the description must be the first part
    // placed.
    if (auto* edit = Child<RDWnd2DRichEditCL>("Description"))
        m_nTotalHeight = FillDescription(*edit, kShortDescriptionLines);
}

void TaskOpDisplayDlg::ShowGoal()
{
    if (m_QuestInfo.m_vecGoalLines.empty())
        return Hide({"Goal", "GoalDescrip"});
    PlaceHeading(MakeHeading("Goal", kTextGoal));
    if (auto* edit = Child<RDWnd2DRichEditCL>("GoalDescrip"))
        PlaceGoalLines(*edit);
}

void TaskOpDisplayDlg::ShowRewards()
{
    if (HasRewards())
        PlaceHeading(MakeHeading("Rewards", kTextRewards));
    else
        Hide({"Rewards"});

    m_nCurX = 0;
    const int goldHeight = PlaceAmount("Coins", "CoinEdit", m_QuestInfo.m_strGold);
    // Both amounts share a row: experience starts at x 136 beside gold, or at 0 when there is no
    // gold.
    m_nCurX = m_QuestInfo.m_strGold.empty() ? 0 : kSecondAmountX;
    const int expHeight = PlaceAmount("Exp", "ExpEdit", m_QuestInfo.m_strExp);
    // The shared row is counted once. With gold alone expHeight is 0, and the gold's height is
    // used.
    m_nTotalHeight += expHeight > 0 ? expHeight : goldHeight;

    // The returned height is not used; a row of awards moves the cursor down by the fixed cell
    // step of 40.
    ShowCellRow(kAwardCells, m_QuestInfo.m_vecAwardItems);
    if (!m_QuestInfo.m_vecAwardItems.empty())
        m_nTotalHeight += kCellStep;
}

void TaskOpDisplayDlg::ShowOptional()
{
    // Only styles and labels the heading; the base method then places it, or hides it when nothing
    // is optional.
    MakeHeading("Optional", kTextOptional);
    QuestPane::ShowOptional();
    MarkChoice();
}

RDWnd2DBaseCL* TaskOpDisplayDlg::MakeHeading(std::string_view name, int textNumber)
{
    RDWnd2DBaseCL* heading = StyleLabel(Child(name), kLabelColor, RDWnd2DEditCL::kCenterHorizontally);
    SetControlUtf8(heading, Text(textNumber));
    return heading;
}

/// Puts an icon at the cursor and the amount beside it, or hides both. Answers the height that they need.
int TaskOpDisplayDlg::PlaceAmount(std::string_view iconName, std::string_view editName, const std::string& amount)
{
    if (amount.empty()) {
        Hide({iconName, editName});
        return 0;
    }
    RDWnd2DBaseCL* icon = Child(iconName);
    RefreshCtrlSetting(icon);
    if (RDWnd2DBaseCL* edit = StyleLabel(Child(editName), kAmountColor, 0)) {
        SetControlGbk(edit, amount);
        // The amount stands 28 to the right of its icon and 5 lower, so experience beside gold has
        // its number at x 164.
        edit->SetPosM(m_nCurX + kIconWidth, m_nTotalHeight + kAmountDrop);
        edit->SetVisibleM(true);
    }
    return icon ? icon->GetSizeM().height + kRowGap : 0;
}

/// It must not answer itself meanwhile, nor be set to when the character's answer fills it again.
void TaskOpDisplayDlg::TakeInHand()
{
    m_bHandledByPlayer = true;
    GameMain::GetInstance()->GetAutoQuest().ChangeStatus(AutoQuest::kIdle);
}

/// A player who looks at the rewards answers the dialog by hand.
void TaskOpDisplayDlg::Item_OnLButtonDown(EventDataD& event)
{
    // Comes before the lookup, so touching an award or an empty cell also hands the dialog to the
    // player, though it may choose nothing.
    TakeInHand();
    const auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(event.m_pWnd);
    const ItemGUIData* item = cell ? cell->GetItemData() : nullptr;
    const auto position = item ? m_mapOptionalIndex.find(item->m_nConfigID) : m_mapOptionalIndex.end();
    if (position == m_mapOptionalIndex.end())
        return;
    m_nSelectItem = position->second;
    MarkChoice();
}

/// A cell's own highlight goes with the focus; the choice must stay in sight.
void TaskOpDisplayDlg::MarkChoice()
{
    // Position 2 marks "Item9", since 9 - 7 = 2. The differences run from 0 to 11, so kNoChoice,
    // -1, matches no cell and every mark is cleared.
    for (int number = kOptionalCells.first; number <= kOptionalCells.last; ++number) {
        if (RDWnd2DItemCtrl* cell = GetCell(number))
            cell->SetDrawPostImageID(number - kOptionalCells.first == m_nSelectItem ? cell->GetHighlightImage() : 0);
    }
}

void TaskOpDisplayDlg::UpDatedataM()
{
    // The texts are redrawn on every 21st call, not on each one.
    if (++m_nRefreshCount == kFramesPerRedraw) {
        m_nRefreshCount = 0;
        for (const char* name : {"Description", "GoalDescrip"}) {
            if (RDWnd2DBaseCL* text = FindChild(name))
                text->Invalidate();
        }
    }
    QuestPane::UpDatedataM();
}

void TaskOpDisplayDlg::RenderM(ICanvas* canvas)
{
    QuestPane::RenderM(canvas);
    // The scroll offset moves only the touches; the picture moves with the node, inside its clip region.
    AddOffset(m_nPosX, m_nPosY + m_nWndOffsetY);
}

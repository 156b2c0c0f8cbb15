/*
 * Shows one quest as sections stacked from top to bottom, and sets out for it at the press of a
 * button. SetQuestContent converts the quest into m_QuestInfo, resets the cursor made of m_nCurX
 * and m_nTotalHeight, and lets the sections place themselves in turn, so their order is part of
 * the layout. The button picks the link that fits the quest's state and follows it through
 * QuestLinks. Controls are looked up by name, and the code here skips those it tests and does not
 * find.
 */
#include "Classes/Windows/Quest/QuestDisplayAreaDlg.h"

#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Quest/QuestLinks.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kTextTaker = 50;
constexpr int kTextGiver = 51;
constexpr RDColor kNpcLinkColor = 0xFFFFC731;

/// As the pane's user data 0.
constexpr int kHideRewards = 1;

constexpr int kShortDescriptionLines = 2;
constexpr int kDescriptionGap = 8;
// Two pairs of label and link in one row; each link starts 83 to the right of its label (0 and 83,
// 232 and 315).
constexpr std::pair<std::string_view, int> kNpcRow[] = {
    {"Accept", 0}, {"FromNPC", 83}, {"Finish", 232}, {"ToNPC", 315}};

// The rewards stand side by side around the pane's middle.
constexpr int kMiddleX = 320;
constexpr int kRewardWidth = 80;
constexpr int kAmountRightEdge = 68;

/// GBK; in tens of thousands from there on.
std::string Abbreviate(const std::string& amount)
{
    constexpr int kTenThousand = 10'000;
    // The division drops the remainder: "9999" stays as it is, while "25000" becomes 2 with the
    // sign for ten thousand.
    const int value = StringHelper::stringToInt(amount);
    return value < kTenThousand ? amount : std::to_string(value / kTenThousand) + GbkWording("万");
}

}  // namespace

QuestDisplayAreaDlg::QuestDisplayAreaDlg(const std::string& name, RDWnd2DBaseCL* parent) : QuestPane(name, parent)
{
    if (BuildFromLayoutOrScript(*this, "TaskDisplayArea"))
        StyleLayout();
    PassWheelToParent();
    for (const char* links : {"FromNPC", "ToNPC", "GoalEdit"})
        Bind(links, WndEvent::LButtonDown, &QuestDisplayAreaDlg::RichEdit_OnLButtonDown);
    OnTap("goForTask", &QuestDisplayAreaDlg::GoForTask_OnLButtonUp);
    // Settled once, at building. With rewards off, SetQuestContent skips both reward sections, and
    // their controls stay hidden as HideQuestData left them.
    m_bShowRewards = GetUserData(0) != kHideRewards;
    UpDatedataM();
}

/// A layout file gives only places; a script dresses its controls itself.
void QuestDisplayAreaDlg::StyleLayout()
{
    for (const char* name : {"Edit", "GoalEdit"})
        StyleText(Child<RDWnd2DRichEditCL>(name));

    const std::pair<const char*, RDColor> kNpcTexts[] = {
        {"Accept", kLabelColor}, {"Finish", kLabelColor}, {"FromNPC", kNpcLinkColor}, {"ToNPC", kNpcLinkColor}};
    for (const auto& [name, color] : kNpcTexts) {
        if (auto* edit = Child<RDWnd2DRichEditCL>(name)) {
            edit->AddFlagsM(kWndClipChildren);
            edit->SetEditEnable(false);
            edit->SetDefaultTextColor(color);
        }
    }
    SetChildUtf8("Accept", Text(kTextGiver));
    SetChildUtf8("Finish", Text(kTextTaker));

    for (const auto& [name, text] :
         {std::pair{"Goal", kTextGoal}, {"Awards", kTextRewards}, {"Optional", kTextOptional}})
        SetControlUtf8(StyleLabel(Child(name), kLabelColor, 0), Text(text));
    for (const char* name : {"CoinEdit", "ExpEdit"}) {
        if (RDWnd2DBaseCL* amount = StyleLabel(FindChild(name), kAmountColor, RDWnd2DEditCL::kCenterHorizontally))
            amount->SetVisibleM(false);
    }
    for (const char* name : {"Coins", "Exp"}) {
        if (RDWnd2DBaseCL* icon = FindChild(name)) {
            icon->SetCanRevMsg(false);
            icon->SetVisibleM(false);
        }
    }
    constexpr int kLastStyledCell = 12;
    for (int number = kAwardCells.first; number <= kLastStyledCell; ++number)
        StyleCell(GetCell(number));
    // The pane starts out empty; SetQuestContent brings back what a quest needs.
    HideQuestData();
}

bool QuestDisplayAreaDlg::KeepsLayout() const
{
    return GameStatus::GetInstance()->m_classicNpcTalk;
}

void QuestDisplayAreaDlg::SetQuestContent(const QuestHolder& quest)
{
    // Must precede the conversion, which reads the kind to choose the text.
    m_QuestInfo.m_nTextKind = kQuestDescribe;
    ConvertToQuestInfo(quest, m_QuestInfo);
    // Scripts hear of the quest once m_QuestInfo is filled, but before the sections are laid out.
    OnGameLuaEvent(LuaEvent::QuestPaneShown, m_QuestInfo.m_nQuestID);

    // Each quest starts again at the top; otherwise its sections would be stacked below those of
    // the quest shown before.
    m_nCurX = m_nTotalHeight = 0;
    ShowDescription();
    ShowNPC();
    ShowGoal();
    if (m_bShowRewards) {
        ShowRewards();
        ShowOptional();
    }
    SetChildGbk("titleEdit", m_QuestInfo.m_strName);
    for (const char* name : {"goForTask", "title", "titleEdit"})
        SetChildVisible(name, true);
}

void QuestDisplayAreaDlg::HideQuestData()
{
    Hide({"Edit", "GoalEdit", "Goal", "Accept", "Finish", "FromNPC", "ToNPC", "Awards", "Optional", "CoinsBG", "ExpBG",
          "goForTask", "title", "titleEdit"});
    // One range from the first award cell to the last optional one, so both groups go together.
    HideCells({kAwardCells.first, kOptionalCells.last});
}

// Changes the one control only: m_QuestInfo and the cursor still belong to the quest shown last.
void QuestDisplayAreaDlg::SetEditContent(const std::string& text)
{
    SetChildGbk("Edit", text);
    SetChildVisible("Edit", true);
}

void QuestDisplayAreaDlg::ShowDescription()
{
    // Assigns the height instead of adding to it, so the description has to be the first section.
    if (auto* edit = Child<RDWnd2DRichEditCL>("Edit"))
        m_nTotalHeight = FillDescription(*edit, kShortDescriptionLines) + kDescriptionGap;
}

// The four controls share a row, so the height is added once, after the loop; adding it inside
// would push each control below the one before. The last control found decides the height, and if
// there is none the cursor does not move.
void QuestDisplayAreaDlg::ShowNPC()
{
    SetChildGbk("FromNPC", m_QuestInfo.m_strFromNpc);
    SetChildGbk("ToNPC", m_QuestInfo.m_strToNpc);
    int height = 0;
    for (const auto& [name, x] : kNpcRow) {
        if (RDWnd2DBaseCL* control = Child(name)) {
            m_nCurX = x;
            RefreshCtrlSetting(control);
            height = control->GetSizeM().height + kRowGap;
        }
    }
    m_nTotalHeight += height;
}

void QuestDisplayAreaDlg::ShowGoal()
{
    if (m_QuestInfo.m_vecGoalLines.empty())
        return Hide({"Goal", "GoalEdit"});
    PlaceHeading(Child("Goal"), 0);
    if (auto* edit = Child<RDWnd2DRichEditCL>("GoalEdit"))
        PlaceGoalLines(*edit);
}

// Coins and experience stand side by side when both are given, at 320 - 80 = 240 and at 320. One
// alone is centred at 320 - 40 = 280. Only x changes; the layout keeps y.
void QuestDisplayAreaDlg::ShowRewards()
{
    SetChildVisible("Awards", HasRewards());
    const bool both = !m_QuestInfo.m_strGold.empty() && !m_QuestInfo.m_strExp.empty();
    const int aloneX = kMiddleX - kRewardWidth / 2;
    ShowAmount("CoinsBG", "CoinEdit", m_QuestInfo.m_strGold, both ? kMiddleX - kRewardWidth : aloneX);
    ShowAmount("ExpBG", "ExpEdit", m_QuestInfo.m_strExp, both ? kMiddleX : aloneX);
    ShowAwardCells();
}

void QuestDisplayAreaDlg::ShowAmount(const std::string& backName, std::string_view editName, const std::string& amount,
                                     int x)
{
    RDWnd2DBaseCL* back = Child(backName);
    if (!back)
        return;
    // Visibility is set either way, so an amount left from the quest before disappears.
    back->SetVisibleM(!amount.empty());
    if (amount.empty())
        return;
    back->SetPosM(x, back->GetPosM().y);

    if (RDWnd2DBaseCL* edit = FindControl(back, editName)) {
        const std::string text = Abbreviate(amount);
        // In GBK, every byte is half a character wide.
        const int width = GetScreenCanvas()->GetCurFont()->FontHeight * static_cast<int>(text.size()) / 2;
        SetControlGbk(edit, text);
        // Aligned to the right by moving the edit. With a font height of 12, "25000" is shortened
        // to 3 bytes of GBK, so the width is 12 * 3 / 2 = 18 and x is 68 - 18 = 50.
        edit->SetPosM(kAmountRightEdge - width, edit->GetPosM().y);
    }
}

void QuestDisplayAreaDlg::ShowAwardCells()
{
    HideCells(kAwardCells);
    std::vector<ItemGUIDataCL>& items = m_QuestInfo.m_vecAwardItems;
    // The last cell's number serves as the number of cells, which holds as long as the numbering
    // starts at 1. Awards beyond it are not shown.
    const int count = std::min(static_cast<int>(items.size()), kAwardCells.last);
    for (int i = 0; i < count; ++i) {
        if (RDWnd2DItemCtrl* cell = GetCell(kAwardCells.first + i)) {
            // Centres the row on the pane's middle: three awards start at 320 - 120 = 200 and go
            // on at 280 and 360.
            cell->SetPosM(kMiddleX - count * kRewardWidth / 2 + i * kRewardWidth, cell->GetPosM().y);
            // The cell gets the address of an element in m_QuestInfo, not of a local copy; it
            // holds until the next conversion replaces the vector.
            cell->SetItemInfo(&items[i]);
            cell->SetVisibleM(true);
            cell->Invalidate();
        }
    }
}

void QuestDisplayAreaDlg::GoForTask_OnLButtonUp()
{
    QuestLinks::StopAutoAttack();
    const auto questId = static_cast<uint16_t>(m_QuestInfo.m_nQuestID);
    const QuestData* store = QuestData::GetInstance();
    // A quest that can still be accepted leads to its giver, a ready one to its taker, and any
    // other to the first link in its goals.
    const char* name = store->IsQuestAcceptable(questId) ? "FromNPC"
                       : store->IsQuestReady(questId)    ? "ToNPC"
                                                         : "GoalEdit";
    auto* edit = Child<RDWnd2DRichEditCL>(name);
    // The link has to be selected in the edit, because Follow takes the selected item from there.
    RichEditRenderItem* item = edit ? QuestLinks::SelectFirstLink(*edit) : nullptr;
    RichEditScripData* link = item ? item->GetScripData() : nullptr;
    if (!link)
        return;

    // The character links are built without a quest id, so it is written into the link before that
    // is followed.
    link->params["QUESTID"] = std::to_string(questId);
    const QuestAction action = QuestLinks::BeginWalkFor(questId);
    if (TaskWindow* tracker = TaskWindow::Find())
        tracker->QuestIDToIdx(questId);
    QuestLinks::Follow(*edit, *this, action);
}

/*
 * Keeps the list of quest buttons, the selection and the detail pane in step with the list in
 * QuestData. A button's position is the quest's position in that list. UpdataQuestData rebuilds
 * the buttons and ends in ShowSelection, which a tap on a button also reaches after changing
 * m_nSelIndex; ShowSelection then refreshes the pane, the highlight and the lower buttons. The
 * buttons either come with the layout, in a fixed number, or are made here as needed, and
 * m_nLayoutBtnCount tells which.
 */
#include "Classes/Windows/Quest/QuestDlg.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Quest/GoalText.h"
#include "Classes/Windows/Quest/QuestDisplayAreaDlg.h"
#include "Classes/Windows/Quest/QuestTracing.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kTextGoalLine = 20;
constexpr int kTextCancelTracing = 117;
constexpr int kTextResumeTracing = 118;
constexpr int kTextTestFileTooLong = 119;

constexpr uint32_t kButtonImage = 1854500002;
constexpr RDPoint kFirstButtonPos{6, 5};
constexpr int kButtonStep = 96;
constexpr std::pair<const char*, RDPoint> kButtonLines[] = {{"Name", {20, 20}}, {"Goal", {20, 50}}};
constexpr RDSize kButtonLineSize{270, 20};

constexpr GoalStyle kGoalStyle{"COLOR_WHITE", "COLOR_WHITE", "COLOR_RED", ""};

/// Lets a writer try out the markup of a description.
constexpr char kTestFile[] = "TestQuestLayout.txt";
constexpr size_t kTestFileLimit = 4096;

// Creation, lookup and binding all go by this name, so buttons that come with a layout must be
// called QuestBtn0, QuestBtn1 and so on.
std::string ButtonName(int position)
{
    return "QuestBtn" + std::to_string(position);
}

// True if the quest has any goal that is a matter of numbers; GetGoalInfo uses it to choose the
// text of a ready quest.
bool HasCountedGoals(const QuestTraceData& trace)
{
    return !trace.groupHuntings.empty() || !trace.huntings.empty() || !trace.huntLevels.empty() ||
           !trace.groupItems.empty() || !trace.items.empty();
}

}  // namespace

QuestDlg::QuestDlg(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build()) {
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
        AddFlagsM(kWndTopOnActivate);
    }
    CloseOnTap("Close");
    if (RDWnd2DBaseCL* frame = FindChild("GUI_2"))
        frame->SetCanRevMsg(false);
    MakeLabel("QuestName", RDWnd2DEditCL::kCenterHorizontally);
    if (RDWnd2DBaseCL* title = Child("QuestName"))
        title->SetTextColorM(kQuestNameColor);

    // The pane must exist before LayOutFromFile, which writes into it directly or through
    // ShowSelection.
    m_pDisplay = WndHandle<QuestDisplayAreaDlg>(new QuestDisplayAreaDlg("TaskDisplayArea", this));
    m_pDisplay.Get()->AttachNode();
    OnTap("DropQuest", &QuestDlg::OnDropQuestButton);
    OnTap("TraceQuest", &QuestDlg::OnTraceQuestButton);
    // Also needed before LayOutFromFile: a count of 0 here is what makes UpdataQuestData create
    // buttons.
    m_nBtnCount = m_nLayoutBtnCount = GetUserData(0);
    LayOutFromFile();
    UpDatedataM();
}

QuestDlg::~QuestDlg()
{
    OnGameLuaEvent(LuaEvent::QuestDlgClosed);
}

void QuestDlg::LayOutFromFile()
{
    FileBase* files = FileBase::GetInstance();
    const std::string path = files->GetCurWorkPath() + kTestFile;
    // The usual case: without a test file the log is filled from the store. With one, the list is
    // not filled here, and the pane shows the file's text instead.
    if (!files->IsFileExist(path))
        return UpdataQuestData();

    // The limit itself is already too long: 4095 bytes are shown, 4096 bring up the message.
    if (const std::string text = files->GetStringFromFile(path); text.size() < kTestFileLimit)
        m_pDisplay.Get()->SetEditContent(text);
    else
        MessageBoxCL::Show(Text(kTextTestFileTooLong), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
}

void QuestDlg::UpdataQuestData()
{
    const std::list<QuestHolder>& quests = QuestData::GetInstance()->GetQuestData();
    m_nQuestCount = static_cast<int>(quests.size());
    // An index equal to the number of quests means that nothing is selected. If the third of three
    // quests was selected and one goes, index 2 now equals the count and the pane stays empty.
    m_nSelIndex = std::min(m_nSelIndex, m_nQuestCount);

    // Buttons are added but never removed: with 2 buttons and 5 quests, positions 2, 3 and 4 are
    // made. If the list shrinks later, the loop below hides the surplus, and AddQuest shows them
    // again when they are needed.
    while (m_nLayoutBtnCount == 0 && m_nBtnCount < m_nQuestCount)
        CreateButton(m_nBtnCount++);
    for (int position = m_nQuestCount; position < m_nBtnCount; ++position) {
        if (RDWnd2DBaseCL* button = GetButton(position))
            button->SetVisibleM(false);
    }
    for (int position = 0; const QuestHolder& quest : quests)
        AddQuest(quest, position++);
    ShowSelection();
}

RDWnd2DBaseCL* QuestDlg::GetButton(int position) const
{
    return Child("QuestList\\" + ButtonName(position));
}

void QuestDlg::CreateButton(int position)
{
    RDWnd2DBaseCL* list = Child("QuestList");
    if (!list)
        return;
    // Buttons stand in one column, 96 apart: position 2 is at y = 5 + 2 * 96 = 197.
    auto* button = new RDWnd2DButtonCL(ButtonName(position), list, kButtonImage, kFirstButtonPos.x,
                                       kFirstButtonPos.y + kButtonStep * position);
    button->AttachNode();
    // OnActiveButton reads this back to learn which quest was tapped.
    button->SetWndParam(position);
    for (const auto& [name, place] : kButtonLines) {
        auto* line =
            new RDWnd2DRichEditCL(name, button, place.x, place.y, kButtonLineSize.width, kButtonLineSize.height);
        line->AttachNode();
        // The two text lines take no input of their own, which leaves taps to the button that
        // holds them.
        line->SetEnableM(false);
        line->SetCanRevMsg(false);
    }
}

void QuestDlg::AddQuest(const QuestHolder& quest, int position)
{
    RDWnd2DBaseCL* button = OnTap("QuestList\\" + ButtonName(position), &QuestDlg::OnActiveButton);
    if (!button)
        return;
    // Both stay empty if GetGoalInfo returns early, so an old text on a reused button is
    // overwritten with nothing.
    std::string name, goal;
    GetGoalInfo(quest, name, goal);
    button->SetVisibleM(true);
    SetControlGbk(FindControl(button, "Name"), name);
    SetControlGbk(FindControl(button, "Goal"), goal);
}

void QuestDlg::GetGoalInfo(const QuestHolder& quest, std::string& name, std::string& goal)
{
    const QuestData* store = QuestData::GetInstance();
    const QuestTraceData* trace = store->FindQuestTrace(quest.id);
    if (!trace || !QuestData::FindTemplate(quest.id))
        return;
    const bool ready = store->IsQuestReady(quest.id);

    name = GoalText::Colored("COLOR_YELLOW", quest.name);
    // This mark and the next open a colour without closing it; the single end code below does that
    // for both.
    if (trace->canAccept)
        name += "#COLORCOLOR_GREENG#" + GbkText(kTextQuestOffered);
    if (ready)
        name += "#COLORCOLOR_GREENG#" + GbkText(kTextQuestReady);
    name += "#COLOREND#";

    // A ready quest without counted goals shows its closing text. One with counts keeps the
    // progress text, so that the full counts remain visible.
    const std::string& text = ready && !HasCountedGoals(*trace) ? quest.accomplishing : quest.progressing;
    goal = GoalText::Colored("COLOR_SKYBLUE", GbkText(kTextGoalLine) + ": ") +
           GoalText::FormatLine(text, *trace, kGoalStyle);
}

void QuestDlg::OnActiveButton(EventDataD& event)
{
    const uint32_t position = event.m_pWnd ? event.m_pWnd->GetWndParam() : 0;
    // Compared as unsigned before the cast, so a huge parameter ends up as the number of quests,
    // which selects nothing, and not as a negative index.
    m_nSelIndex = static_cast<int>(std::min<uint32_t>(position, m_nQuestCount));
    ShowSelection();
}

void QuestDlg::ShowSelection()
{
    const std::list<QuestHolder>& quests = QuestData::GetInstance()->GetQuestData();
    // The store keeps a list, so the quest is reached by stepping from the start; the bounds test
    // must come first, since stepping past the end is undefined.
    const QuestHolder* quest = m_nSelIndex < std::ssize(quests) ? &*std::next(quests.begin(), m_nSelIndex) : nullptr;
    // 0 stands for no selection; the drop and trace handlers return at once on it.
    m_nSelQuestID = quest ? quest->id : 0;
    if (QuestDisplayAreaDlg* pane = m_pDisplay.GetLive()) {
        // Hidden first, so that without a quest the pane is left empty and with one no section of
        // the last quest remains.
        pane->HideQuestData();
        if (quest)
            pane->SetQuestContent(*quest);
    }

    // Either count may be the larger one: hidden buttons outnumber the quests after a drop, and a
    // fixed layout may have fewer buttons than quests.
    for (int position = 0; position < std::min(m_nQuestCount, m_nBtnCount); ++position) {
        RDWnd2DBaseCL* entry = GetButton(position);
        if (m_nLayoutBtnCount != 0) {
            if (RDWnd2DBaseCL* mark = FindControl(entry, "HightLight"))
                mark->SetVisibleM(position == m_nSelIndex);
        } else if (auto* button = dynamic_cast<RDWnd2DButtonCL*>(entry)) {
            button->SetIsActivePageBtn(position == m_nSelIndex);
        }
    }
    SetChildVisible("DropQuest", m_nSelQuestID != 0);
    ShowEmptyLine();
    UpdateTraceButton();
}

// At most one of the two lines is visible, and neither while the log holds a quest. It runs on its
// own when only the offers change.
void QuestDlg::ShowEmptyLine()
{
    const QuestData& store = *QuestData::GetInstance();
    const bool empty = store.GetQuestData().empty();
    const bool offered = !store.GetEnableAcceptQuestList().empty();
    SetChildVisible("NoQuestLine", empty && offered);
    SetChildVisible("NoWorkLine", empty && !offered);
}

void QuestDlg::OnDropQuestButton()
{
    if (m_nSelQuestID == 0)
        return;
    // Clears the mark along with the quest, so that the id does not stay off the tracker after the
    // quest is dropped.
    QuestTracing::SetCancelled(m_nSelQuestID, false);
    QuestData::DropQuest(m_nSelQuestID);
    // The old position would now point to another quest or past the end, so the selection returns
    // to the first entry.
    m_nSelIndex = 0;
    UpdataQuestData();
}

void QuestDlg::UpdateTraceButton()
{
    SetChildVisible("TraceQuest", m_nSelIndex == 0);
    SetChildEnable("TraceQuest", m_nSelQuestID != 0);
    // The caption names what the next tap does, not the present state: a quest that is off the
    // tracker offers to resume.
    if (m_nSelQuestID != 0)
        SetChildUtf8("TraceQuest",
                     Text(QuestTracing::IsCancelled(m_nSelQuestID) ? kTextResumeTracing : kTextCancelTracing));
}

/// Takes the selected quest off the tracker, or puts it back.
void QuestDlg::OnTraceQuestButton()
{
    if (m_nSelQuestID == 0)
        return;
    QuestTracing::SetCancelled(m_nSelQuestID, !QuestTracing::IsCancelled(m_nSelQuestID));
    // Comes after the mark is switched, so that the tracker is refreshed with the new state.
    TaskWindow::Refresh();
    UpdateTraceButton();
}

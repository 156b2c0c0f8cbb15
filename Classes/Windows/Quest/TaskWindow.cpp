/*
 * Fills the numbered slots of the tracker from the quest store and turns a tap on a slot into a
 * walk to its goal. Refresh hands the store's trace list to UpdataMobileQuestTrace, which lets
 * FillSlot write one quest into each slot and leave the quest's id as the parameter of the slot's
 * button. A tap reads that parameter back and ends in FollowSlot. Slots are found by name,
 * numbered from 1, and the first number without a window ends the row. Folding is separate:
 * m_bExpanded holds its state, and ShowTaskWindow applies it to the controls and the window's
 * size.
 */
#include "Classes/Windows/Quest/TaskWindow.h"

#include "Classes/App/GameMain.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Quest/GoalText.h"
#include "Classes/Windows/Quest/QuestLinks.h"
#include "Classes/Windows/Quest/QuestTracing.h"
#include "Classes/Windows/Quest/TaskButton.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr std::string_view kSlotButton = "singleBtn";
constexpr size_t kSlotDigits = 3;
constexpr GoalStyle kGoalStyle{"COLOR_GREENG", "COLOR_GOLD2", "COLOR_GREENG", " "};

constexpr uint32_t kUnfoldedOverlay = 1932600012;
constexpr uint32_t kFoldedOverlay = 1932600008;
constexpr RDSize kFoldSize{135, 24};

constexpr int kOfferQueryTimer = 2;
constexpr int kDefaultQuerySeconds = 15;
constexpr int kLeastQuerySeconds = 5;
// Keeps the product with 1000 in StartOfferQuery within an int: 2147483 seconds give 2147483000
// ms, just under the limit of 2147483647.
constexpr int kMostQuerySeconds = std::numeric_limits<int>::max() / 1000;

bool ListsOffers()
{
    return LuaAux::GetLuaGlobal("TaskWindow_AutoQueryTask", 0) != 0;
}

std::string Numbered(std::string_view name, int slot)
{
    return std::string(name) + std::to_string(slot);
}

/// UTF-8.
std::string MakeTitle(const QuestHolder& quest, bool offered, bool ready)
{
    const std::string before = offered ? "#COLORCOLOR_SKYBLUE#" + Text(kTextQuestOffered) : "";
    // The name is converted because the whole title goes to AppendUtf8String.
    return Format("%s#COLORCOLOR_SKYBLUE##TITLE#%s%s#TITLEEND##COLOREND#", before,
                  StringHelper::convertGBKToUTF8(quest.name, true), ready ? Text(kTextQuestReady) : "");
}

}  // namespace

TaskWindow* TaskWindow::Find()
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    return hud ? hud->GetTaskWindow() : nullptr;
}

void TaskWindow::Refresh()
{
    if (TaskWindow* tracker = Find()) {
        const QuestData::TraceList& traces = QuestData::GetInstance()->GetQuestTraceData();
        tracker->UpdataQuestTrace(traces);
        tracker->UpdataMobileQuestTrace(traces);
    }
}

TaskWindow::TaskWindow(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    if (BuildFromLayoutOrScript(*this, "TaskWindow"))
        SetMoveWithLBM();
    SetUpFolding();
    SetUpPages();
    if (ListsOffers())
        StartOfferQuery();
    UpdataMobileQuestTrace(QuestData::GetInstance()->GetQuestTraceData());
    UpDatedataM();
    // The fill above may already have picked the slot of the automatic quest through QuestIDToIdx;
    // a new tracker starts with none all the same.
    m_nAutoSlot = 0;
}

void TaskWindow::StartOfferQuery()
{
    const int seconds = LuaAux::GetLuaGlobal("TaskWindow_AutoQueryTaskElapse", kDefaultQuerySeconds);
    // The clamp comes before the multiplication, so no script value can overflow it: 2 becomes 5
    // seconds, thus 5000 ms. The timer keeps running, but a tick asks only while the store does
    // not know the main line.
    AddTimer(kOfferQueryTimer, std::clamp(seconds, kLeastQuerySeconds, kMostQuerySeconds) * 1000, [](int) {
        if (!QuestData::GetInstance()->KnowsMainLine())
            QuestData::AskAcceptableQuests();
    });
}

// The slots

RDWnd2DBaseCL* TaskWindow::FindSlot(int slot) const
{
    const RDWnd2DBaseCL* slots = FindChild("ClipWnd");
    return slots ? slots->FindChild(Numbered("singleTaskClipWnd", slot)) : nullptr;
}

void TaskWindow::UpdataMobileQuestTrace(const QuestData::TraceList& traces)
{
    if (!Child("ClipWnd"))
        return;
    // A copy, because an offer may be appended and the store's own list must not change.
    QuestData::TraceList listed = traces;
    // Just the first offer is listed, and it comes after the followed quests, so it is the first
    // to go without a slot when they run short.
    if (const auto& offers = QuestData::GetInstance()->GetCanAcceptQuestTraceData(); ListsOffers() && !offers.empty())
        listed.push_back(offers.front());

    int filled = 0;
    for (const QuestTraceData& trace : listed) {
        // The number advances only when the slot was filled, so a skipped quest leaves no gap: of
        // three quests with the second cancelled, the first gets slot 1 and the third slot 2.
        if (FillSlot(filled + 1, trace))
            ++filled;
    }
    // Slots past the last filled one are hidden but not cleared; their text and button parameter
    // stay.
    for (int slot = 1; RDWnd2DBaseCL* window = FindSlot(slot); ++slot)
        window->SetVisibleM(slot <= filled);
    SetChildVisible("NoQuest", filled == 0);

    // When the automatic quest is not among the shown ones, QuestIDToIdx leaves the former slot
    // number standing.
    if (filled == 0)
        m_nAutoSlot = 0;
    else
        QuestIDToIdx(GameMain::GetInstance()->GetAutoQuest().GetQuestID());
}

/// False when the quest is not to be listed, or there is no such slot.
bool TaskWindow::FillSlot(int slot, const QuestTraceData& trace)
{
    const QuestHolder* quest = QuestData::FindTemplate(trace.questId);
    RDWnd2DBaseCL* window = FindSlot(slot);
    auto* edit = FindControl<RDWnd2DRichEditCL>(window, Numbered("singleEdit", slot));
    // Nothing in the slot has been touched up to here, so after a refusal the next quest can use
    // the same slot.
    if (!quest || !edit || QuestTracing::IsCancelled(trace.questId))
        return false;

    const bool ready = QuestData::GetInstance()->IsQuestReady(trace.questId);
    edit->SetIsCanAutoChangeLine(false);
    edit->Clear();
    edit->AppendUtf8String(MakeTitle(*quest, trace.canAccept, ready));
    edit->ChangeLine();
    // The goal line goes in as GBK, unlike the title above. A ready quest shows its accomplishing
    // text, another its progressing text.
    edit->AppendGbkString("  " +
                          GoalText::FormatLine(ready ? quest->accomplishing : quest->progressing, trace, kGoalStyle));

    if (RDWnd2DBaseCL* button = FindControl(window, Numbered(kSlotButton, slot))) {
        button->SetOnLButtonDown(std::bind_front(&TaskWindow::RichEdit_MobileOnLButtonDown, this));
        button->SetWndParam(trace.questId);
    }
    if (RDWnd2DBaseCL* effect = FindControl(window, Numbered("singleFinishEffect", slot)))
        effect->SetVisibleM(ready);
    return true;
}

void TaskWindow::QuestIDToIdx(uint32_t questId)
{
    for (int slot = 1; const RDWnd2DBaseCL* window = FindSlot(slot); ++slot) {
        // A hidden slot still carries the quest that it showed last.
        const RDWnd2DBaseCL* button = window->FindChild(Numbered(kSlotButton, slot));
        if (window->GetVisibleM() && button && button->GetWndParam() == questId) {
            m_nAutoSlot = slot;
            return;
        }
    }
}

void TaskWindow::RichEdit_MobileOnLButtonDown(EventDataD& event)
{
    const std::string_view name = event.m_pWnd->GetIDM();
    // What follows the prefix, at most three characters, is the slot's number: "singleBtn12" gives
    // slot 12.
    const std::string_view digits = name.starts_with(kSlotButton) ? name.substr(kSlotButton.size(), kSlotDigits) : "";
    FollowSlot(StringHelper::stringToInt(digits), event.m_pWnd->GetWndParam());
}

void TaskWindow::FollowSlot(int slot, uint32_t questId)
{
    QuestLinks::StopAutoAttack();
    if (!FindChild("ClipWnd"))
        return;
    m_nAutoSlot = slot;
    auto* edit = FindControl<RDWnd2DRichEditCL>(FindSlot(slot), Numbered("singleEdit", slot));
    if (!edit)
        return;

    QuestAction action = QuestLinks::BeginWalkFor(questId);
    RichEditRenderItem* item = QuestLinks::SelectFirstLink(*edit);
    if (const RichEditScripData* link = item ? item->GetScripData() : nullptr) {
        const int x = StringHelper::stringToInt(link->Text("POSX"));
        const int y = StringHelper::stringToInt(link->Text("POSY"));
        // A link with 120 and 85 replaces the target that BeginWalkFor gave; if either coordinate
        // is 0 or there is no link, that target stands.
        if (x != 0 && y != 0) {
            action.x = x;
            action.y = y;
        }
    }
    QuestLinks::Follow(*edit, *this, action);
}

// Folding

void TaskWindow::SetUpFolding()
{
    if (RDWnd2DBaseCL* frame = FindChild("GUI_2")) {
        frame->SetCanRevMsg(false);
        m_foldSize = kFoldSize;
        // ShowTaskWindow goes back to this size on unfolding.
        SetSizeM(m_foldSize.width, m_foldSize.height);
    }
    if (RDWnd2DBaseCL* model = FindChild("MainBtn")) {
        // The layout's button serves as a model for image and position, which are read before it
        // is closed. The new one has a name of its own, and the later lookups use that.
        auto* button = new TaskButton("MainBtn1", this, model->GetImageID(), model->GetPosM().x, model->GetPosM().y);
        model->CloseM();
        button->AttachNode();
        button->SetOverlayImage(kUnfoldedOverlay);
        OnTap("MainBtn1", &TaskWindow::OnShowTaskWindow_OnLButtonUp);
    }
}

void TaskWindow::OnShowTaskWindow_OnLButtonUp(EventDataD& event)
{
    event.m_pWnd->AddWndProperty("option", "true");
    m_bExpanded = !m_bExpanded;
    ShowTaskWindow();
}

void TaskWindow::ShowTaskWindow()
{
    // "MainBtn1" is not in this list, so folding does not hide the button that unfolds the window
    // again.
    for (const char* name : {"GUI_2", "TaskScroll", "TaskText", "Edit0", "Edit1", "Edit2", "EditBack"}) {
        if (RDWnd2DBaseCL* control = FindChild(name))
            control->SetVisibleM(m_bExpanded);
    }
    if (RDWnd2DRichEditCL* text = GetTaskText())
        text->SetEnableM(m_bExpanded);
    if (auto* button = FindChild<TaskButton>("MainBtn1"))
        button->SetOverlayImage(m_bExpanded ? kUnfoldedOverlay : kFoldedOverlay);
    const RDSize size = m_bExpanded ? m_foldSize : RDSize{};
    SetSizeM(size.width, size.height);
}

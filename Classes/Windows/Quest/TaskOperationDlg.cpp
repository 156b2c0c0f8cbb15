/*
 * Runs the quest dialog: it finds the quest to show, fills the pane and sends the player's
 * acceptance or hand-in. SetTaskInfo is the one way in for content; it sets m_QuestInfo, which the
 * buttons, the pane and the later answers all read. The pane keeps the chosen reward and whether
 * the player has taken over, and the scroll bar's position moves its content. Handing in a quest
 * may refill this same window with the next offer, so a window can serve several quests before it
 * closes.
 */
#include "Classes/Windows/Quest/TaskOperationDlg.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/QuestLinks.h"
#include "Classes/Windows/Quest/TaskOpDisplayDlg.h"
#include "Classes/World/GameSence.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr char kPaneName[] = "TaskOpDisplayArea";
constexpr int kTextChooseReward = 10000;
constexpr RDPoint kDefaultPanePos{21, 89};
constexpr RDSize kDefaultPaneSize{267, 340};
constexpr int kScrollStep = 10;

/// A layout may put such a control under the dialog or under its "TouchBack".
template <class T = RDWnd2DBaseCL>
T* FindOnEitherLevel(const RDWndBaseCL& dialog, std::string_view name)
{
    // The dialog's own level wins when both have a control of that name and type.
    if (T* own = dialog.FindChild<T>(name))
        return own;
    const RDWndBaseCL* back = dialog.FindChildM("TouchBack");
    return back ? back->FindChild<T>(name) : nullptr;
}

}  // namespace

void TaskOperationDlg::Open(uint32_t questId, QUEST_OPERATION_TYPE operation, uint32_t npcTemplateId)
{
    // A quest that the client does not know would be an empty dialog, and one that could accept it unseen.
    const QuestHolder* quest = QuestData::FindTemplate(questId);
    if (auto* dialog = quest ? ShowWnd<TaskOperationDlg>() : nullptr)
        dialog->SetTaskInfo(*quest, operation, npcTemplateId);
}

void TaskOperationDlg::OpenForNpc(uint32_t npcTemplateId)
{
    // An id of 0 also stands for a character that the table lacks, so without this check it would
    // match quests whose giver or taker is unknown.
    if (npcTemplateId == 0)
        return;
    const QuestData* store = QuestData::GetInstance();
    // Quests ready to hand in come before new offers, and the first match ends the search: a
    // character with both opens the hand-in.
    for (const QuestHolder& quest : store->GetQuestData()) {
        if (store->IsQuestReady(quest.id) && QuestLinks::GetTaker(quest.id).id == npcTemplateId)
            return Open(quest.id, kQuestFinish, npcTemplateId);
    }
    for (const uint16_t questId : store->GetEnableAcceptQuestList()) {
        if (QuestData::FindTemplate(questId) && QuestLinks::GetGiver(questId).id == npcTemplateId)
            return Open(questId, kQuestOffer, npcTemplateId);
    }
}

TaskOperationDlg::TaskOperationDlg(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    // Automatic questing, a script or the server may take it away while the player reaches for its buttons or rewards.
    SetGuardsPlaceWhenGone(true);
    if (Build()) {
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
        AddFlagsM(kWndTopOnActivate);
        if (RDWnd2DBaseCL* title = FindOnEitherLevel(*this, "QuestName")) {
            title->SetEnableM(false);
            title->AddFlagsM(RDWnd2DEditCL::kCenterHorizontally);
            title->SetTextColorM(kQuestNameColor);
            title->SetVisibleM(true);
        }
    }
    if (LuaAux::GetLuaGlobal("TaskOperationDlg_AreaEnable", true))
        CreatePane();

    if (RDWndBaseCL* frame = GetChildM("TouchBack\\GUI_2"))
        frame->SetCanRevMsg(false);
    CloseOnTap("TouchBack\\Close");
    CloseOnTap("TouchBack\\Cancel");
    OnTap("TouchBack\\Confirm", &TaskOperationDlg::OnAcceptButton);
    OnTap("TouchBack\\Finish", &TaskOperationDlg::OnFinishButton);
    if (RDWnd2DScrollBarVCL* bar = GetScrollBar())
        bar->SetOnScrollChange([this](EventDataD&) { RichEdit_OnScrollChange(); });
}

void TaskOperationDlg::CreatePane()
{
    RDPoint position = kDefaultPanePos;
    RDSize size = kDefaultPaneSize;
    // The layout's placeholder lends its place and size, so they are read before it is deleted.
    // The real pane then takes over its name, by which GetPane finds it.
    if (RDWnd2DBaseCL* placeholder = FindChild(kPaneName)) {
        position = placeholder->GetPosM();
        size = placeholder->GetSizeM();
        SafeDelete(placeholder);
    }
    auto* pane = new TaskOpDisplayDlg(kPaneName, this);
    pane->SetPosM(position.x, position.y);
    pane->SetSizeM(size.width, size.height);
    pane->SetWndViewPortSize(size.width, size.height);
    pane->AddFlagsM(kWndClipChildren);
    pane->AttachNode();
}

TaskOpDisplayDlg* TaskOperationDlg::GetPane() const
{
    return FindOnEitherLevel<TaskOpDisplayDlg>(*this, kPaneName);
}

RDWnd2DScrollBarVCL* TaskOperationDlg::GetScrollBar() const
{
    return FindOnEitherLevel<RDWnd2DScrollBarVCL>(*this, "ScrollBar");
}

void TaskOperationDlg::SetTaskInfo(const QuestHolder& quest, QUEST_OPERATION_TYPE operation, uint32_t npcTemplateId)
{
    m_QuestInfo.m_nTextKind = operation;
    m_QuestInfo.m_nQuestID = quest.id;
    m_QuestInfo.m_nNextQuestID = quest.next_id;
    m_nQuestType = quest.type;
    m_nNpcTemplateID = npcTemplateId;
    // The character's answer to the selection that opened the dialog refills it.
    const TaskOpDisplayDlg* shown = GetPane();
    // Looks at the quest that the pane still holds, so it must run before SetQuestInfo below. A
    // refill of the same quest leaves the player in charge; a different quest waits for a press
    // again, even if he had touched a reward of the last one.
    if (!shown || shown->GetQuestID() != quest.id || !shown->IsHandledByPlayer())
        GameMain::GetInstance()->GetAutoQuest().ChangeStatus(AutoQuest::kAwaitsPress);
    OnGameLuaEvent(LuaEvent::QuestPaneShown, m_QuestInfo.m_nQuestID);
    if (!Child("TouchBack"))
        return;

    TaskOpDisplayDlg* pane = GetPane();
    if (pane)
        QuestDisplay::ConvertToQuestInfo(quest, m_QuestInfo);
    SetChildGbk("TouchBack\\QuestName", m_QuestInfo.m_strName);
    ShowButtons();
    if (pane) {
        // The scroll range comes from the height of the laid-out content, so the pane is filled
        // before the bar is fitted.
        pane->SetQuestInfo(m_QuestInfo);
        FitScrollBar(*pane);
    }
}

void TaskOperationDlg::ShowButtons()
{
    // The operation decides which one of the three shows; the one for an unfinished quest is
    // visible but disabled.
    SetChildVisible("TouchBack\\Confirm", GetOperation() == kQuestOffer);
    SetChildVisible("TouchBack\\Finish", GetOperation() == kQuestFinish);
    SetChildVisible("TouchBack\\FinishDisable", GetOperation() == kQuestAwait);
    SetChildEnable("TouchBack\\FinishDisable", false);
}

void TaskOperationDlg::FitScrollBar(const TaskOpDisplayDlg& pane)
{
    RDWnd2DScrollBarVCL* bar = GetScrollBar();
    if (!bar)
        return;
    // Content 500 high in a pane of 340 leaves 160 to scroll, and a bar at 200 is brought back to
    // 160. Content that fits gives 0, which hides the bar and returns the pane to its top.
    const int hiddenHeight = std::max(pane.GetDisplayTotalHeight() - pane.GetSizeM().height, 0);
    bar->SetVisibleM(hiddenHeight > 0);
    bar->SetRangeM(0, hiddenHeight);
    bar->SetStep(kScrollStep);
    // A shorter text must not stay scrolled past its end.
    bar->SetCurPosNoEvent(std::min(bar->GetCurPos(), hiddenHeight));
    // The position was set without an event, so the pane's offset has to be brought into line by
    // hand.
    RichEdit_OnScrollChange();
}

void TaskOperationDlg::RichEdit_OnScrollChange()
{
    if (TaskOpDisplayDlg* pane = GetPane()) {
        // The bar is not checked for null, because both present callers have one; a new caller
        // must make sure of it too. The sign is turned round: a bar at 160 shifts the content by
        // -160.
        pane->SetWndOffset(0, -GetScrollBar()->GetCurPos());
        pane->Invalidate();
    }
}

int TaskOperationDlg::MouseWheelM(int delta, RDPoint, int)
{
    // Only the sign of the delta counts: a negative one moves the bar forward by one step, any
    // other back by one. The wheel over the pane's controls arrives here as well, passed on by
    // their handler.
    if (RDWnd2DScrollBarVCL* bar = GetScrollBar(); bar && bar->GetVisibleM())
        bar->SetCurPos(bar->GetCurPos() + (delta < 0 ? bar->GetStep() : -bar->GetStep()));
    return 0;
}

uint64_t TaskOperationDlg::GetNpcGUID() const
{
    // Answers 0 when the dialog was opened without a character or the scene does not find one for
    // the template.
    const auto npc = m_nNpcTemplateID != 0 ? GameSence::GetInstance()->GetNPCByTemplateID(m_nNpcTemplateID) : nullptr;
    return npc ? npc->GetID() : 0;
}

void TaskOperationDlg::SendAccept()
{
    QuestData::AcceptQuest(static_cast<uint16_t>(m_QuestInfo.m_nQuestID));
    // Tells CloseM that the acceptance has gone out, so that closing does not send it a second
    // time.
    m_bAccepted = true;
}

void TaskOperationDlg::LeaveToPlayer()
{
    if (TaskOpDisplayDlg* pane = GetPane())
        pane->TakeInHand();
}

void TaskOperationDlg::OnAcceptButton()
{
    // Must precede CloseM, which would otherwise treat a main-line offer as unanswered and accept
    // it itself.
    SendAccept();
    GameMain::GetInstance()->GetAutoQuest().Follow(m_QuestInfo.m_nQuestID);
    CloseM();
}

void TaskOperationDlg::OnFinishButton()
{
    const TaskOpDisplayDlg* pane = GetPane();
    // The server would otherwise hand out a reward that the player never chose.
    if (pane && !m_QuestInfo.m_vecOptionalItems.empty() && pane->GetSelectItemID() == TaskOpDisplayDlg::kNoChoice) {
        Tools::ShowTypeMessage(Tools::kMessageSystemWindow, GbkText(kTextChooseReward));
        return;
    }
    // Without a choice, as for a quest with no optional rewards, -1 is narrowed to 16 bits and
    // goes out as 65535.
    QuestData::AccomplishQuest(static_cast<uint16_t>(m_QuestInfo.m_nQuestID),
                               static_cast<uint16_t>(pane ? pane->GetSelectItemID() : TaskOpDisplayDlg::kNoChoice));

    // This and the names compared below belong to the quest just handed in, so they are used
    // before SetTaskInfo replaces m_QuestInfo with the next one.
    const uint32_t nextId = m_QuestInfo.m_nNextQuestID;
    if (nextId == 0) {
        QuestData::GetInstance()->ClearNextAutoMoveData();
        return CloseM();
    }
    // When the character who took this quest also gives the next, the follow-up is to open the
    // offer; otherwise it is to walk to the giver.
    const bool sameNpc = m_QuestInfo.m_strNextFromNpc == m_QuestInfo.m_strToNpc;
    QuestData::GetInstance()->SetNextAutoMoveData({
        .questId = static_cast<int>(nextId),
        .target = m_QuestInfo.m_strNextFromNpc,
        .moveType = sameNpc ? QuestNextAutoMoveData::kOpenOffer : QuestNextAutoMoveData::kWalkToNpc,
    });
    // A next quest that the client does not know, or that is not visible, is not offered here and
    // the dialog closes.
    if (const QuestHolder* next = QuestData::FindTemplate(nextId); next && next->visible) {
        SetTaskInfo(*next, kQuestOffer, m_nNpcTemplateID);
        // The next offer's Accept stands where Hand in was: a double click on Hand in does not take it unread.
        RDGetUIManager()->OnWindowRefilled(*this);
    } else
        CloseM();
}

void TaskOperationDlg::CloseM()
{
    // Turning away a main-line offer still accepts it, whichever button led here; offers of other
    // types are simply dropped. This also holds for a main-line offer that refilled the window
    // after a hand-in, because m_nQuestType follows the quest shown.
    if (GetOperation() == kQuestOffer && !m_bAccepted && m_nQuestType == kMainLineQuest)
        SendAccept();
    GameWnd::CloseM();
}

/*
 * Drives automatic questing as a small timed state machine. ChangeStatus picks what to wait for
 * and starts the clock; Update acts once when the wait is over, and either presses the quest
 * dialog's button or lets the tracker follow its slot. Both steps need the task window, and the
 * status then falls back to idle until another wait is started.
 */
#include "Classes/Windows/Quest/AutoQuest.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"

namespace {

bool HasLootToFetch()
{
    constexpr int kLootRange = 8;

    const GameSence& scene = *GameSence::GetInstance();
    const auto player = scene.GetPlayerSelf();
    // Loot counts only while the player attacks automatically; otherwise the search is skipped and
    // the next step is not held up.
    const auto item = player && player->IsAutoAttac() ? scene.GetNearestSenceItem(kLootRange) : nullptr;
    return item && scene.FilterUnAutoPickupItem(*item);
}

}  // namespace

void AutoQuest::Init()
{
    m_standWaitMs = LuaAux::GetLuaGlobal("TaskStandWaitTick", kDefaultStandWaitMs);
    m_stepWaitMs = LuaAux::GetLuaGlobal("TaskWaitTick", kDefaultStepWaitMs);
}

void AutoQuest::ChangeStatus(Status status)
{
    m_status = status;
    m_changeTick = RDGetTickCount();
}

void AutoQuest::Follow(uint32_t questId)
{
    m_questId = questId;
    m_nextQuestId = QuestData::GetTemplate(questId).next_id;
}

void AutoQuest::Reset()
{
    ChangeStatus(kIdle);
    m_questId = 0;
    m_nextQuestId = 0;
    QuestData::GetInstance()->ClearNextAutoMoveData();
    if (auto* dialog = GetWnd<TaskOperationDlg>())
        dialog->LeaveToPlayer();
}

bool AutoQuest::HasWaited(int milliseconds) const
{
    // The unsigned subtraction survives a wrap of the tick count, and widening it to 64 bits keeps
    // the comparison with a signed wait correct.
    return int64_t{RDGetTickCount() - m_changeTick} > milliseconds;
}

void AutoQuest::Update()
{
    TaskWindow* tracker = IsAutoQuesting() ? TaskWindow::Find() : nullptr;
    if (!tracker)
        return;
    if (m_status == kAwaitsPress && HasWaited(m_standWaitMs)) {
        AutoQuestProcess();
        // Set after the press, so it also replaces any status that the press itself has set. The
        // wait ends here even when no dialog was open.
        m_status = kIdle;
    } else if (m_status == kAwaitsStep && tracker->GetAutoSlot() != 0 && HasWaited(m_stepWaitMs) && !HasLootToFetch()) {
        tracker->FollowSlot(tracker->GetAutoSlot(), m_questId);
        m_status = kIdle;
    }
}

void AutoQuest::AutoQuestProcess()
{
    auto* dialog = GetWnd<TaskOperationDlg>();
    if (!dialog)
        return;
    // A dialog that closes on the press swallows the player's presses on its place for a while, as every window that
    // goes by itself does; one that stays, with the next offer or a request to choose a reward, takes them itself.
    if (dialog->GetOperation() == kQuestFinish)
        dialog->OnFinishButton();
    else if (dialog->GetOperation() == kQuestOffer || dialog->GetOperation() == kQuestAwait)
        dialog->OnAcceptButton();
}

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
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

bool HasLootToFetch()
{
    constexpr int kLootRange = 8;

    const GameSence& scene = *GameSence::GetInstance();
    const auto player = scene.GetPlayerSelf();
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

bool AutoQuest::HasWaited(int milliseconds) const
{
    return int64_t{RDGetTickCount() - m_changeTick} > milliseconds;
}

void AutoQuest::Update()
{
    TaskWindow* tracker = IsAutoQuesting() ? TaskWindow::Find() : nullptr;
    if (!tracker)
        return;
    if (m_status == kAwaitsPress && HasWaited(m_standWaitMs)) {
        AutoQuestProcess();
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
    const RDRect place = dialog->GetWindowRectM();
    if (dialog->GetOperation() == kQuestFinish)
        dialog->OnFinishButton();
    else if (dialog->GetOperation() == kQuestOffer || dialog->GetOperation() == kQuestAwait)
        dialog->OnAcceptButton();
    else
        return;
    // A dialog that stays, with the next offer or a request to choose a reward, takes the player's press itself.
    dialog = GetWnd<TaskOperationDlg>();
    if (dialog && dialog->IsLiveM() && dialog->GetVisibleM() && !dialog->IsClosing())
        return;
    // The player may have been reaching for it.
    RDGetUIManager()->SwallowPressesOn(place, kPressedDialogGraceMs);
}

// Quests: keeps the store, the tracker, the log and the characters' marks in step with the server.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Classes/Windows/Quest/QuestLinks.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "QVGUI/RichText/GUIStringParse.h"

namespace {

// Applies the server's quest notices to QuestData first, then redraws the tracker and the log from
// it and tells the scripts. Completing a quest also stores a pending move towards the giver of the
// next one. That move is judged later, when the list of acceptable quests arrives. Quests followed
// by the AutoQuest object of GameMain are pushed one step further when they are added or become
// ready.
constexpr char kAccomplishSound[] = "Sound/Events/renwuwancheng";
constexpr int kVolumeEvents = 6;

void RefreshLog()
{
    if (auto* log = GetWnd<QuestDlg>())
        log->UpdataQuestData();
}

/// By the id of the message, since a quest without a template is traced too.
void ForgetQuest(uint16_t questId)
{
    QuestData::GetInstance()->RemoveQuestRecord(QuestData::GetTemplate(questId));
    QuestData::GetInstance()->RemoveQuestTrace(questId);
    // Comes after both removals, so that the tracker is not redrawn with the quest still in it.
    TaskWindow::Refresh();
}

void GoOnAutomatically(uint16_t questId)
{
    TaskWindow* tracker = TaskWindow::Find();
    // The return stands before Follow, so without a tracker the followed quest and its status stay
    // as they were.
    if (!tracker)
        return;
    AutoQuest& autoQuest = GameMain::GetInstance()->GetAutoQuest();
    autoQuest.Follow(questId);
    autoQuest.ChangeStatus(AutoQuest::kAwaitsStep);
    tracker->QuestIDToIdx(questId);
}

void OpenOffer(int questId)
{
    const QuestHolder& quest = QuestData::GetTemplate(questId);
    auto* dialog = ShowWnd<TaskOperationDlg>();
    if (dialog && quest.visible)
        dialog->SetTaskInfo(quest, kQuestOffer, QuestLinks::GetGiver(questId).id);
}

/// The offers are known now, and with them whether the pending move still has a point.
void TakePendingMove()
{
    QuestData* store = QuestData::GetInstance();
    // A copy, not a reference: the store's own move is cleared below while questId is still needed
    // for OpenOffer.
    const QuestNextAutoMoveData move = store->GetNextAutoMoveData();
    if (move.moveType == QuestNextAutoMoveData::kNone)
        return;
    // Tested before the type of the move, so a move to a quest that is not on offer is dropped
    // whatever its type. An acceptable one of type kOpenAfterTeleport matches neither branch below
    // and stays stored.
    if (!store->IsQuestAcceptable(static_cast<uint16_t>(move.questId))) {
        store->ClearNextAutoMoveData();
    } else if (move.moveType == QuestNextAutoMoveData::kWalkToNpc) {
        // This branch does not clear the move itself, unlike the other two.
        RichEditScripData link;
        GUIStringParse::ParseControlCode(move.target, link);
        GUIPublicApi::GetInstance()->OnRichEditNPCLinkControl(&link);
    } else if (move.moveType == QuestNextAutoMoveData::kOpenOffer) {
        // Cleared before the offer opens, so that the next list of acceptable quests does not open
        // it again.
        store->ClearNextAutoMoveData();
        OpenOffer(move.questId);
    }
}

}  // namespace

void NetDataGS::OnRecv_QuestNpcStateNtf(Proto::QuestNpcStateNtf& message)
{
    GameSence::GetInstance()->SetNPCQuestStatus(message.npcTemplateId, message.questStatus);
}

void NetDataGS::OnRecv_QuestUpdateNtf(Proto::QuestUpdateNtf& message)
{
    QuestData::GetInstance()->UpdateQuestData(message.questId, message.value1, message.value2, message.value3);
    QuestData::GetInstance()->UpdataQuestTrace(message);
    TaskWindow::Refresh();
    RefreshLog();
}

void NetDataGS::OnRecv_QuestAccomplish(Proto::QuestAccomplish&)
{
    CSoundManagerCL::GetInstance()->Play2D(kAccomplishSound, kVolumeEvents);
}

void NetDataGS::OnRecv_QuestAddNtf(Proto::QuestAddNtf& message)
{
    const QuestHolder& quest = QuestData::GetTemplate(message.questId);
    QuestData* store = QuestData::GetInstance();
    store->AddQuestRecord(quest);
    store->AddQuestTrace(message);
    store->RemoveCanAcceptQuest(message);

    // Without the flag the quest is still stored and the scripts still hear of it, but the
    // tracker, the log, the automatic chain and the hunting task are left alone.
    if (message.traceFlag) {
        TaskWindow::Refresh();
        if (GameMain::GetInstance()->GetAutoQuest().Follows(quest.id))
            GoOnAutomatically(message.questId);
        RefreshLog();
        const auto player = GameSence::GetInstance()->GetPlayerSelf();
        // A task id of 0 means that none is set; a task already under way is not replaced by the
        // new quest.
        if (message.levelHuntCount > 0 && player && player->GetAutoTaskID() == 0)
            player->SetAutoTaskID(message.questId);
    }
    OnGameLuaEvent(LuaEvent::QuestAdded, message.questId);
}

void NetDataGS::OnRecv_QuestReadyNtf(Proto::QuestReadyNtf& message)
{
    QuestData::GetInstance()->OnQuestReady(message.questId);
    TaskWindow::Refresh();
    // Both must hold: the template hands itself in, and it is this very quest that is being
    // followed. Being ready is not enough to move the player.
    if (QuestData::GetTemplate(message.questId).autoSubmit &&
        message.questId == GameMain::GetInstance()->GetAutoQuest().GetQuestID())
        GoOnAutomatically(message.questId);
    OnGameLuaEvent(LuaEvent::QuestReady, message.questId);
}

void NetDataGS::OnRecv_QuestCompleteNtf(Proto::QuestCompleteNtf& message)
{
    ForgetQuest(message.questId);
    OnGameLuaEvent(LuaEvent::QuestCompleted, message.questId);

    const uint16_t nextId = QuestData::GetTemplate(message.questId).next_id;
    // Asked even when nextId is 0, the end of a chain; the test of giver.id below then decides
    // whether there is a character to select.
    const QuestLinks::Npc giver = QuestLinks::GetGiver(nextId);
    if (nextId != 0) {
        // The target is kept as link text, the kind of string that TakePendingMove gives to
        // ParseControlCode. With a nextId of 120 it contains "QUESTID : 120".
        const std::string link =
            Format("#NPCLINK<NPCKEYNAME:%s, QUESTID : %d, STR : %s>#", giver.keyName, nextId, giver.name);
        QuestData::GetInstance()->SetNextAutoMoveData({nextId, link, QuestNextAutoMoveData::kOpenAfterTeleport});
    } else {
        // Drops a move left from an earlier quest, which would otherwise outlive the chain it
        // belonged to.
        QuestData::GetInstance()->ClearNextAutoMoveData();
    }
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf(); player && giver.id != 0)
        player->SelectNPCByTemplateID(giver.id);
}

void NetDataGS::OnRecv_QuestDropNtf(Proto::QuestDropNtf& message)
{
    ForgetQuest(message.questId);
    QuestData::AskAcceptableQuests();
    OnGameLuaEvent(LuaEvent::QuestDropped, message.questId);
}

void NetDataGS::OnRecv_QuestQueryCanAcceptNtf(Proto::QuestQueryCanAcceptNtf& message)
{
    // The notice carries the whole list, not a change to it: without clearing, quests no longer on
    // offer would remain. An empty notice leaves an empty list.
    QuestData::GetInstance()->ClearEnableAccepQuestList();
    for (const uint16_t questId : message.questIds.View(message.questCount)) {
        QuestData::GetInstance()->AddEnableAccepQuest(questId);
        // An id of 0 means that the quest has no giver; it is listed all the same, but no
        // character is marked.
        if (const uint16_t giverId = QuestLinks::GetGiver(questId).id)
            GameSence::GetInstance()->SetNPCQuestStatus(giverId, kQuestAcceptable);
    }
    if (auto* log = GetWnd<QuestDlg>())
        log->UpdataEnableAcceptQuest();
    TaskWindow::Refresh();
    // Has to be last: TakePendingMove asks IsQuestAcceptable, and against a list not yet filled it
    // would throw a valid move away.
    TakePendingMove();
}

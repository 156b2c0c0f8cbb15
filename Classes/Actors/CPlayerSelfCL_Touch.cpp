// What a touch on the world means, and acting on the selection.
#include "Classes/Actors/CPlayerSelfCL.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/Windows/Trade/VisitStallNew.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"

namespace {

/// A finger that stays down this long leads the player, where a tap would have sent it to one cell.
constexpr int32_t kHoldTime = 300;
constexpr int kTalkDistance = 5;
constexpr int kStallQueryPause = 1000;

}  // namespace

/// A touch that moves the player or picks a target ends whatever it was doing by itself.
void CPlayerSelfCL::TakeControl()
{
    // Does nothing when automatic attack is already off, which is why StopActing is also called on
    // its own.
    SetAutoAttac(false);
    StopActing();
    ResetAutoQuestState();
    GameMain::GetInstance()->GetAutoQuest().ChangeStatus(AutoQuest::kIdle);
}

/// A touch leaves the quest followed, for the next news of it to take up again; the Stop leaves none.
void CPlayerSelfCL::StopPlayingByItself()
{
    TakeControl();
    GameMain::GetInstance()->GetAutoQuest().Reset();
}

bool CPlayerSelfCL::IsPlayingByItself() const
{
    // A walk without a quest, such as the one to a tapped character, does not count by itself.
    return GetAutoAttac() || m_questAction.questId > 0 || GameMain::GetInstance()->GetAutoQuest().IsAutoQuesting();
}

void CPlayerSelfCL::OnLBtnDown(RDPoint point)
{
    // Noted even for a dead player, as the place last touched.
    m_pointer = point;
    if (!IsAlive())
        return;
    const GameSence* scene = GameSence::GetInstance();
    const RDPoint pixel = scene->ScreenToMapPixel(point);
    const RDSmartPtr<RoleCL> role = scene->PickRole(pixel);
    // A prepared skill goes before everything else under the point, and a role found there becomes
    // its target. Picking works in map pixels, while the skill is given a grid cell.
    if (GetPrepareSkillID() != kNoSkill)
        return CastPreparedSkill(role, scene->ScreenToGrid(point));
    if (role)
        return TapRole(role);
    const RDSmartPtr<SenceItem> item = scene->PickSenceItem(pixel);
    if (!item)
        return TapGround(point);
    // Must come before PickUpItem, because switching automatic attack off sets m_wantedItem to 0.
    TakeControl();
    PickUpItem(item->GetID());
}

void CPlayerSelfCL::OnRBtnDown(RDPoint point)
{
    m_pointer = point;
    if (IsAlive())
        TapGround(point);
}

void CPlayerSelfCL::OnMouseMove(RDPoint point)
{
    m_pointer = point;
}

void CPlayerSelfCL::OnBtnUp()
{
    // Asked before m_holdTick is cleared. A finger lifted after 200 ms was a tap, and its walk
    // goes on; after 300 ms or more the walk stops.
    if (IsTouchHeld())
        StopWalking();
    m_holdTick.reset();
    m_steering.reset();
}

void CPlayerSelfCL::Steer(TerrainPoint offset)
{
    if (offset == TerrainPoint{} || !IsAlive())
        return m_steering.reset();
    // Control is taken only when steering begins; later offsets just replace the direction.
    if (!m_steering)
        TakeControl();
    m_steering = offset;
}

void CPlayerSelfCL::CastPreparedSkill(const RDSmartPtr<RoleCL>& role, TerrainPoint cell)
{
    // Without a role the skill is aimed at the centre of the cell, wrapped in a target object made
    // for this cast.
    if (role)
        UseSkill(GetPrepareSkillID(), false, role);
    else
        UseSkill(GetPrepareSkillID(), false, MakeSmart<AttacAbleObject>(RoleTrackCL::CellCenter(cell)));
}

void CPlayerSelfCL::TapRole(const RDSmartPtr<RoleCL>& role)
{
    if (MOBAManager::IsOn() && !MOBAManager::GetInstance()->CanClickOtherObject())
        return;
    GameSence* scene = GameSence::GetInstance();
    // Must be read before the selection is set below, or each tap would look like a second one on
    // the same role.
    const bool wasSelected = scene->GetCurSelect() == role;
    scene->SetLastSelect(role);
    scene->SetCurSelect(role);

    if (role->GetType() == kRoleMonster) {
        // While fighting automatically, a tap on a monster only changes the target.
        if (!GetAutoAttac())
            TakeControl();
        return DOSelectAttacRole();
    }
    TakeControl();
    // At a distance of 5 a character is addressed on the spot; at 6 the player first travels
    // there, and DOEndMove does the addressing. Another role is attacked only on a second tap, and
    // only with m_useShiftKey off.
    const TerrainPoint cell = role->GetServerPos();
    if (const auto npc = SmartCast<CNpc>(role); npc && GetDistanceTo(cell) > kTalkDistance)
        SetAutoMove(static_cast<int>(npc->GetTemplateID()), cell.x, cell.y, EnableRun());
    else if (!npc && wasSelected && !m_useShiftKey)
        DOSelectAttacRole();
    else
        DOSelectRole();
}

void CPlayerSelfCL::TapGround(RDPoint point)
{
    TakeControl();
    // Starts the time that IsTouchHeld measures. Until 300 ms have passed the walk to the tapped
    // cell goes on; then FollowTouch takes over and leads the player cell by cell.
    m_holdTick = RDGetTickCount();
    WalkTo(GameSence::GetInstance()->ScreenToGrid(point), true);
}

bool CPlayerSelfCL::IsTouchHeld() const
{
    return m_holdTick && static_cast<int32_t>(RDGetTickCount() - *m_holdTick) >= kHoldTime;
}

bool CPlayerSelfCL::FollowTouch()
{
    if (!m_steering && !IsTouchHeld())
        return false;
    // The walk to the tapped cell would otherwise compete with the steps chosen here.
    StopWalking();
    // Steering goes before the finger. Reading m_pointer is sound because m_holdTick is set only
    // in TapGround, whose callers store the point first. From cell (10, 10), a finger over (13,
    // 10) gives (3, 0) and a run, one over (11, 10) gives (1, 0) and a walk.
    const TerrainPoint offset =
        m_steering ? *m_steering : GameSence::GetInstance()->ScreenToGrid(*m_pointer) - GetOwnCell();
    if (const int direction = GameUtilty::GetAttackDir({}, offset); direction != GameUtilty::kNoDir)
        StepInDirection(direction, GameUtilty::GetGridDis({}, offset) > 1);
    // True even if no step was taken: a finger on the player's own cell keeps him standing.
    return true;
}

void CPlayerSelfCL::DOSelectRole()
{
    const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetCurSelect();
    if (!role)
        return;
    if (role->GetType() == kRoleNpc)
        return SelectNPC(role->GetID());
    GameSence::GetInstance()->OnTargetChosen(*role);
    if (const auto player = SmartCast<CPlayer>(role); player && player->GetInStallState())
        OnQueryPlayerStall(player->GetID());
}

void CPlayerSelfCL::DOSelectAttacRole()
{
    DOSelectRole();
    if (CanAttack(GameSence::GetInstance()->GetCurSelect().get()))
        SetClickCommonAttac(true);
}

void CPlayerSelfCL::SelectNPC(uint64_t guid)
{
    const RDSmartPtr<CNpc> npc = GameSence::GetInstance()->GetNPC(guid);
    if (!npc)
        return;
    // While an exchange window is open no character is addressed, and m_selectedNpc keeps its
    // value.
    if (GetWnd<ItemExchange>())
        return;
    m_selectedNpc = guid;
    // Only the turning depends on this; a dead or busy player still sends the request.
    if (IsAlive() && !IsBusy())
        TurnTo(npc->GetCurPos());
    // Otherwise the talk window lists the character's quests.
    if (GameStatus::GetInstance()->m_classicNpcTalk)
        TaskOperationDlg::OpenForNpc(npc->GetTemplateID());
    auto request = MakeMessage<Proto::NpcSelect>();
    request.npcId = guid;
    SendPkg(request);
}

void CPlayerSelfCL::SelectNPCByTemplateID(uint32_t templateId)
{
    GameSence* scene = GameSence::GetInstance();
    // If no such character is in the scene, the selection stays as it is.
    if (const RDSmartPtr<CNpc> npc = scene->GetNPCByTemplateID(templateId)) {
        scene->SetCurSelect(npc);
        SelectNPC(npc->GetID());
    }
}

void CPlayerSelfCL::OnQueryPlayerStall(uint64_t owner)
{
    // One countdown serves all owners: a query within the second is dropped, not delayed, even if
    // it is for another stall.
    if (m_untilStallQuery.IsRunning())
        return;
    m_untilStallQuery.Start(kStallQueryPause);
    auto request = MakeMessage<Proto::TradeStallQuery>();
    request.playerId = owner;
    SendPkg(request);
}

void CPlayerSelfCL::OnCloseStallNtf(uint64_t owner)
{
    // News about another owner's stall leaves the open window alone.
    if (auto* stall = GetWnd<VisitStallNew>(); stall && stall->GetStallGUID() == owner)
        stall->CloseAsGone();
}

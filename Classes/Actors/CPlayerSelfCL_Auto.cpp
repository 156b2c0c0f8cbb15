// What the local player does by itself: journeys, automatic attack and automatic play.
#include "Classes/Actors/CPlayerSelfCL.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameMain.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Hud/SkillBarBase.h"
#include "Classes/Windows/Quest/AutoPathWnd.h"
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameSence.h"

namespace {

constexpr int kTextWalkOnly = 55;
constexpr int kTextTooHurtToRun = 56;

constexpr std::string_view kTeleportForm = "Hyperlink";
// Handed to WalkTo as the reach when a journey ends at a character; a journey without one passes 0
// and aims at the cell itself.
constexpr int kNpcReach = 2;
/// How near its cell a quest's walk must end for the fight to begin.
constexpr int kQuestFightDistance = 2;
constexpr int kLootRange = 8;
constexpr int kHuntRange = 5000;
constexpr int kIdleHuntRange = 8;
// Milliseconds between two searches of FindWork; OnItemAppear and OnPackageChange cut the pause
// short.
constexpr int kSearchPause = 200;

// The leg to be walked next is at the back of the route. An empty route is ruled out before back()
// is called.
bool IsNextJumpPoint(TerrainPoint cell)
{
    const AutoFindPathObject* journey = AutoFindPathObject::GetInstance();
    const auto& route = journey->GetRoute();
    return journey->GetTargetPlace() && !route.empty() && cell == TerrainPoint{route.back().x, route.back().y};
}

}  // namespace

bool CPlayerSelfCL::SetAutoMove(int npcId, int x, int y, int mode, const QuestAction& action)
{
    const TerrainPoint goal{x, y};
    const bool run = mode != 0;
    const bool tooSlow = run && !EnableRun();
    if (tooSlow)
        Tell(m_walkOnly ? kTextWalkOnly : kTextTooHurtToRun);
    // A stall keeps its keeper where he stands: a walk asked for meanwhile would wait and set off when it ends.
    const bool keepsStall = GetInStallState() || GetReadyToStall();
    // A refusal drops the planned journey as well, so it cannot be resumed later. The walk under
    // way and m_autoMove are left as they were.
    if (tooSlow || !IsAlive() || keepsStall) {
        AutoFindPathObject::GetInstance()->Clear();
        return false;
    }

    // Has to be asked before Clear, which would take away the route it reads.
    const bool crossesMaps = IsNextJumpPoint(goal);
    if (!crossesMaps)
        AutoFindPathObject::GetInstance()->Clear();
    // The base version is named on purpose: the override of this class would also end the journey
    // that this leg belongs to.
    CPlayerSelf::StopActing();
    m_wantedItem = 0;
    m_questAction = action.questId > 0 ? action : QuestAction{};
    // On a leg that ends at a jump point the character is not stored, because npcId belongs to the
    // end of the journey. ContinueJourney gets it again from the route on a later map.
    m_autoMove = {crossesMaps ? 0 : npcId, goal};
    WalkTo(goal, run, m_autoMove->npcId > 0 ? kNpcReach : 0);
    return true;
}

void CPlayerSelfCL::ContinueJourney()
{
    m_autoMove.reset();
    const auto next = AutoFindPathObject::GetInstance()->ContinueFrom(GameSence::GetInstance()->GetMapKeyName());
    // EnableRun() serves as the mode, so a player who cannot run walks the next leg instead of
    // being refused. Passing m_questAction back in is sound because SetAutoMove builds a copy
    // before it assigns, and so the quest action lasts over all the legs.
    if (next)
        SetAutoMove(next->npcId, next->x, next->y, EnableRun(), m_questAction);
    else
        FinishQuestAction();
}

/// A cast at somebody else ends the walk before its goal.
void CPlayerSelfCL::DropInterruptedJourney()
{
    if (!m_autoMove || IsWalking())
        return;
    m_autoMove.reset();
    m_questAction = {};
    AutoFindPathObject::GetInstance()->Clear();
}

void CPlayerSelfCL::DOEndMove()
{
    // The move is taken out first, so that it is over whichever branch follows. The return at a
    // jump point leaves m_questAction in place, for ContinueJourney to carry on.
    const std::optional<AutoMove> move = std::exchange(m_autoMove, std::nullopt);
    // At a jump point the server takes over.
    if (!move || IsNextJumpPoint(move->goal))
        return;
    if (move->npcId > 0)
        SelectNPCByTemplateID(static_cast<uint32_t>(move->npcId));
    FinishQuestAction();
}

/// A quest's walk that cannot go on is over, and the Auto button says so: the quest action would keep it at Stop over
/// a player who stands.
void CPlayerSelfCL::GiveUpRefusedWalk()
{
    StopActing();
    m_questAction = {};
}

void CPlayerSelfCL::FinishQuestAction()
{
    // Emptying the member before acting makes an action run once: a second call finds quest 0 and
    // returns.
    const QuestAction action = std::exchange(m_questAction, {});
    if (action.questId == 0)
        return;
    GameMain::GetInstance()->GetAutoQuest().ChangeStatus(AutoQuest::kAwaitsStep);
    // An action without a map key counts as being on the current map. The fight begins at a
    // distance of 2 from the action's cell, but not at 3, where the status changes and nothing
    // else happens.
    const bool onItsMap = action.mapKey.empty() || action.mapKey == GameSence::GetInstance()->GetMapKeyName();
    if (action.autoAttack && onItsMap && GetDistanceTo({action.x, action.y}) <= kQuestFightDistance)
        SetAutoAttac(true);
}

void CPlayerSelfCL::SetFlyShoePos(int x, int y, const std::string& mapKey)
{
    // The quest action stays, to be finished on arrival.
    StopActing();
    const std::string& map = mapKey.empty() ? GameSence::GetInstance()->GetMapKeyName() : mapKey;
    SendScriptForm(kTeleportForm, {"", map, std::to_string(x), std::to_string(y), "", ""});
}

void CPlayerSelfCL::OnServerPlace(TerrainPoint cell)
{
    // A teleport asked for by SetFlyShoePos ends here: any walk is stopped, and the quest action
    // kept for the arrival is finished.
    CPlayerSelf::OnServerPlace(cell);
    StopActing();
    FinishQuestAction();
}

void CPlayerSelfCL::ResetAutoQuestState()
{
    m_questAction = {};
    m_autoTaskId = 0;
}

void CPlayerSelfCL::UpdateAutoPathWnd()
{
    const bool fighting = GetAutoAttac();
    const bool shown = fighting || m_autoMove;
    // ShowWnd is used only when there is something to show; otherwise GetWnd looks for an existing
    // window and may find none, hence the null checks below.
    AutoPathWnd* sign = shown ? ShowWnd<AutoPathWnd>() : GetWnd<AutoPathWnd>();
    if (sign && sign->GetVisibleM() != shown)
        sign->SetVisibleM(shown);
    if (!sign || !shown)
        return;
    sign->SetAutoBattle(fighting);
    sign->ShowFlyShoes(!fighting && m_questAction.questId > 0);
    if (fighting)
        return;
    // Here m_autoMove is sure to hold a value, since the window is shown and the player is not
    // fighting. A journey over several maps offers its final place, a plain walk its own goal.
    if (const auto& place = AutoFindPathObject::GetInstance()->GetTargetPlace())
        sign->SetFlyTo(place->map, place->x, place->y, place->npcId);
    else
        sign->SetFlyTo({}, m_autoMove->goal.x, m_autoMove->goal.y, m_autoMove->npcId);
}

void CPlayerSelfCL::SetAutoAttac(bool on)
{
    // Asking for the present state changes nothing, so the start time is kept. A dead player can
    // be switched off but not on.
    if (on == GetAutoAttac() || (on && !IsAlive()))
        return;
    // A journey that was just planned must outlive the switching off.
    if (on)
        StopActing();
    else
        CPlayerSelf::StopActing();
    m_autoMove.reset();
    m_wantedItem = 0;
    m_autoAttackTick = on ? std::optional(RDGetTickCount()) : std::nullopt;
    SetPrepareSkillID(kNoSkill);
    SkillBarBase::ShowPreparedSkill();
}

uint32_t CPlayerSelfCL::GetAutoAttacTime() const
{
    // The signed difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32. Past 2^31 ms, about 24.8 days, it turns negative and 0 is returned.
    return m_autoAttackTick ? std::max(0, static_cast<int32_t>(RDGetTickCount() - *m_autoAttackTick)) : 0;
}

bool CPlayerSelfCL::FindWork()
{
    // Automatic pick-up alone is enough to look for loot, but monsters are sought only while
    // attacking automatically.
    if ((!GetAutoAttac() && !m_autoPickUp) || m_untilSearch.IsRunning())
        return false;
    // Started before the search, so that a fruitless one also waits 200 ms instead of being
    // repeated on every call.
    m_untilSearch.Start(kSearchPause);
    if (const auto loot = GameSence::GetInstance()->GetNearestSenceItem(kLootRange, true)) {
        PickUpItem(loot->GetID());
        return FetchWantedItem();
    }
    const RDSmartPtr<RoleCL> monster = GetAutoAttac() ? FindPrey(kHuntRange) : nullptr;
    if (!monster)
        return false;
    // DOSelectAttacRole works on the scene's current selection, so the monster has to be selected
    // first.
    GameSence::GetInstance()->SetLastSelect(monster);
    GameSence::GetInstance()->SetCurSelect(monster);
    DOSelectAttacRole();
    return true;
}

RDSmartPtr<RoleCL> CPlayerSelfCL::FindPrey(int range) const
{
    // The range is half the side of a square around the player: from cell (100, 100) a range of 8
    // spans 92 to 108 both ways.
    const TerrainPoint cell = GetOwnCell();
    return GameSence::GetInstance()->GetNearestMonster(
        RDRect::FromEdges(cell.x - range, cell.y - range, cell.x + range, cell.y + range), true);
}

void CPlayerSelfCL::RunAutoPlay()
{
    const int32_t idleTime = static_cast<int32_t>(RDGetTickCount() - m_lastActTick);
    // The product is taken in 64 bits because a long wait would overflow 32. The default of 10
    // seconds gives 10000 ms.
    if (!m_autoPlay || idleTime < int64_t{1000} * m_autoPlayWait)
        return;
    // Counts the idle time anew, so that an attempt that leads to nothing is repeated after a
    // whole wait and not at once.
    m_lastActTick = RDGetTickCount();
    if (m_autoTaskId != 0) {
        AutoQuest& autoQuest = GameMain::GetInstance()->GetAutoQuest();
        autoQuest.Follow(m_autoTaskId);
        autoQuest.ChangeStatus(AutoQuest::kAwaitsStep);
    } else if (FindPrey(kIdleHuntRange)) {
        SetAutoAttac(true);
    }
}

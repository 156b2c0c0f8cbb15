// Walking: every step begins at once, and the server's answer only matters when it disagrees.
#include "Classes/Actors/CPlayerSelf.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr uint8_t kMoveRun = 0;
constexpr uint8_t kMoveWalk = 1;
/// A little less than the step takes, so that requests that were held up can catch up.
constexpr int kStepDelayPercent = 90;
constexpr int kMaxRefusedSteps = 3;
constexpr int kRestAfterRefusal = 200;
constexpr int kFollowDistance = 2;
constexpr int kRestWhenBlocked = 300;

}  // namespace

// Health equal to the minimum still allows running.
bool CPlayerSelf::EnableRun() const
{
    return !m_walkOnly && GetRoleProperty()[RoleAttr::Hp] >= GameStatus::GetInstance()->m_minHpToRun;
}

int CPlayerSelf::GetDistanceTo(TerrainPoint cell) const
{
    return GameUtilty::GetGridDis(GetOwnCell(), cell);
}

// Only stores the order; ContinueWalk takes the steps. The old track goes too, because PlanTrack
// compares the goal but not the reach.
void CPlayerSelf::WalkTo(TerrainPoint goal, bool run, int reach)
{
    ForgetTrack();
    m_walk = {goal, reach, run};
}

void CPlayerSelf::StopWalking()
{
    m_walk.reset();
    ForgetTrack();
}

void CPlayerSelf::ForgetTrack()
{
    m_trackPoints.clear();
    m_trackGoal.reset();
}

// True while there was a walk to deal with, even on the turn that ends it. A blocked way ends the
// walk just as arrival does, once no move is left open.
bool CPlayerSelf::ContinueWalk()
{
    if (!m_walk)
        return false;
    // The walk is over only when the server agrees; it may yet refuse the last step.
    if (StepTowards(m_walk->goal, m_walk->reach, m_walk->run) == Progress::Stepped || m_requests.HasOpenMove())
        return true;
    StopWalking();
    DOEndMove();
    return true;
}

// The old leader is dropped first, so a guid of 0, an unknown one or the player's own simply ends
// the following without a message. Name and cell are copied because the leader may be out of sight
// when EndFollow and Follow need them.
void CPlayerSelf::SetFollowPlayerID(uint64_t guid)
{
    m_followedId = 0;
    const auto leader = guid != 0 ? GameSence::GetInstance()->GetRoleByID(guid) : nullptr;
    if (!leader || leader.get() == this)
        return;
    const auto* player = dynamic_cast<const CPlayer*>(leader.get());
    m_followedName = player ? player->GetPlayerName() : std::string();
    m_followedCell = leader->GetServerPos();
    m_followedId = guid;
}

bool CPlayerSelf::Follow()
{
    if (m_followedId == 0)
        return false;
    if (const auto leader = GameSence::GetInstance()->GetRoleByID(m_followedId)) {
        m_followedCell = leader->GetServerPos();
        // A blocked way does not end the following while the leader is in sight; the rest only
        // spaces out the searches for a path.
        if (StepTowards(m_followedCell, kFollowDistance, true) == Progress::Blocked)
            m_rest.Extend(kRestWhenBlocked);
        return true;
    }
    // Out of sight, as a quick leader goes: where it was last seen, it may come into view again.
    if (StepTowards(m_followedCell, 0, true) == Progress::Stepped || m_requests.HasOpenMove())
        return true;
    EndFollow();
    return true;
}

void CPlayerSelf::EndFollow()
{
    m_followedId = 0;
    Tools::AddTempSystemInfo(Wording("您已不再跟随%s。", StringHelper::convertGBKToUTF8(m_followedName, true)));
}

/// Keeps the track while it leads to the same goal and its next cell is free.
bool CPlayerSelf::PlanTrack(TerrainPoint goal, int reach)
{
    const GameSence* scene = GameSence::GetInstance();
    // The next cell must touch the player's own. After being moved elsewhere the old track fails
    // this test and a new one is sought.
    const auto leadsOn = [&] {
        return !m_trackPoints.empty() && GetDistanceTo(m_trackPoints.front()) == 1 &&
               scene->CanStandOn(m_trackPoints.front(), this);
    };
    if (m_trackGoal == goal && leadsOn())
        return true;
    // No path becomes an empty track, which leadsOn then reports as a failure.
    m_trackPoints = scene->FindPath(GetOwnCell(), goal, reach, this).value_or(std::vector<TerrainPoint>{});
    m_trackGoal = goal;
    return leadsOn();
}

// Takes at most one step per call, so callers come back each turn. Arrived and Blocked both drop
// the track; only Stepped keeps the rest of it for the next call.
CPlayerSelf::Progress CPlayerSelf::StepTowards(TerrainPoint goal, int reach, bool run)
{
    if (GetDistanceTo(goal) <= reach) {
        ForgetTrack();
        return Progress::Arrived;
    }
    if (!PlanTrack(goal, reach)) {
        ForgetTrack();
        return Progress::Blocked;
    }
    const TerrainPoint next = m_trackPoints.front();
    // The cell after next in a straight line. From (10,10) with next (11,10) it is (12,10); a run
    // needs the track to pass exactly there, so a bend is walked.
    const TerrainPoint beyond = next + (next - GetOwnCell());
    const bool runs = run && EnableRun() && m_trackPoints.size() > 1 && m_trackPoints[1] == beyond &&
                      GameSence::GetInstance()->CanStandOn(beyond, this);
    // A run uses up two cells of the track. The copy in next stays valid after the erase.
    m_trackPoints.erase(m_trackPoints.begin(), m_trackPoints.begin() + (runs ? 2 : 1));
    TakeStep(runs ? beyond : next, runs);
    return Progress::Stepped;
}

// Tries straight ahead, then one direction to either side, so that the player slides along an
// obstacle. Running is only for the straight way; if all three cells are taken the player just
// turns.
void CPlayerSelf::StepInDirection(int direction, bool run)
{
    const GameSence* scene = GameSence::GetInstance();
    for (const int turn : {0, 1, GameUtilty::kDirCount - 1}) {
        // Adding kDirCount - 1 under the modulo is one turn back without going below 0.
        const TerrainPoint step = GameUtilty::kDirSteps[(direction + turn) % GameUtilty::kDirCount];
        const TerrainPoint next = GetOwnCell() + step;
        if (!scene->CanStandOn(next, this))
            continue;
        const bool runs = run && turn == 0 && EnableRun() && scene->CanStandOn(next + step, this);
        return TakeStep(runs ? next + step : next, runs);
    }
    Face(direction);
}

// Nothing is sent when the direction is the same already, so holding a key against a wall does not
// repeat the message.
void CPlayerSelf::Face(int direction)
{
    if (GetAvatar()->GetCurDir() == direction)
        return;
    GetAvatar()->SetCurDir(direction);
    auto request = MakeMessage<Proto::TurnReq>();
    request.direction = static_cast<uint8_t>(direction);
    SendPkg(request);
}

// The step is shown and the cell taken before the request is made. A step of 600 gives a delay of
// 540 before the next request.
void CPlayerSelf::TakeStep(TerrainPoint cell, bool run)
{
    StartStep(cell, run);
    TakeGrid(cell.x, cell.y, false);

    auto request = MakeMessage<Proto::MoveReq>();
    request.moveFlag = run ? kMoveRun : kMoveWalk;
    request.x = static_cast<uint16_t>(cell.x);
    request.y = static_cast<uint16_t>(cell.y);
    Request(request, static_cast<int>(GetStepDuration()) * kStepDelayPercent / 100);
}

// The stamp tells which request is answered, and its age becomes m_moveDelay only when that
// request is known.
void CPlayerSelf::OnMoveAck(int x, int y, bool run, uint32_t stamp, bool accepted)
{
    const TerrainPoint cell{x, y};
    if (m_requests.OnMoveAnswered(stamp))
        m_moveDelay = SystemUtil::getTime() - stamp;
    if (!accepted)
        return PutBack(cell);

    m_refusals = 0;
    // While later steps are open the player is rightly ahead of this answer. Only when none is
    // left must the two cells agree, and a difference is made up by a queued move.
    if (!m_requests.HasOpenMove() && cell != GetOwnCell())
        QueueMove(cell, run, false);
    GetTrack()->SetServerPos(x, y);
    SendDueRequest();
}

/// The orders stand, for usually somebody was in the way whom the client has seen by now.
void CPlayerSelf::PutBack(TerrainPoint cell)
{
    // Steps requested after the refused one start from a cell that was never reached, so they go
    // before the player is placed.
    DropRequests();
    ForgetTrack();
    PlaceAt(cell);
    m_rest.Extend(kRestAfterRefusal);
    // The first two refusals keep the walk for another try, the third gives it up. OnMoveAck sets
    // the count back on an accepted step.
    if (++m_refusals >= kMaxRefusedSteps)
        GiveUpRefusedWalk();
}

void CPlayerSelf::OnMoveAckNtf(int x, int y, bool run, bool heroView)
{
    // A report of the cell that is confirmed already only echoes an own step.
    if (TerrainPoint{x, y} == GetServerPos())
        return;
    // The server has moved the player by itself, so waiting requests and the track start from the
    // wrong cell.
    DropPendingRequests();
    ForgetTrack();
    CPlayer::OnMoveAckNtf(x, y, run, heroView);
}

// A role's frame, place and doings.
#include "Classes/Actors/RoleCL.h"

#include "Classes/Actors/MagicWeapon.h"
#include "Classes/Actors/RoleOverhead.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/FixedText.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"

#include <algorithm>

namespace {

constexpr int kMinStepDuration = 100;
constexpr int kMaxStepDuration = 5000;
constexpr uint32_t kMinBlowDuration = 200;
/// Between two steps a role keeps its stride this long, so that a late report does not make it stumble.
constexpr uint32_t kStrideGrace = 90;
constexpr uint32_t kMaxServerHitWait = 1000;

/// A role with more than this to catch up on, or further than this from its next cell, is put there at once.
constexpr size_t kMaxQueuedActions = 8;
constexpr int kMaxGlideCells = 4;
/// Each waiting action quickens a step by this many percent.
constexpr size_t kCatchUpPercent = 20;
/// Casts of the local player that await their answers.
constexpr size_t kMaxHeldReleases = 4;

bool IsStriding(RoleStatus status)
{
    return status == kStatusWalk || status == kStatusRun;
}

// Common attacks and all warrior skills show the attack motion instead of the casting one.
bool IsSwung(const DATA::Skill& skill)
{
    return skill.commonAttack || skill.job == kJobWarrior;
}

}  // namespace

RoleCL::RoleCL() : m_property(MakeSmart<CRoleProperty>()), m_avatar(MakeSmart<AvatarCL>())
{
    if (const AvatarSpeedSetting* speeds =
            GameSettingParse::GetInstance()->GetAvatarSetting()->GetAvatarSpeedSetting(0))
        SetRunSpeed(speeds->walk);
}

RoleCL::~RoleCL()
{
    // The grid holds a plain pointer to this role, which must not outlive it.
    ClearTakeGrid(m_takenInHeroView);
}

void RoleCL::SetID(uint64_t id)
{
    m_id = id;
    GetRoleProperty().roleId = id;
}

void RoleCL::EnterWorld(bool heroView)
{
    const SRoleProp& prop = GetRoleProperty();
    // Set before PlaceAt, which reads it to decide whether the role takes a cell.
    m_alive = prop.dead != 1;
    m_corpse = !m_alive;
    m_fadeTick.reset();
    m_delayedHitPoints.clear();
    m_riding = prop.mountId != 0;
    ClearBuff();
    RefreshLook();
    InvalidateNamePlate();
    m_avatar->SetCurDir(prop.direction % kDirectionCount);
    PlaceAt({prop.x, prop.y}, heroView);
    if (m_alive)
        return;
    // A role that arrives dead is shown already lying: the status is set directly and the dying
    // motion jumps to its end.
    m_status = kStatusDead;
    m_avatar->SetAction(kActionDie);
    m_avatar->SkipToLastFrame();
}

void RoleCL::Update()
{
    const bool wasMoving = m_track.IsMoving();
    m_track.Update();
    // The step has ended in this frame, so the stride grace counts from now and not from the start
    // of the step.
    if (wasMoving && IsStriding(m_status))
        m_statusTick = RDGetTickCount();
    ApplyDueHitPoints();
    FinishAction();
    RunQueue();
    OnUpdate();
    // Comes last, so that a step just started from the queue carries the stride on without a
    // moment of standing.
    ComeToRest();
}

void RoleCL::TakeGrid(int x, int y, bool heroView)
{
    // The old cell is given up first, while m_takenCell and m_takenInHeroView still tell where the
    // role is registered.
    ClearTakeGrid(m_takenInHeroView);
    m_takenCell = {x, y};
    m_takenInHeroView = heroView;
    GameSence::GetInstance()->GetRoleGrid(heroView).Add(*m_takenCell, this);
}

void RoleCL::ClearTakeGrid(bool /*heroView*/)
{
    // The role knows which of the two grids it is in.
    if (!m_takenCell)
        return;
    // Without a scene there is no grid to leave, but the cell is forgotten all the same.
    if (GameSence* scene = GameSence::PeekInstance())
        scene->GetRoleGrid(m_takenInHeroView).Remove(*m_takenCell, this);
    m_takenCell.reset();
}

void RoleCL::PlaceAt(TerrainPoint cell, bool heroView)
{
    // Cleared first, because BeginStatus releases whatever skill is pending, and one from before
    // the jump must not go off at the new cell.
    ClearActionList();
    m_track.SetServerPos(cell.x, cell.y);
    m_track.SetGridPos(cell.x, cell.y);
    if (!m_alive)
        return ClearTakeGrid(heroView);
    TakeGrid(cell.x, cell.y, heroView);
    BeginStatus(kStatusIdle);
}

void RoleCL::SetRunSpeed(int speed)
{
    // The value is milliseconds a step, so a larger one is slower. Values under 100 are ignored
    // and those over 5000 are capped.
    if (speed >= kMinStepDuration)
        m_property->moveSpeed = std::min(speed, kMaxStepDuration);
}

void RoleCL::SetCurStatus(int status)
{
    if (status == kStatusDead)
        return Fall();
    if (!m_alive)
        return;
    // An attack waits its turn behind a step or another blow; other statuses cut in at once.
    if (status == kStatusAttack && (IsBusy() || !m_actions.empty()))
        QueueAction({.kind = QueuedAction::Attack});
    else
        BeginStatus(static_cast<RoleStatus>(status));
}

int RoleCL::ChooseAction(RoleStatus status) const
{
    // A mount overrides the status: mounted roles have just a moving and a standing action.
    if (m_avatar->GetPartID(kSlotMount) != 0)
        return IsStriding(status) ? kActionRideMove : kActionRideStand;
    switch (status) {
    case kStatusWalk:
        return kActionWalk;
    case kStatusRun:
        return kActionRun;
    case kStatusBeHit:
        return kActionBeHit;
    case kStatusAttack:
        return kActionAttack;
    case kStatusSpell:
        return kActionCast;
    case kStatusDead:
        return kActionDie;
    default:
        return kActionStand;
    }
}

void RoleCL::BeginStatus(RoleStatus status, int action)
{
    // If an action is cut off before its midpoint, its skill still goes off here. For the same
    // reason StartSpell sets the new pending skill after calling BeginStatus; set earlier, it
    // would be released at once.
    ReleasePendingSkill();
    m_awaitsServerHit = false;
    m_status = status;
    m_statusTick = RDGetTickCount();
    m_avatar->SetAction(action);
    m_statusDuration = m_avatar->GetActionDuration();
    // Uses up a limit that arrived before this blow began, so that it does not shorten a later one
    // as well.
    if (IsActing())
        LimitBlowDuration(std::exchange(m_attackDuration, 0));
    OnStatusBegun(status);
}

void RoleCL::LimitBlowDuration(uint32_t duration)
{
    // Only a blow begun at this very tick can still be shortened; otherwise the limit is kept for
    // the next one. A 600 ms blow limited to 150 is played over 200, the minimum.
    if (!IsActing() || GetStatusAge() != 0) {
        m_attackDuration = duration;
    } else if (duration != 0 && duration < m_statusDuration && !m_awaitsServerHit) {
        m_statusDuration = std::max(duration, kMinBlowDuration);
        m_avatar->SetAction(m_avatar->GetCurAction(), m_statusDuration);
    }
}

uint32_t RoleCL::GetStatusAge() const
{
    // The tick can be put back a little, which would otherwise turn into an enormous unsigned age.
    return static_cast<uint32_t>(std::max(0, static_cast<int32_t>(RDGetTickCount() - m_statusTick)));
}

bool RoleCL::IsBusy() const
{
    return m_track.IsMoving() || IsActing();
}

void RoleCL::FinishAction()
{
    if (m_status == kStatusIdle || IsStriding(m_status))
        return;
    const uint32_t age = GetStatusAge();
    // The skill goes off halfway through the motion. For one of 600 ms that is at 300, and with
    // more actions waiting the motion ends at 400.
    if (age >= m_statusDuration / 2)
        ReleasePendingSkill();
    // With more waiting, the follow-through is cut short.
    const bool hurried = !m_actions.empty() && !m_awaitsServerHit;
    if (age < (hurried ? m_statusDuration * 2 / 3 : m_statusDuration))
        return;
    // The dead do not return to idle; once the fall has played out, the role counts as a corpse.
    if (m_status == kStatusDead)
        m_corpse = true;
    else
        BeginStatus(kStatusIdle);
}

void RoleCL::ComeToRest()
{
    if (IsStriding(m_status) && !m_track.IsMoving() && GetStatusAge() >= kStrideGrace)
        BeginStatus(kStatusIdle);
}

void RoleCL::TurnTo(Engine::Vec2 position)
{
    m_avatar->SetCurDir(GameUtilty::GetAttackDir(GetCurPosition(), RoleTrackCL::CellAt(position)));
}

void RoleCL::OnServerTurnDir(int direction)
{
    if (m_alive)
        QueueAction({.kind = QueuedAction::Turn, .value = direction});
}

void RoleCL::StartStep(TerrainPoint cell, bool run, uint32_t duration)
{
    if (!m_alive)
        return;
    TurnTo(RoleTrackCL::CellCenter(cell));
    m_track.BeginStep(cell, duration != 0 ? duration : GetStepDuration());
    BeginStatus(run ? kStatusRun : kStatusWalk);
}

void RoleCL::StartAttack(const RDSmartPtr<AttacAbleObject>& target)
{
    if (!m_alive)
        return;
    if (target)
        TurnTo(target->GetCurPos());
    BeginStatus(kStatusAttack);
}

void RoleCL::StartSpell(const DATA::Skill& skill, TargetList targets)
{
    if (!m_alive)
        return;
    if (!targets.empty() && targets.front())
        TurnTo(targets.front()->GetCurPos());
    BeginStatus(kStatusSpell, ChooseAction(IsSwung(skill) ? kStatusAttack : kStatusSpell));
    PlayMagic(skill.begEffectID);
    PlaySoundHere(TextOf(skill.begSoundID));
    // Here the server times the hit. Nothing is left pending for the midpoint, and the status is
    // stretched to leave room for the server's word.
    if (skill.severDelay) {
        m_awaitsServerHit = true;
        return SetDelaySkillWaitAction(kMaxServerHitWait);
    }
    m_pendingTemplateId = skill.skillId;
    m_pendingTargets = std::move(targets);
}

void RoleCL::SetDelaySkillWaitAction(uint32_t duration)
{
    if (m_awaitsServerHit)
        m_statusDuration = std::max(m_avatar->GetActionDuration(), GetStatusAge() + duration);
}

void RoleCL::ReadyToSpellSkill(int skillId, const TargetList& targets, uint32_t delay)
{
    if (m_alive)
        QueueAction({.kind = QueuedAction::Spell, .value = skillId, .targets = targets, .delay = delay});
}

void RoleCL::ReleasePendingSkill()
{
    // The motion has reached its release point, so a cast still waiting for its answer is released
    // as soon as that is accepted.
    for (HeldRelease& held : m_heldReleases)
        held.due = true;
    // Both members are emptied before ReleaseSkill runs, so the same skill cannot be released
    // twice.
    const TargetList targets = std::exchange(m_pendingTargets, {});
    if (const int templateId = std::exchange(m_pendingTemplateId, 0))
        ReleaseSkill(templateId, targets);
}

// Takes the pending skill away from the midpoint release and parks it until OnCastAnswered is
// called with the returned ticket; 0 means that nothing was pending.
uint32_t RoleCL::HoldReleaseForAnswer()
{
    if (m_pendingTemplateId == 0)
        return 0;
    // Answers that never came are forgotten.
    if (m_heldReleases.size() >= kMaxHeldReleases)
        m_heldReleases.pop_front();
    // Skips 0 when the counter wraps, since 0 stands for no ticket.
    if (++m_lastHoldTicket == 0)
        ++m_lastHoldTicket;
    m_heldReleases.push_back(
        {m_lastHoldTicket, std::exchange(m_pendingTemplateId, 0), std::exchange(m_pendingTargets, {}), false});
    return m_lastHoldTicket;
}

void RoleCL::OnCastAnswered(uint32_t ticket, bool accepted)
{
    const auto found = std::ranges::find(m_heldReleases, ticket, &HeldRelease::ticket);
    if (ticket == 0 || found == m_heldReleases.end())
        return;
    HeldRelease held = std::move(*found);
    m_heldReleases.erase(found);
    if (!accepted)
        return;
    // Not yet due, it belongs to the cast still under way, which has nothing else pending.
    if (held.due || m_pendingTemplateId != 0)
        return ReleaseSkill(held.templateId, held.targets);
    // The answer came before the midpoint, so the skill becomes pending again and goes off with
    // the motion.
    m_pendingTemplateId = held.templateId;
    m_pendingTargets = std::move(held.targets);
}

void RoleCL::QueueMove(TerrainPoint cell, bool run, bool heroView)
{
    // Measured from the cell last reported, not from where the role is drawn, which may lag
    // several steps behind.
    const TerrainPoint from = GetServerPos();
    if (!m_alive || m_actions.size() >= kMaxQueuedActions || GameUtilty::GetGridDis(from, cell) > kMaxGlideCells)
        return PlaceAt(cell, heroView);
    // The reported cell and the grid move on at once, while the drawn role catches up through the
    // queue.
    m_track.SetServerPos(cell.x, cell.y);
    TakeGrid(cell.x, cell.y, heroView);
    QueueAction({.kind = run ? QueuedAction::Run : QueuedAction::Walk, .cell = cell});
}

void RoleCL::QueueAction(QueuedAction action)
{
    // A full queue drops the action. QueueMove checks for this beforehand and places the role
    // instead, so that no cell is lost.
    if (m_actions.size() >= kMaxQueuedActions)
        return;
    action.queuedTick = RDGetTickCount();
    m_actions.push_back(std::move(action));
    // Tried at once, so an idle role reacts without waiting for the next Update.
    RunQueue();
}

void RoleCL::ClearActionList()
{
    m_actions.clear();
    m_pendingTemplateId = 0;
    m_pendingTargets.clear();
    // Answers that come later find no such ticket and release nothing.
    m_heldReleases.clear();
}

void RoleCL::RunQueue()
{
    // Loops because a turn takes no time; the first action that makes the role busy ends it. A
    // front action whose delay has not passed holds back all those behind it.
    while (!m_actions.empty() && !IsBusy() &&
           RDGetTickCount() - m_actions.front().queuedTick >= m_actions.front().delay) {
        QueuedAction action = std::move(m_actions.front());
        // Removed before it runs, so that the pace of a step counts only the actions still
        // waiting.
        m_actions.erase(m_actions.begin());
        RunAction(action);
    }
}

void RoleCL::RunAction(QueuedAction& action)
{
    switch (action.kind) {
    case QueuedAction::Walk:
    case QueuedAction::Run: {
        // With three actions waiting the pace is 160, so a step of 480 ms takes 300.
        const auto pace = static_cast<uint32_t>(100 + kCatchUpPercent * m_actions.size());
        // A step to the cell the role is already bound for is skipped.
        if (action.cell != m_track.GetDestGridPos())
            StartStep(action.cell, action.kind == QueuedAction::Run, GetStepDuration() * 100 / pace);
        break;
    }
    case QueuedAction::Turn:
        m_avatar->SetCurDir(action.value);
        break;
    case QueuedAction::Attack:
        StartAttack(action.targets.empty() ? nullptr : action.targets.front());
        break;
    case QueuedAction::Spell:
        // A skill missing from the tables is dropped without changing the status.
        if (const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(action.value))
            StartSpell(*skill, std::move(action.targets));
        break;
    }
}

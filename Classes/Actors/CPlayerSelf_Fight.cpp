// Casts and plain blows: aiming, getting near enough, and the server's answers.
#include "Classes/Actors/CPlayerSelf.h"

#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"

namespace {

constexpr int kTextNoTarget = 2101;
constexpr int kTextCannotAfford = 2102;

constexpr int kSkillUseTime = 500;
constexpr int kRestAfterError = 400;
constexpr int kRestWhenBlocked = 300;
constexpr int kMaxRefusedCasts = 3;
/// The server grants no new fire sword this soon after the last one was spent.
constexpr int kFireSwordPause = 1000;

/// A role is aimed at where the server has it, not where it is drawn.
TerrainPoint CellOf(const AttacAbleObject& target)
{
    return target.IsRole() ? static_cast<const RoleCL&>(target).GetServerPos()
                           : RoleTrackCL::CellAt(target.GetCurPos());
}

// Gives an animation something to aim at even without a role: a bare object in the middle of the
// cell stands in for it.
RDSmartPtr<AttacAbleObject> RoleOrPoint(const RDSmartPtr<RoleCL>& role, TerrainPoint cell)
{
    if (role)
        return role;
    return MakeSmart<AttacAbleObject>(RoleTrackCL::CellCenter(cell));
}

// Cells and skill id travel as 16-bit values. A targetId of 0 means that the cell alone is aimed
// at.
Proto::SpellGrid MakeSpellGrid(int skillId, TerrainPoint cell, uint64_t targetId)
{
    auto request = MakeMessage<Proto::SpellGrid>();
    request.skillId = static_cast<uint16_t>(skillId);
    request.x = static_cast<uint16_t>(cell.x);
    request.y = static_cast<uint16_t>(cell.y);
    request.targetId = targetId;
    return request;
}

}  // namespace

// Accepts null, so callers can pass the current selection or a failed cast directly. The role with
// m_heroId is spared like the player itself.
bool CPlayerSelf::CanAttack(const RoleCL* role) const
{
    return role && role != this && role->IsAlive() && role->GetType() != kRoleNpc && role->GetID() != m_heroId;
}

TerrainPoint CPlayerSelf::GetCellAhead() const
{
    return GetOwnCell() + GameUtilty::kDirSteps[GetAvatar()->GetCurDir()];
}

// Only records the order in m_cast, replacing an earlier one; ContinueCast walks into range and
// performs it. True means that the order was taken or a switch was asked for, not that anything
// was cast. An automatic call fails without a message, since it may be repeated at every turn.
bool CPlayerSelf::UseSkill(int skillId, bool automatic, RDSmartPtr<AttacAbleObject> target)
{
    const auto refuse = [&](int textNumber) {
        if (!automatic)
            Tell(textNumber);
        return false;
    };

    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(skillId);
    if (!skill || !m_inWorld || !IsAlive() || !IsAllowed(*skill))
        return false;
    // A switch skill is not aimed and has no cast to wait for, so it leaves before cool-down, cost
    // and target are looked at.
    if (skill->switch_) {
        ToggleSkill(skillId);
        return true;
    }
    if (!m_cooldowns.IsReady(*skill))
        return false;
    if (!CanAfford(*skill))
        return refuse(kTextCannotAfford);
    const std::optional<Cast> cast = Aim(*skill, target.get());
    if (!cast)
        return refuse(kTextNoTarget);
    // A cast ordered by hand replaces the walk, but one on the player itself needs no approach and
    // lets the walk go on.
    if (!automatic && cast->targetId != GetID())
        StopWalking();
    m_cast = cast;
    return true;
}

// The cases run from the most to the least certain target: the player for a self-released skill, a
// given point, a friendly player or else oneself, an enemy, and last the cell ahead. Only a skill
// with needTargetClient can end without an aim.
std::optional<CPlayerSelf::Cast> CPlayerSelf::Aim(const DATA::Skill& skill, const AttacAbleObject* target) const
{
    const auto at = [&](const RoleCL& role) { return Cast{skill.id, role.GetID(), role.GetServerPos()}; };
    if (skill.selfRelease)
        return at(*this);
    // This must come before the cast to RoleCL below, which is valid only for roles.
    if (target && !target->IsRole())
        return Cast{skill.id, 0, CellOf(*target)};

    const RoleCL* role = target ? static_cast<const RoleCL*>(target) : GameSence::GetInstance()->GetCurSelect().get();
    if (skill.type == kSkillTypeFriendly)
        return at(role && role->GetType() == kRolePlayer ? *role : *this);
    if (CanAttack(role))
        return at(*role);
    if (skill.needTargetClient)
        return std::nullopt;
    return Cast{skill.id, 0, GetCellAhead()};
}

// True means that the turn was spent on a step or on the cast. False leaves the turn to the
// caller, which is how ContinueAttack falls back to approaching or striking when the way to the
// casting range is blocked.
bool CPlayerSelf::ContinueCast()
{
    if (!m_cast)
        return false;
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(m_cast->skillId);
    const auto role = GameSence::GetInstance()->GetRoleByID(m_cast->targetId);
    // A cast at a bare cell has targetId 0 and cannot lose its target. A dead role still counts
    // for a skill that revives.
    const bool targetGone = m_cast->targetId != 0 && !(role && (role->IsAlive() || (skill && skill->relive)));
    if (!skill || targetGone) {
        m_cast.reset();
        return false;
    }
    // The target may have moved since the order was given, so the cell is refreshed every time.
    // For the player its own cell is taken, which can be ahead of the position the server has
    // confirmed.
    if (role)
        m_cast->cell = role.get() == this ? GetOwnCell() : role->GetServerPos();

    // A skill without a range is cast in the target's direction.
    const Progress progress =
        skill->maxCastDistance == 0 ? Progress::Arrived : StepTowards(m_cast->cell, skill->maxCastDistance, true);
    if (progress == Progress::Arrived)
        PerformCast(*skill, *m_cast);
    // Only a step keeps the order for the next turn; once cast or blocked it is dropped.
    if (progress != Progress::Stepped)
        m_cast.reset();
    return progress != Progress::Blocked;
}

// The cool-down starts with the request, before any answer, so the same skill is not sent twice in
// the meantime.
void CPlayerSelf::PerformCast(const DATA::Skill& skill, const Cast& cast)
{
    const auto role = GameSence::GetInstance()->GetRoleByID(cast.targetId);
    m_cooldowns.OnRequested(skill);
    // The others are shown when the server reports them; these begin at once, and their magic waits for the answer.
    uint32_t ticket = 0;
    if (skill.initiative) {
        StartSpell(skill, {RoleOrPoint(skill.skillOnGrid ? nullptr : role, cast.cell)});
        // The ticket ties the held magic to this cast; OnSpellAccepted and OnSpellError get it
        // back by the skill id and settle it through OnCastAnswered.
        ticket = HoldReleaseForAnswer();
    }
    SetWaitRush(skill.linkage == kLinkageRush);
    m_rest.Extend(skill.clientStiffCD);

    if (!role || !skill.needTarget || skill.skillOnGrid)
        return Request(MakeSpellGrid(skill.id, cast.cell, cast.targetId), 0, ticket);
    auto request = MakeMessage<Proto::SpellTarget>();
    request.skillId = skill.id;
    request.targetId = cast.targetId;
    SendPkg(request);
    // This message does not pass through Request, so the cast and its ticket are noted separately.
    m_requests.OnCastSent(skill.id, ticket);
}

void CPlayerSelf::SetIsUsingSkill(bool inUse)
{
    m_skillInUse.Start(inUse ? kSkillUseTime : 0);
}

// With an enemy selected the attack goes on until it is cleared; without one, m_strikesAir asks
// for a single blow at the cell ahead. Passing false clears both.
void CPlayerSelf::SetClickCommonAttac(bool attack)
{
    const RDSmartPtr<RoleCL> selected = GameSence::GetInstance()->GetCurSelect();
    const bool hasTarget = attack && CanAttack(selected.get());
    if (attack)
        StopActing();
    SetAttacObj(hasTarget ? selected : nullptr);
    m_strikesAir = attack && !hasTarget;
}

bool CPlayerSelf::ContinueAttack()
{
    // The flag is taken and cleared in one go, so one click gives one blow into the air.
    if (std::exchange(m_strikesAir, false)) {
        Strike(GetCellAhead(), nullptr);
        return true;
    }
    const auto target = SmartCast<RoleCL>(GetAttacObj());
    if (!CanAttack(target.get())) {
        SetAttacObj(nullptr);
        return false;
    }

    // Both calls are needed, as UseSkill only stores the order and ContinueCast acts on it. If
    // either fails, the turn goes on to the approach below.
    if (const DATA::Skill* skill = ChooseAutoSkill(*target);
        skill && UseSkill(skill->id, true, target) && ContinueCast())
        return true;
    // A caster waits for its first skill at a distance, and closes in only when it cannot pay for it.
    const DATA::Skill* first = GetFirstSkill();
    const bool casts = first && CanAfford(*first) && IsAllowed(*first);
    // A reach of 1 means the neighbouring cell, where a plain blow lands.
    const Progress progress = StepTowards(target->GetServerPos(), casts ? GetSkillReach(*first) : 1, true);
    if (progress == Progress::Blocked) {
        SetAttacObj(nullptr);
        m_rest.Extend(kRestWhenBlocked);
    } else if (progress == Progress::Arrived && !casts) {
        Strike(target->GetServerPos(), target);
    }
    return true;
}

// The request always names the plain attack skill, even when another skill's animation is shown;
// the look does not change what is asked of the server.
void CPlayerSelf::Strike(TerrainPoint cell, const RDSmartPtr<RoleCL>& target)
{
    const DATA::Skill* plain = DBManager::GetInstance()->GetSkillData(kPlainAttackSkill);
    if (!plain || m_skillInUse.IsRunning() || !CanCastNow(*plain))
        return;
    m_cooldowns.OnRequested(*plain);
    uint32_t ticket = 0;
    if (const DATA::Skill* look = ChooseBlowSkill()) {
        StartSpell(*look, {RoleOrPoint(target, cell)});
        ticket = HoldReleaseForAnswer();
    } else {
        StartAttack(RoleOrPoint(target, cell));
    }
    Request(MakeSpellGrid(plain->id, cell, target ? target->GetID() : 0), 0, ticket);
}

/// The server adds charges and switched-on skills to a plain blow by itself; the client only shows them.
const DATA::Skill* CPlayerSelf::ChooseBlowSkill() const
{
    // Charges come before switched-on skills, and the fire sword before the other charge. The
    // first match decides, even if its linkage leads to no learnt skill.
    if (m_fireCount > 0)
        return FindLinkedSkill(kLinkageFireSword);
    if (m_gongShaCharged)
        return FindLinkedSkill(kLinkageGongSha);
    for (const PlayerSkillInfo& info : m_skills) {
        const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(info.skillId);
        if (skill && m_switchedOnBlows.contains(skill->normalAttackType) && CanAfford(*skill))
            return skill;
    }
    return nullptr;
}

// The pause starts only on the change from 1 to 0. A call at 0 changes nothing, so it cannot start
// the pause again.
void CPlayerSelf::SubFireCount()
{
    if (m_fireCount > 0 && --m_fireCount == 0)
        m_fireSwordRest.Start(kFireSwordPause);
}

void CPlayerSelf::OnRoleSpellAck(int /*skillId*/, int /*value*/)
{
    m_requests.OnSpellAnswered();
    SendDueRequest();
}

void CPlayerSelf::OnSpellAccepted(int skillId)
{
    m_refusals = 0;
    OnCastAnswered(m_requests.TakeAnsweredCast(skillId), true);
}

// Two refusals in a row leave the target in place and the third gives it up. PutBack counts
// refused steps in the same m_refusals, so two of those and one refused cast also make three; an
// accepted step or cast starts again from 0.
void CPlayerSelf::OnSpellError(int skillId, bool notAnEnemy)
{
    OnCastAnswered(m_requests.TakeAnsweredCast(skillId), false);
    m_awaitsRush = false;
    m_rest.Extend(kRestAfterError);
    // A target that comes nearer, or a skill that cools down, may be accepted next time; one who is no enemy never is.
    if (!notAnEnemy && ++m_refusals < kMaxRefusedCasts)
        return;
    m_refusals = 0;
    SetAttacObj(nullptr);
}

// A waiting order for the same skill is dropped, or it would be cast a second time.
void CPlayerSelf::OnSkillNtf(int skillId)
{
    if (m_cast && m_cast->skillId == skillId)
        m_cast.reset();
}

void CPlayerSelf::ReadyToJoinHit(int skillId, const TargetList& targets, int flag, uint32_t delay)
{
    // Nothing else may begin before the part is played.
    m_cast.reset();
    m_rest.Extend(static_cast<int>(delay));
    CPlayer::ReadyToJoinHit(skillId, targets, flag, delay);
}

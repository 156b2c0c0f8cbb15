// Blows, hit points and death.
#include "Classes/Actors/RoleCL.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/RoleOverhead.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Settings/UserConfig.h"

namespace {

constexpr int kShowKindXPAttack = 1;
/// A role that dies with steps still to make slides to where the server has it.
constexpr uint32_t kLastSlideTime = 150;

bool ShowsHurtNumbers()
{
    // Any value other than "0" counts as on.
    return UserConfig::getInstance()->getConfigStr("show_blood_num") != "0";
}

// The first match decides: healing, then a digit set given by the scripts, then the heavy digits,
// then those for the local player or for others. A negative show kind becomes a huge index and so
// fails the size test.
int64_t ChooseDigits(int damage, int showKind, bool onPlayerSelf)
{
    const auto kind = static_cast<size_t>(showKind);
    if (damage < 0)
        return ActorImages::kHealDigits;
    if (kind < RoleCL::m_OtherAttachHurtImageID.size() && RoleCL::m_OtherAttachHurtImageID[kind] != 0)
        return RoleCL::m_OtherAttachHurtImageID[kind];
    if (showKind == kShowKindXPAttack)
        return ActorImages::kHeavyDigits;
    return onPlayerSelf ? ActorImages::kOwnDamageDigits : ActorImages::kDamageDigits;
}

}  // namespace

void RoleCL::SetRoleAlive(bool alive)
{
    if (!alive)
        return Fall();
    if (m_alive)
        return;
    m_alive = true;
    m_corpse = false;
    m_fadeTick.reset();
    GetRoleProperty().dead = 0;
    // The mount depends on m_alive, so this follows the change. The status is still the dead one
    // here; BeginStatus must come after it to replace the action just chosen.
    UpdateAvatarHorse();
    BeginStatus(kStatusIdle);
}

void RoleCL::OnRoleDie()
{
    Fall();
}

void RoleCL::Fall()
{
    // Death can be reported more than once, and OnDeleteRole calls this too; a second call must
    // not restart the fall.
    if (!m_alive)
        return;
    m_alive = false;
    GetRoleProperty().dead = 1;
    GetRoleProperty()[RoleAttr::Hp] = 0;
    // A change still waiting would otherwise lift the hit points from 0 again after death.
    m_delayedHitPoints.clear();
    ClearActionList();
    if (m_track.GetDestGridPos() != GetServerPos())
        m_track.BeginStep(GetServerPos(), kLastSlideTime);
    UpdateAvatarHorse();
    BeginStatus(kStatusDead, kActionDie);
}

void RoleCL::OnDeleteRole()
{
    Fall();
    ClearTakeGrid(m_takenInHeroView);
    // A corpse fades at once, any other role when its fall ends. A fall begun at 1000 and lasting
    // 800 fades from 1800 and is removable at 2400. A repeated call keeps the first tick.
    if (!m_fadeTick)
        m_fadeTick = m_corpse ? RDGetTickCount() : m_statusTick + m_statusDuration;
}

bool RoleCL::IsRemovable() const
{
    // The signed difference is negative before the fade begins, so a role still falling is not
    // removed; it also survives the tick counter wrapping round.
    return m_fadeTick && static_cast<int32_t>(RDGetTickCount() - *m_fadeTick) >= kFadeTime;
}

void RoleCL::BeAttack(const RDSmartPtr<RoleCL>& attacker, int damage, int secondDamage, int showKind, int /*skillId*/)
{
    // The bar falls with the number.
    if (!m_delayedHitPoints.empty())
        m_delayedHitPoints.front().delay = 0;
    // With its delay at 0 the oldest change takes effect now. Those behind it follow just if their
    // own delays have run out.
    ApplyDueHitPoints();
    SetHurtNum(damage, secondDamage, showKind);
    if (damage <= 0 || !m_alive)
        return;

    // The report of a monster's blow names no target; its result does.
    if (attacker && attacker->GetType() == kRoleMonster && attacker->GetCurStatus() == kStatusAttack)
        attacker->TurnTo(GetCurPos());
    m_flashTick = RDGetTickCount();
    // A role that is moving or acting flashes but does not flinch, so its step, blow or cast is
    // not cut short.
    if (m_status == kStatusIdle && !m_track.IsMoving())
        BeginStatus(kStatusBeHit);
}

void RoleCL::OnAttacMiss(int /*missKind*/)
{
    if (IsShown())
        GetOverhead().GetNumbers().AddWord(ActorImages::kMiss);
}

void RoleCL::SetHurtNum(int damage, int secondDamage, int showKind)
{
    if (!IsShown() || !ShowsHurtNumbers())
        return;
    HurtNumbers& numbers = GetOverhead().GetNumbers();
    if (damage != 0)
        numbers.AddNumber(damage, ChooseDigits(damage, showKind, IsPlayerSelf()));
    if (secondDamage != 0)
        numbers.AddNumber(secondDamage, ActorImages::kSecondDamageDigits);
}

void RoleCL::AddHPDelayData(const HPDelayData& change)
{
    if (m_alive)
        m_delayedHitPoints.push_back(change);
}

// Changes take effect in the order they were added: one that is not yet due also holds back those
// behind it. A time of 1000 with a delay of 300 is due at 1300.
void RoleCL::ApplyDueHitPoints()
{
    while (!m_delayedHitPoints.empty()) {
        const HPDelayData& change = m_delayedHitPoints.front();
        if (SystemUtil::getTime() - change.time < change.delay)
            return;
        GetRoleProperty()[RoleAttr::Hp] = change.hp;
        m_delayedHitPoints.erase(m_delayedHitPoints.begin());
    }
}

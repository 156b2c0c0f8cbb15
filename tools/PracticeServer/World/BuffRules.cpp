/*
 * Keeps the buffs of each fighter, and what clients and attributes make of them, in step. Add and
 * Remove alter the fighter's buff map, broadcast the change and have an avatar's attributes
 * recomputed. Every tick goes through each fighter's buffs, removes those that are over and lets
 * those with an interval act through CombatRules.
 */
#include "tools/PracticeServer/World/BuffRules.h"

#include "GameData/Tables/BuffConfig.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "tools/PracticeServer/World/Appearance.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <ranges>

namespace Practice {

namespace {

// A copy, because removing a buff while walking the map itself would invalidate the iterator.
std::vector<uint16_t> GetBuffIds(const Fighter& fighter)
{
    const auto ids = fighter.buffs | std::views::keys;
    return {ids.begin(), ids.end()};
}

void Recompute(Fighter& fighter)
{
    // Monsters have no attributes to recompute, so for them this does nothing.
    if (auto* avatar = dynamic_cast<Avatar*>(&fighter))
        AttributeRules::Recompute(*avatar);
}

int GetHealthPerPulse(const DATA::Buff& buff)
{
    const auto entry = std::ranges::find(buff.atts, static_cast<uint16_t>(RoleAttr::Hp), &DATA::Buff::Entry::att);
    return entry != std::end(buff.atts) ? entry->attValue : 0;
}

}  // namespace

BuffRules::BuffRules(PracticeServer& server) : WorldRules(server)
{
    On(&BuffRules::OnCancel);
}

bool BuffRules::Add(Fighter& fighter, uint16_t id, uint64_t caster, int milliseconds)
{
    const DATA::Buff* data = FindRow<DATA::BuffConfig>(id);
    if (!data)
        return false;
    // Any time that is not positive takes the table's; if that is 0 too, the buff is endless.
    const int64_t time = milliseconds > 0 ? int64_t{milliseconds} : data->timeLimit;
    const bool renewed = fighter.buffs.contains(id);
    ActiveBuff& buff = fighter.buffs[id];
    buff.caster = caster;
    buff.endless = time == 0;
    buff.life.Start(time);
    // A renewal restarts the life and takes the new caster, but leaves the pulse running so that
    // repeated casting cannot delay it. The bonuses are the same, so nothing is recomputed.
    if (renewed) {
        auto notice = MakeMessage<Proto::BuffUpdateNtf>();
        notice.roleId = fighter.guid;
        notice.buff = DescribeBuff(id, buff);
        m_world.Broadcast(fighter, notice);
        return true;
    }

    buff.pulse.Start(data->interval);
    auto notice = MakeMessage<Proto::BuffAddAck>();
    notice.roleId = fighter.guid;
    notice.buffs.Append(notice.buffCount, DescribeBuff(id, buff));
    m_world.Broadcast(fighter, notice);
    Recompute(fighter);
    return true;
}

void BuffRules::Remove(Fighter& fighter, uint16_t id)
{
    if (fighter.buffs.erase(id) == 0)
        return;
    auto notice = MakeMessage<Proto::BuffDestroyAck>();
    notice.roleId = fighter.guid;
    notice.buffId = id;
    m_world.Broadcast(fighter, notice);
    Recompute(fighter);
}

void BuffRules::RemoveMortal(Fighter& fighter)
{
    for (const uint16_t id : GetBuffIds(fighter)) {
        if (const DATA::Buff* data = FindRow<DATA::BuffConfig>(id); !data || data->dieAutoDel)
            Remove(fighter, id);
    }
}

int BuffRules::Soften(const Fighter& fighter, int damage)
{
    for (const auto& [id, buff] : fighter.buffs) {
        // Shields work on what the earlier ones left: 100 through shields of 20 and 50 percent
        // becomes 80 and then 40, not 30.
        if (const DATA::Buff* data = FindRow<DATA::BuffConfig>(id); data && data->hasImmShield)
            damage -= static_cast<int>(int64_t{damage} * data->immShield / 100);
    }
    return damage;
}

void BuffRules::OnCancel(Player& player, const Proto::BuffDestroyReq& request)
{
    // The client may ask to end any buff, but only those the table marks as cancellable go.
    if (const DATA::Buff* data = FindRow<DATA::BuffConfig>(request.buffId); data && data->canCancel)
        Remove(player, request.buffId);
}

void BuffRules::OnTick(uint32_t)
{
    for (Fighter* fighter : m_world.All<Fighter>()) {
        for (const uint16_t id : GetBuffIds(*fighter))
            Update(*fighter, id);
    }
}

void BuffRules::Update(Fighter& fighter, uint16_t id)
{
    // The pulse of an earlier buff may have killed, and so ended this one.
    const auto found = fighter.buffs.find(id);
    if (found == fighter.buffs.end())
        return;
    ActiveBuff& buff = found->second;
    const DATA::Buff* data = FindRow<DATA::BuffConfig>(id);
    if (!data || (!buff.endless && buff.life.IsOver())) {
        Remove(fighter, id);
    } else if (data->interval != 0 && buff.pulse.IsOver()) {
        // Restarted before the blow, since the blow may kill the fighter and erase this buff,
        // after which `buff` must not be touched.
        buff.pulse.Start(data->interval);
        // The sign turns round: an entry of -30 health becomes a damage of 30, and a healing entry
        // a negative damage.
        Get<CombatRules>().Hurt(fighter, -GetHealthPerPulse(*data), m_world.Find<Fighter>(buff.caster));
    }
}

}  // namespace Practice

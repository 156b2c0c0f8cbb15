/*
 * Turns a player's requests to strike, cast, change attack mode or revive into wounds, buffs,
 * deaths and notices to clients. A request by target is rewritten as one by cell, so both kinds
 * pass the same checks and are answered before anything happens. Cast then pays the cost, picks
 * the victims, announces them and strikes each; Strike may miss or wound through Hurt, and Hurt
 * calls Kill once health reaches zero. Cast checks nothing itself, so its callers ask WhyNotCast
 * first. The hooks let other rules follow blows, deaths, kills and casts.
 */
#include "tools/PracticeServer/World/CombatRules.h"

#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/CombatMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/Social/FamilyRules.h"
#include "tools/PracticeServer/Social/TeamRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/BuffRules.h"
#include "tools/PracticeServer/World/MoveRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <algorithm>

namespace Practice {

namespace {

using enum RoleAttr;

/// The client's number for the plain attack, whatever the table's is.
constexpr uint16_t kPlainAttackId = 25;
constexpr uint8_t kShapeAround = 1;
// Values of a skill's damageType; RollDamage counts any other value as physical.
constexpr uint8_t kMagicDamage = 2;
constexpr uint8_t kTaoistDamage = 3;
constexpr int32_t kRefused = 1;
// OnSpellGrid recognises this refusal by its address, not its text, so WhyNotCast has to return
// this very array.
constexpr char kNoTarget[] = "Choose a target.";
constexpr int kMissPercentPerDodge = 30;  // when dodge equals accuracy

// A request was made some time ago: its target may have taken a step since, and the one before it may have come late.
constexpr int kRangeSlack = 1;
constexpr uint32_t kCoolDownSlackMs = 300;

int GetManaCost(const DATA::Skill& skill)
{
    // Only a cost in Mp counts; a skill whose costAtt1 names another attribute yields 0.
    return skill.costAtt1 == static_cast<uint16_t>(Mp) ? skill.costAttValue1 : 0;
}

bool IsInReach(const Fighter& caster, const DATA::Skill& skill, Cell cell)
{
    // With a maxCastDistance of 5, a cell 6 steps away still passes and one 7 away does not.
    return Distance(caster.cell, cell) <= skill.maxCastDistance + kRangeSlack;
}

}  // namespace

CombatRules::CombatRules(PracticeServer& server) : WorldRules(server)
{
    On(&CombatRules::OnSpellGrid);
    On(&CombatRules::OnSpellTarget);
    On(&CombatRules::OnRelive);
    On(&CombatRules::OnAttackMode);
}

/// Only shown: no mode lets players fight each other here.
void CombatRules::OnAttackMode(Player& player, const Proto::AtkModeReq& request)
{
    // The number is stored as it came. The test below only keeps the index within the names, so a
    // mode of 5 is stored but brings no chat line.
    player.attributes[RoleAttr::AttackMode] = request.attackMode;
    constexpr std::string_view kModeNames[] = {"Peace", "Free PK"};
    if (request.attackMode < std::size(kModeNames))
        Get<ChatRules>().TellSystemLine(player, "Attack mode: " + std::string(kModeNames[request.attackMode]) + ".");
}

bool CombatRules::AreEnemies(const Fighter& a, const Fighter& b)
{
    if (a.map != b.map || !a.IsAlive() || !b.IsAlive())
        return false;
    // Camp 0 belongs to no side. Fighters of camps 1 and 2 are enemies even when both are players;
    // otherwise exactly one of the two must be a monster.
    const bool rivalCamps = a.camp != 0 && b.camp != 0 && a.camp != b.camp;
    return rivalCamps || (a.GetKind() == Kind::Monster) != (b.GetKind() == Kind::Monster);
}

const DATA::Skill* CombatRules::GetCommonAttack()
{
    const auto skills = AllRows<DATA::SkillConfig>();
    const auto found = std::ranges::find_if(skills, &DATA::Skill::commonAttack);
    return found != skills.end() ? *found : nullptr;
}

void CombatRules::OnSpellGrid(Player& player, const Proto::SpellGrid& request)
{
    // The row of the plain attack may have another id than the one requested: checks and
    // cool-downs go by skill->id, while the answer repeats the client's number.
    const DATA::Skill* skill =
        request.skillId == kPlainAttackId ? GetCommonAttack() : FindRow<DATA::SkillConfig>(request.skillId);
    Fighter* target = FindEnemy(player, request.targetId, {request.x, request.y});
    // The target's present cell takes precedence over the one sent, as it may have moved since.
    const Cell cell = target ? target->cell : Cell{request.x, request.y};
    // WhyNotCast is reached only with a row that was found and learnt. A null refusal therefore
    // implies a skill, which the code below relies on when it reads one.
    const char* refusal = skill && player.skills->contains(skill->id) ? WhyNotCast(player, *skill, target, cell)
                                                                      : "You have not learnt that skill.";
    // The player named someone who is no enemy: say why, rather than that nobody was named; nor is a blow at them taken
    // into the air, which would leave the attacker swinging on.
    const bool namedNoEnemy = refusal == kNoTarget || (!refusal && skill->commonAttack && !target);
    // When WhyNotFight knows no reason either, the refusal stands as it was, and a plain blow goes
    // ahead into the air.
    const char* notAnEnemy = namedNoEnemy ? WhyNotFight(player, request.targetId) : nullptr;
    auto answer = MakeMessage<Proto::SpellAck>();
    answer.skillId = request.skillId;
    answer.param1 = request.param1;
    if (notAnEnemy)
        refusal = notAnEnemy;
    if (refusal) {
        answer.result = notAnEnemy ? Proto::SpellAck::kNotAnEnemy : kRefused;
        answer.message = refusal;
    }
    m_world.Tell(player, answer);
    if (refusal)
        return;
    // Comes after the refusals, so a rejected request leaves the player mounted.
    if (player.mounted && !skill->onRidingCanUse)
        Get<MoveRules>().SetMounted(player, false);
    Cast(player, *skill, target, cell);
    // Fires only for casts that a player requested; calling Cast directly does not set it off.
    onCast(player, *skill);
}

void CombatRules::OnSpellTarget(Player& player, const Proto::SpellTarget& request)
{
    const Entity* target = m_world.Find(request.targetId);
    auto onGrid = MakeMessage<Proto::SpellGrid>();
    onGrid.skillId = request.skillId;
    onGrid.param1 = request.param1;
    onGrid.targetId = request.targetId;
    // An unknown target falls back on the player's own cell, and OnSpellGrid still gives the
    // answer.
    SetCell(onGrid, target ? target->cell : player.cell);
    OnSpellGrid(player, onGrid);
}

const char* CombatRules::WhyNotFight(const Player& caster, uint64_t guid) const
{
    const auto* named = m_world.Find<Avatar>(guid);
    if (!named || !named->owner || named->owner == &caster || named->map != caster.map || !named->IsAlive())
        return nullptr;
    // A hero is judged by its owner's camp, team and family. The caster's own hero was already
    // passed over above.
    const Player& other = *named->owner;
    if (caster.camp != 0 && caster.camp == other.camp)
        return "You do not fight your own camp.";
    const std::vector<uint64_t> team = Get<TeamRules>().MembersOf(caster.guid);
    if (std::ranges::find(team, other.guid) != team.end())
        return "You do not fight your teammates.";
    const FamilyRules& families = Get<FamilyRules>();
    const std::string family = families.FamilyNameOf(caster.guid);
    // Two players without a family both have an empty name, which must not count as a shared one.
    if (!family.empty() && family == families.FamilyNameOf(other.guid))
        return "You do not fight your own family.";
    return "Players do not fight each other here.";
}

Fighter* CombatRules::FindEnemy(const Fighter& caster, uint64_t guid, Cell cell) const
{
    // The GUID goes before the cell. One that is unknown, dead or friendly falls through to the
    // search, which takes the first enemy it meets there.
    if (Fighter* named = m_world.Find<Fighter>(guid); named && AreEnemies(caster, *named))
        return named;
    for (Fighter* standing : m_world.Around<Fighter>({caster.map, cell}, 0)) {
        if (AreEnemies(caster, *standing))
            return standing;
    }
    return nullptr;
}

const char* CombatRules::WhyNotCast(Fighter& caster, const DATA::Skill& skill, const Fighter* target, Cell cell)
{
    if (!caster.IsAlive())
        return "You are dead.";
    // With 250 ms left the skill passes, with 301 it does not. The index creates an entry for a
    // skill not used before, so the caster cannot be const.
    if (caster.coolDowns[skill.id].Left() > kCoolDownSlackMs)
        return "That skill is not ready yet.";
    if (caster.attributes[Mp] < GetManaCost(skill))
        return "You do not have enough mana.";
    // A plain blow may go into the air.
    if (skill.commonAttack || skill.selfRelease)
        return nullptr;
    if (skill.needTarget && !target)
        return kNoTarget;
    // Measured to the cell, so a skill that needs no target can be aimed at empty ground.
    return IsInReach(caster, skill, cell) ? nullptr : "The target is too far away.";
}

void CombatRules::Cast(Fighter& caster, const DATA::Skill& skill, Fighter* target, Cell cell)
{
    // Has to come first, because facing, victims and notice all go by this cell.
    if (skill.selfRelease)
        cell = caster.cell;
    caster.Face(cell);
    // Relies on the caller having asked WhyNotCast whether the mana suffices.
    caster.attributes[Mp] -= GetManaCost(skill);
    caster.MarkRow();
    caster.coolDowns[skill.id].Start(skill.cd);
    // Chosen once, before the notice, so that the fighters announced are the ones struck
    // afterwards.
    const std::vector<Fighter*> victims = FindVictims(caster, skill, target, cell);

    auto notice = MakeMessage<Proto::SpellNtf>();
    notice.casterId = caster.guid;
    notice.skillId = skill.id;
    SetCell(notice, cell);
    for (const Fighter* victim : victims)
        notice.targets.Append(notice.targetCount, victim->guid);
    // FindVictims returns nobody for such a skill, so the caster is named as its target.
    if (skill.selfRelease && skill.shape != kShapeAround)
        notice.targets.Append(notice.targetCount, caster.guid);
    m_world.Broadcast(caster, notice);

    // Healing is negative damage: at 80 of 100 health, an hpRestore of 50 makes 130, which Hurt
    // cuts to 100.
    if (skill.hpRestore > 0)
        Hurt(caster, -skill.hpRestore, &caster, skill.id);
    if (m_world.Chance(skill.selfBuffRate))
        Get<BuffRules>().Add(caster, skill.selfBuffId, caster.guid, skill.selfBuffTime);
    for (Fighter* victim : victims)
        Strike(caster, skill, *victim);
}

std::vector<Fighter*> CombatRules::FindVictims(const Fighter& caster, const DATA::Skill& skill, Fighter* target,
                                               Cell cell) const
{
    if (skill.shape != kShapeAround) {
        // WhyNotCast lets a plain blow pass at any distance, so reach is tested here: from too far
        // away it strikes nobody, though mana and cool-down are spent.
        if (target && !skill.selfRelease && IsInReach(caster, skill, cell))
            return {target};
        return {};
    }
    std::vector<Fighter*> victims = m_world.Around<Fighter>({caster.map, cell}, skill.shapeParam1);
    std::erase_if(victims, [&](const Fighter* each) { return !AreEnemies(caster, *each); });
    // Sorted before the cut, so the nearest remain: distances 2, 0 and 1 with a maxTarget of 2
    // leave 0 and 1. Equal distances keep the order that Around gave.
    std::ranges::stable_sort(victims, {}, [&](const Fighter* each) { return Distance(each->cell, cell); });
    victims.resize(std::min<size_t>(victims.size(), skill.maxTarget));
    return victims;
}

void CombatRules::Strike(Fighter& caster, const DATA::Skill& skill, Fighter& victim)
{
    // Runs before the roll and the damage, so listeners find the victim's health as it was before
    // this blow.
    onAttacked(victim, caster);
    // A Miss of 10 against a Hit of 20 gives 30 * 10 / 20 = 15 percent; a Miss of 80 gives 120,
    // more than any roll. Hit counts as at least 1, which prevents a division by zero.
    const int64_t missPercent =
        int64_t{kMissPercentPerDodge} * victim.attributes[Miss] / std::max(caster.attributes[Hit], 1);
    if (skill.commonAttack && m_world.Roll(1, 100) <= missPercent) {
        auto notice = MakeMessage<Proto::MissNtf>();
        notice.attackerId = caster.guid;
        notice.targetId = victim.guid;
        notice.skillId = skill.id;
        m_world.Broadcast(victim, notice);
        return;
    }
    if (skill.damageCoff > 0)
        Hurt(victim, RollDamage(caster, skill, victim), &caster, skill.id);
    // Hurt may just have killed the victim, and a corpse gets no buff.
    if (victim.IsAlive() && m_world.Chance(skill.buffRate))
        Get<BuffRules>().Add(victim, skill.buffId, caster.guid, skill.buffTime);
}

int CombatRules::RollDamage(const Fighter& caster, const DATA::Skill& skill, const Fighter& victim)
{
    struct Ranges {
        RoleAttr minAttack, maxAttack, minDefence, maxDefence;
    };
    // Physical unless the type says otherwise. Taoist attacks have a range of their own but are
    // met by magic defence.
    Ranges ranges{MinPhyAtk, MaxPhyAtk, MinPhyDef, MaxPhyDef};
    if (skill.damageType == kMagicDamage)
        ranges = {MinMagAtk, MaxMagAtk, MinMagDef, MaxMagDef};
    else if (skill.damageType == kTaoistDamage)
        ranges = {MinTaoAtk, MaxTaoAtk, MinMagDef, MaxMagDef};

    const int64_t attack = m_world.Roll(caster.attributes[ranges.minAttack], caster.attributes[ranges.maxAttack]);
    const int defence = m_world.Roll(victim.attributes[ranges.minDefence], victim.attributes[ranges.maxDefence]);
    // An attack of 50 at a damageCoff of 150 against a defence of 20 gives 75 - 20 = 55. A defence
    // of 90 would give -15, which is raised to 1.
    const int64_t damage = std::clamp<int64_t>(attack * skill.damageCoff / 100 - defence, 1, INT32_MAX);
    return BuffRules::Soften(victim, static_cast<int>(damage));
}

void CombatRules::Hurt(Fighter& victim, int damage, Fighter* attacker, uint16_t skillId)
{
    // Healing cannot bring back the dead; that is left to Revive.
    if (!victim.IsAlive() || damage == 0)
        return;
    int32_t& health = victim.attributes[Hp];
    // Subtracted in 64 bits, so that large amounts cannot overflow, then held within 0 and MaxHp:
    // 50 damage against 30 health leaves 0.
    health = static_cast<int32_t>(std::clamp<int64_t>(int64_t{health} - damage, 0, victim.attributes[MaxHp]));
    victim.MarkRow();
    // The notice below carries the new health, which clients show when the blow is seen to land.
    victim.published[Hp] = health;

    auto notice = MakeMessage<Proto::AttrShowNtf>();
    notice.attackerId = attacker ? attacker->guid : victim.guid;
    notice.skillId = skillId;
    notice.targetId = victim.guid;
    // The signed amount as passed in, not the health really lost: 50 damage against 30 health
    // still sends 50.
    notice.delay = damage;
    notice.targetHp = health;
    m_world.Broadcast(victim, notice);
    // After the notice, so clients are told of the wound before the death.
    if (!victim.IsAlive())
        Kill(victim, attacker);
}

void CombatRules::Kill(Fighter& victim, Fighter* killer)
{
    // Mount and buffs go before the death is announced and the hooks run.
    if (auto* rider = dynamic_cast<Avatar*>(&victim); rider && rider->mounted)
        Get<MoveRules>().SetMounted(*rider, false);
    Get<BuffRules>().RemoveMortal(victim);

    auto notice = MakeMessage<Proto::ObjDieNtf>();
    notice.objectId = victim.guid;
    if (killer) {
        notice.killerId = killer->guid;
        notice.killerName = killer->name;
    }
    m_world.Broadcast(victim, notice);
    // The revival offer says only that the player fell; the chat keeps by whom.
    if (const auto* player = dynamic_cast<const Player*>(&victim))
        Get<ChatRules>().TellSystemLine(*player, killer && killer != &victim ? "You were slain by " + killer->name + "."
                                                                             : std::string("You have fallen."));

    onDied(victim);
    auto* monster = dynamic_cast<Monster*>(&victim);
    // A hero's kill counts for its owner. A null killer casts to null, so deaths without one end
    // with onDied.
    if (auto* avatar = dynamic_cast<Avatar*>(killer); avatar && monster)
        onKilled(*avatar->owner, *monster);
}

void CombatRules::OnRelive(Player& player, const Proto::PlayerReliveReq& request)
{
    auto answer = MakeMessage<Proto::PlayerReliveAck>();
    answer.reliveType = request.reliveType;
    // Zero means that the revival goes ahead; a living player is refused and stays where it is.
    answer.result = player.IsAlive() ? kRefused : 0;
    m_world.Tell(player, answer);
    if (!player.IsAlive())
        Revive(player, player.home);
}

void CombatRules::Revive(Avatar& avatar, const Place& place)
{
    // The avatar may come back on another cell than the one asked for. Its attributes are
    // refreshed before it is put on the map.
    const Place free = m_world.FindFreePlace(place);
    AttributeRules::Refresh(avatar);
    m_world.Put(avatar, free);
}

}  // namespace Practice

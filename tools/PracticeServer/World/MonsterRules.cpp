#include "tools/PracticeServer/World/MonsterRules.h"

#include "GameData/Tables/MonsInfoConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

using enum RoleAttr;

constexpr uint8_t kBossType = 3;
constexpr uint8_t kAttacksOnSight = 1;
constexpr int kPackSize = 6;
constexpr int kPackRadius = 6;
/// No more than these set upon one victim unprovoked, so that a beginner can meet a pack and live.
constexpr int kMaxHunters = 2;
constexpr int kReactionMs = 500;

Attributes GetAttributes(const DATA::Monster& data)
{
    const std::pair<RoleAttr, int> values[] = {
        {Level, data.level}, {Hp, data.hp},   {MaxHp, data.hp},  {Mp, data.mp},
        {MaxMp, data.mp},    {Hit, data.hit}, {Miss, data.miss}, {MoveSpeed, data.moveSpeed}};
    Attributes attributes;
    for (const auto& [id, value] : values)
        attributes[id] = value;
    data.combat.ForEach([&](RoleAttr id, int value) { attributes[id] = value; });
    return attributes;
}

void Provoke(Fighter& victim, const Fighter& attacker)
{
    auto* monster = dynamic_cast<Monster*>(&victim);
    if (!monster || monster->enemy != 0)
        return;
    monster->enemy = attacker.guid;
    monster->rest.Start(kReactionMs);
}

void LieDown(Fighter& victim)
{
    auto* monster = dynamic_cast<Monster*>(&victim);
    if (const DATA::Monster* data = monster ? FindRow<DATA::MonsterConfig>(monster->templateId) : nullptr) {
        monster->enemy = 0;
        monster->rest.Start(data->corpseTime);
    }
}

}  // namespace

MonsterRules::MonsterRules(PracticeServer& server) : WorldRules(server)
{
    m_world.onMapLoaded.Add([this](WorldMap& map) { Populate(map); });
    CombatRules& combat = Get<CombatRules>();
    combat.onAttacked.Add(Provoke);
    combat.onDied.Add(LieDown);
    combat.onKilled.Add(std::bind_front(&MonsterRules::Reward, this));
}

void MonsterRules::Populate(WorldMap& map)
{
    for (const DATA::MonsInfo* home : AllRows<DATA::MonsInfoConfig>()) {
        const DATA::Monster* data = FindRowByKey<DATA::MonsterConfig>(home->keyName);
        if (!data || home->mapName != map.GetKey())
            continue;
        // The first lives on the very cell to which quests lead.
        const Cell centre{home->x, home->y};
        for (int count = 0; count < (data->type == kBossType ? 1 : kPackSize); ++count)
            Spawn(*data, {&map, m_world.RollCell(centre, count == 0 ? 0 : kPackRadius)}).respawns = true;
    }
}

Monster& MonsterRules::Spawn(const DATA::Monster& data, const Place& place)
{
    Monster& monster = m_monsters.emplace_back();
    monster.templateId = data.id;
    monster.name = data.name;
    monster.lair = m_world.FindFreePlace(place);
    Bear(monster, data);
    return monster;
}

void MonsterRules::Bear(Monster& monster, const DATA::Monster& data)
{
    // A new GUID, since a client may still show the corpse.
    monster.guid = m_world.MakeGuid(Kind::Monster);
    monster.published = monster.attributes = GetAttributes(data);
    monster.buffs.clear();
    monster.rest.Start(m_world.Roll(data.movTime / 2, data.movTime));
    m_world.Put(monster, m_world.FindFreePlace(monster.lair));
}

void MonsterRules::RemoveAll(const WorldMap& map)
{
    const auto livesThere = [&](const Monster& monster) { return monster.lair.map == &map; };
    for (Monster& monster : m_monsters) {
        if (livesThere(monster))
            m_world.Remove(monster);
    }
    m_monsters.remove_if(livesThere);
}

void MonsterRules::OnTick(uint32_t)
{
    for (auto monster = m_monsters.begin(); monster != m_monsters.end();)
        monster = Update(*monster) ? std::next(monster) : m_monsters.erase(monster);
}

bool MonsterRules::Update(Monster& monster)
{
    const DATA::Monster* data = monster.rest.IsOver() ? FindRow<DATA::MonsterConfig>(monster.templateId) : nullptr;
    if (!data)
        return true;
    if (!monster.map) {
        Bear(monster, *data);
    } else if (!monster.IsAlive()) {
        m_world.Remove(monster);
        monster.rest.Start(data->timeReborn);
        return monster.respawns;
    } else if (IsCrowded(monster)) {
        // Somebody walked onto it, or it was put there: it steps off, so that the two are not drawn as one.
        StepAside(monster);
    } else if (Fighter* enemy = ChooseEnemy(monster, *data)) {
        monster.enemy = enemy->guid;
        Fight(monster, *data, *enemy);
    } else {
        monster.enemy = 0;
        Wander(monster, *data);
    }
    return true;
}

Fighter* MonsterRules::ChooseEnemy(const Monster& monster, const DATA::Monster& data) const
{
    // A monster that hunts on sight harms nobody in a safe zone, not even one whom it followed in. Others only
    // answer a blow.
    const bool spares = data.atkType == kAttacksOnSight;
    const auto canHunt = [&](const Fighter& prey) {
        return data.canAtk && CombatRules::AreEnemies(monster, prey) &&
               Distance(prey.cell, monster.lair.cell) <= data.traRange + data.movRange &&
               !(spares && prey.map && prey.map->IsSafe(prey.cell));
    };
    if (Fighter* enemy = m_world.Find<Fighter>(monster.enemy); enemy && canHunt(*enemy))
        return enemy;
    if (data.atkType != kAttacksOnSight)
        return nullptr;
    for (Avatar* prey : m_world.Around<Avatar>(PlaceOf(monster), data.vieRange)) {
        if (canHunt(*prey) && std::ranges::count(m_monsters, prey->guid, &Monster::enemy) < kMaxHunters)
            return prey;
    }
    return nullptr;
}

void MonsterRules::Fight(Monster& monster, const DATA::Monster& data, Fighter& enemy)
{
    const DATA::Skill* skill = FindRow<DATA::SkillConfig>(data.skill1);
    if (!skill)
        skill = CombatRules::GetCommonAttack();
    if (!skill || Distance(monster.cell, enemy.cell) > std::max<int>(skill->maxCastDistance, 1)) {
        StepTowards(monster, enemy.cell);
        return;
    }
    monster.rest.Start(data.attackSpeed);
    Get<CombatRules>().Cast(monster, *skill, &enemy, enemy.cell);
}

void MonsterRules::Wander(Monster& monster, const DATA::Monster& data)
{
    if (Distance(monster.cell, monster.lair.cell) > data.movRange) {
        StepTowards(monster, monster.lair.cell);
        return;
    }
    monster.rest.Start(m_world.Roll(data.movTime / 2, data.movTime));
    if (!m_world.IsWatched(monster))
        return;
    const Cell next = monster.cell + kSteps[m_world.Roll(0, kDirectionCount - 1)];
    if (Distance(next, monster.lair.cell) <= data.movRange && !monster.map->IsBlocked(next) &&
        !GetBarredCells(monster).contains(next))
        m_world.Step(monster, next, kWalk);
}

void MonsterRules::StepTowards(Monster& monster, Cell goal)
{
    monster.rest.Start(monster.attributes[MoveSpeed]);
    if (const auto step = monster.map->FindStep(monster.cell, goal, GetBarredCells(monster)))
        m_world.Step(monster, *step, kWalk);
}

std::set<Cell> MonsterRules::GetBarredCells(const Monster& monster) const
{
    std::set<Cell> barred = monster.map->GetSafeCells();
    barred.merge(m_world.GetTakenCells(*monster.map));
    return barred;
}

bool MonsterRules::IsCrowded(const Monster& monster) const
{
    return std::ranges::any_of(m_world.Around<Entity>(PlaceOf(monster), 0), [&](const Entity* other) {
        const auto* fighter = dynamic_cast<const Fighter*>(other);
        return other != &monster &&
               (other->GetKind() == Kind::Monster || other->GetKind() == Kind::Npc || (fighter && fighter->IsAlive()));
    });
}

void MonsterRules::StepAside(Monster& monster)
{
    monster.rest.Start(monster.attributes[MoveSpeed]);
    const Cell aside = monster.map->FindFreeCell(monster.cell, GetBarredCells(monster));
    if (Distance(aside, monster.cell) == 1)
        m_world.Step(monster, aside, kWalk);
}

void MonsterRules::Reward(Player& player, const Monster& monster)
{
    if (const DATA::Monster* data = FindRow<DATA::MonsterConfig>(monster.templateId))
        Get<AttributeRules>().GiveExperience(player, data->exp);
}

}  // namespace Practice

#include "tools/PracticeServer/World/HeroRules.h"

#include "GameData/Tables/MonsterConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <utility>

namespace Practice {

namespace {

constexpr int kPackageSize = 40;
constexpr int kHeelDistance = 2;
/// Further from its master than this, it is simply put beside it.
constexpr int kLeash = 12;
constexpr int kGuardRadius = 5;
constexpr int kCorpseMs = 3000;

Cell GetPost(const Hero& hero)
{
    return hero.state == Hero::kGuard ? hero.post : hero.owner->cell;
}

/// The strongest attack that is ready and reaches; null when there is none.
const DATA::Skill* ChooseSkill(Hero& hero, const Fighter& enemy)
{
    const DATA::Skill* best = nullptr;
    for (const uint16_t id : *hero.skills) {
        const DATA::Skill* skill = FindRow<DATA::SkillConfig>(id);
        if (!skill || hero.disabledSkills->contains(id) || skill->damageCoff <= (best ? best->damageCoff : 0))
            continue;
        if (Distance(hero.cell, enemy.cell) <= std::max<int>(skill->maxCastDistance, 1) &&
            !CombatRules::WhyNotCast(hero, *skill, &enemy, enemy.cell))
            best = skill;
    }
    return best;
}

}  // namespace

HeroRules::HeroRules(PracticeServer& server)
    : WorldRules(server),
      m_keptHeroes(server.GetStore().Keep("heroes", {"owner"},
                                          {"guid", "level", "hp", "mp", "experience", "state", "dressed"},
                                          Store::Rows::OfRole("owner"))),
      m_keptDisabled(server.GetStore().Keep("hero_disabled_skills", {"hero", "skill"}, {}, Store::Rows::OfRole("hero")))
{
    On(&HeroRules::OnWrapped);
    On(&HeroRules::OnSwitchState);
    On(&HeroRules::OnSwitchSkill);
    On(&HeroRules::OnLockTarget);
    On(&HeroRules::OnHandOver);
    Get<FormRules>().OnForm("召唤英雄", [this](Player& player, const auto&) { Summon(player); });
    Get<FormRules>().OnForm("收回英雄", [this](Player& player, const auto&) { Dismiss(player); });
    m_world.onMapShown.Add(std::bind_front(&HeroRules::OnMapShown, this));

    CombatRules& combat = Get<CombatRules>();
    combat.onAttacked.Add(std::bind_front(&HeroRules::OnAttacked, this));
    combat.onDied.Add([](Fighter& victim) {
        if (auto* hero = dynamic_cast<Hero*>(&victim))
            hero->rest.Start(kCorpseMs);
    });
    combat.onKilled.Add([this](Player& player, Monster& monster) {
        const DATA::Monster* data = FindRow<DATA::MonsterConfig>(monster.templateId);
        if (Hero& hero = HeroOf(player); data && hero.map)
            Get<AttributeRules>().GiveExperience(hero, data->exp);
    });
}

void HeroRules::OnLoad()
{
    std::map<uint64_t, Hero*> byGuid;
    for (const Store::Row& row : m_keptHeroes.Load()) {
        Store::RowReader read(m_keptHeroes, row);
        Role* role = m_server.GetAccounts().FindRole(read.As<uint64_t>());
        if (!role)
            continue;
        Hero& hero = HeroOf(World::PlayerOf(*role));
        hero.guid = read.As<uint64_t>();
        m_world.TakeGuid(hero.guid);
        hero.attributes[RoleAttr::Level] = read.As<int32_t>();
        hero.attributes[RoleAttr::Hp] = read.As<int32_t>();
        hero.attributes[RoleAttr::Mp] = read.As<int32_t>();
        hero.wealth[static_cast<size_t>(RoleExtAttr::Exp)] = read.Int();
        hero.state = read.As<Hero::State>();
        hero.dressed = read.Int() != 0;
        m_world.ClaimAvatar(hero);
        Get<ItemRules>().ClaimItems(hero);
        byGuid[hero.guid] = &hero;
    }
    for (const Store::Row& row : m_keptDisabled.Load()) {
        Store::RowReader read(m_keptDisabled, row);
        if (const auto hero = byGuid.find(read.As<uint64_t>()); hero != byGuid.end())
            hero->second->disabledSkills.Change().insert(read.As<uint16_t>());
    }
}

void HeroRules::OnKeep()
{
    // A hero is reached from the maps as well as through its role, so its kept parts mark themselves, its one row too.
    ItemRules& items = Get<ItemRules>();  // found once: a feature is looked for among all of them
    for (const Role* role : m_server.GetAccounts().PlayingOrMarked()) {
        const Hero& hero = role->State<Hero>();
        if (!hero.owner)
            continue;
        const auto guid = static_cast<int64_t>(hero.guid);
        if (const bool changed = hero.TakeRowChanged(); changed || role->IsMarkedWhole())
            m_keptHeroes.PutAlone({static_cast<int64_t>(role->Guid())},
                                  {guid, int64_t{hero.attributes[RoleAttr::Level]},
                                   int64_t{hero.attributes[RoleAttr::Hp]}, int64_t{hero.attributes[RoleAttr::Mp]},
                                   hero.GetWealth(RoleExtAttr::Exp), int64_t{hero.state}, int64_t{hero.dressed}});
        if (hero.disabledSkills.TakeChanged()) {
            m_keptDisabled.Restate(guid);
            for (const uint16_t skill : *hero.disabledSkills)
                m_keptDisabled.Put({guid, int64_t{skill}});
        }
        m_world.KeepAvatar(hero);
        items.KeepItems(hero);
    }
}

Hero& HeroRules::HeroOf(Player& player)
{
    Hero& hero = player.role->State<Hero>();
    if (!hero.owner) {
        hero.owner = &player;
        hero.guid = m_world.MakeGuid(Kind::Hero);
        hero.name = player.name + "'s hero";
        hero.items.packageSize = kPackageSize;
        hero.attributes[RoleAttr::Level] = 1;
        hero.attributes[RoleAttr::Job] = player.attributes[RoleAttr::Job];
        hero.attributes[RoleAttr::Sex] = player.attributes[RoleAttr::Sex] == kSexMan ? kSexWoman : kSexMan;
        hero.MarkRow();
    }
    return hero;
}

Hero& HeroRules::Summon(Player& player)
{
    Hero& hero = HeroOf(player);
    if (hero.map)
        return hero;
    auto notice = MakeMessage<Proto::HeroCreateNtf>();
    notice.heroId = hero.guid;
    m_world.Tell(player, notice);

    Get<ItemRules>().SendAll(hero);
    if (!std::exchange(hero.dressed, true))
        Get<ItemRules>().Dress(hero);
    AttributeRules::Recompute(hero);
    AttributeRules::Refresh(hero);
    hero.state = Hero::kAttack;
    hero.MarkRow();
    Join(hero);
    Get<AttributeRules>().SendSkills(hero);
    SendSkillSwitches(hero);
    return hero;
}

void HeroRules::Dismiss(Player& player)
{
    Hero& hero = HeroOf(player);
    if (!hero.map)
        return;
    m_world.Remove(hero);
    auto notice = MakeMessage<Proto::HeroDestroyNtf>();
    notice.heroId = hero.guid;
    m_world.Tell(player, notice);
}

void HeroRules::Join(Hero& hero)
{
    hero.enemy = 0;
    m_world.Put(hero, m_world.FindFreePlace(PlaceOf(*hero.owner)));
    hero.post = hero.cell;
    Get<AttributeRules>().SendAllNumbers(hero);
}

void HeroRules::OnMapShown(Player& player)
{
    Hero& hero = HeroOf(player);
    if (!hero.IsAlive())
        Dismiss(player);
    else if (hero.map)
        Join(hero);
}

void HeroRules::OnWrapped(Player& player, const Proto::DummyPackage& wrapper)
{
    const Proto::Message* request = Proto::DecodeMessage(wrapper.innerBody.Chars(wrapper.innerLength), m_unwrapArea);
    if (Hero& hero = HeroOf(player); request && hero.map)
        m_world.onHeroRequest(hero, *request);
}

void HeroRules::OnSwitchState(Player& player, const Proto::DummyStateSwitchReq& request)
{
    Hero& hero = HeroOf(player);
    const bool accepted = hero.map && request.heroState >= Hero::kFollow && request.heroState <= Hero::kGuard;
    if (accepted) {
        const Cell asked{request.gridX, request.gridY};
        hero.state = static_cast<Hero::State>(request.heroState);
        hero.MarkRow();
        hero.post = Distance(asked, player.cell) <= kLeash && !hero.map->IsBlocked(asked) ? asked : hero.cell;
        hero.enemy = 0;
    }
    auto answer = MakeMessage<Proto::DummyStateSwitchAck>();
    answer.param1 = hero.guid;
    answer.result = !accepted;
    answer.heroState = hero.state;
    m_world.Tell(player, answer);
}

void HeroRules::OnSwitchSkill(Player& player, const Proto::HeroSkillSwitchReq& request)
{
    Hero& hero = HeroOf(player);
    if (request.enabled)
        hero.disabledSkills.Change().erase(request.skillId);
    else if (hero.skills->contains(request.skillId))
        hero.disabledSkills.Change().insert(request.skillId);
    SendSkillSwitches(hero);
}

void HeroRules::SendSkillSwitches(const Hero& hero)
{
    auto notice = MakeMessage<Proto::HeroSkillSwitchAck>();
    notice.heroId = hero.guid;
    for (const uint16_t id : *hero.skills) {
        if (const DATA::Skill* skill = FindRow<DATA::SkillConfig>(id); skill && !hero.disabledSkills->contains(id))
            notice.skillIds.Append(notice.skillCount, skill->linkage);
    }
    m_world.Tell(*hero.owner, notice);
}

void HeroRules::OnLockTarget(Player& player, const Proto::HeroLockTargetCmd& request)
{
    HeroOf(player).enemy = request.targetId;
}

void HeroRules::OnHandOver(Player& player, const Proto::DummyItemMove& request)
{
    Hero& hero = HeroOf(player);
    Avatar* from = &player;
    Avatar* to = &hero;
    if (request.fromRoleId == hero.guid)
        std::swap(from, to);
    const Item* item = std::as_const(from->items).Find(request.itemId);
    if (Get<ItemRules>().RefusesUnknown(player, item))
        return;
    if (item && hero.map)
        Get<ItemRules>().HandOver(*from, *item, *to, request.toSlot);
}

void HeroRules::OnAttacked(Fighter& victim, Fighter& attacker)
{
    // It takes up any fight that its master or itself is in.
    for (const auto& [ours, theirs] : {std::pair(&victim, &attacker), {&attacker, &victim}}) {
        const auto* avatar = dynamic_cast<Avatar*>(ours);
        if (Hero* hero = avatar ? &HeroOf(*avatar->owner) : nullptr;
            hero && hero->state != Hero::kFollow && !hero->enemy)
            hero->enemy = theirs->guid;
    }
}

void HeroRules::OnTick(uint32_t)
{
    for (Hero* hero : m_world.All<Hero>()) {
        if (hero->rest.IsOver())
            Update(*hero);
    }
}

void HeroRules::Update(Hero& hero)
{
    if (!hero.IsAlive()) {
        Dismiss(*hero.owner);
    } else if (Distance(hero.cell, hero.owner->cell) > kLeash) {
        Join(hero);
    } else if (hero.state == Hero::kRest) {
        hero.enemy = 0;
    } else if (Fighter* enemy = ChooseEnemy(hero)) {
        Fight(hero, *enemy);
    } else {
        hero.enemy = 0;
        if (Distance(hero.cell, GetPost(hero)) > (hero.state == Hero::kGuard ? 1 : kHeelDistance))
            StepTowards(hero, GetPost(hero));
    }
}

Fighter* HeroRules::ChooseEnemy(const Hero& hero) const
{
    if (Fighter* enemy = m_world.Find<Fighter>(hero.enemy); enemy && CombatRules::AreEnemies(hero, *enemy))
        return enemy;
    if (hero.state != Hero::kGuard)
        return nullptr;
    const std::vector<Monster*> near = m_world.Around<Monster>({hero.map, hero.post}, kGuardRadius);
    const auto found = std::ranges::find_if(near, &Monster::IsAlive);
    return found != near.end() ? *found : nullptr;
}

void HeroRules::Fight(Hero& hero, Fighter& enemy)
{
    if (const DATA::Skill* skill = ChooseSkill(hero, enemy)) {
        hero.rest.Start(hero.attributes[RoleAttr::AttackSpeed]);
        Get<CombatRules>().Cast(hero, *skill, &enemy, enemy.cell);
    } else if (Distance(hero.cell, enemy.cell) > 1) {
        StepTowards(hero, enemy.cell);
    }
}

void HeroRules::StepTowards(Hero& hero, Cell goal)
{
    hero.rest.Start(hero.attributes[RoleAttr::MoveSpeed]);
    const std::set<Cell> taken = m_world.GetTakenCells(*hero.map);
    const auto step = hero.map->FindStep(hero.cell, goal, taken);
    if (!step)
        return;
    // It runs where the way goes straight on.
    const Cell further = *step + StraightStep(hero.cell, *step);
    if (Distance(*step, goal) > 1 && hero.map->FindStep(*step, goal, taken) == further)
        m_world.Step(hero, further, kRun);
    else
        m_world.Step(hero, *step, kWalk);
}

}  // namespace Practice

// The scene's actors: how they come, are found, live through a frame, and go.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"

#include <cmath>

namespace {

/// From the report of a blow to the moment when the swing lands.
constexpr uint32_t kAttackDelayMs = 300;
// Caps the flight however far apart the two stand: 600 pixels at 200 a second would take 3000 ms
// and count as 1500.
constexpr float kMaxFlightMs = 1500;

// Gives the first match in list order, or null. The plain pointer stays valid while the list holds
// the object, and the callers here turn it into a smart pointer on return.
template <class T>
T* FindIf(const SenceList<T>& list, const auto& matches)
{
    const auto found = std::ranges::find_if(list.All(), [&](const RDSmartPtr<T>& role) { return matches(*role); });
    return found == list.All().end() ? nullptr : found->get();
}

/// A skill's `flySpeed` is in pixels a second. One with a server delay is reported only once it has landed.
uint32_t GetFlightTime(int skillId, const RoleCL* attacker, const RoleCL* target)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(skillId);
    // Without flight time the blow still lands, only with no wait beyond the fixed delay. The test
    // on `flySpeed` also keeps the division below from a zero.
    if (!attacker || !target || !skill || !skill->fly || skill->flySpeed <= 0 || skill->severDelay)
        return 0;
    // Measured in pixels between the drawn positions, not in cells. A way of (300, 400) is 500
    // pixels, which at 1000 pixels a second gives 500 ms.
    const Engine::Vec2 way = target->GetCurPos() - attacker->GetCurPos();
    return static_cast<uint32_t>(std::min(std::hypot(way.x, way.y) * 1000 / skill->flySpeed, kMaxFlightMs));
}

}  // namespace

void GameSence::SetPlayer(RDSmartPtr<CPlayer> player)
{
    // Setting the same player again must change nothing, or he would be hidden and lose his target
    // and his appeared state.
    if (player == m_self)
        return;
    Retire(m_self, false);
    m_self = std::move(player);
    // Holds back Update and the cell search until OnPlayerAppear has been given this object. Both
    // use m_self without a null check once the flag is set, so it must be false whenever m_self
    // may be null.
    m_selfAppeared = false;
    if (!m_self)
        return;
    // After a jump to another server the new object is still the same role.
    m_self->SetID(m_selfId);
    if (m_heroNameColor)
        m_self->SetPlayerNameColor(*m_heroNameColor);
}

void GameSence::SetPlayerSelfID(uint64_t guid)
{
    // Kept even when there is no player yet; SetPlayer passes it on to the next one.
    m_selfId = guid;
    if (m_self)
        m_self->SetID(guid);
}

int GameSence::GetPlayerGridPosX() const
{
    return m_self ? m_self->GetCurPosition().x : 0;
}

int GameSence::GetPlayerGridPosY() const
{
    return m_self ? m_self->GetCurPosition().y : 0;
}

// Tells how far the player is from the centre of his cell, as a share of the cell's size. With
// cells 64 pixels wide, 16 pixels to the right gives x = 0.25.
Engine::Vec2 GameSence::GetPlayerGridOffset() const
{
    if (!m_self)
        return {};
    const Engine::Vec2 offset = m_self->GetCurPos() - RoleTrackCL::CellCenter(m_self->GetCurPosition());
    return {offset.x / static_cast<float>(DrawInfo::m_GridWidth),
            offset.y / static_cast<float>(DrawInfo::m_GridHeight)};
}

void GameSence::DestroyHero()
{
    if (const auto player = GetPlayerSelf())
        player->SetCurHeroGUID(0);
    // m_hero is emptied before the hero is retired, and the local pointer keeps the object alive
    // until the end. He is retired directly, so it does not matter whether he was on the player
    // list.
    if (const auto hero = std::exchange(m_hero, nullptr)) {
        m_own.players.Take(hero->GetID());
        Retire(hero, false);
    }
}

// Uses the object passed in, else the one already listed under this id, else the hero if the id is
// his, and makes a new one only as the last resort. A player who appears again thus keeps his
// object, and whatever points at it stays good.
void GameSence::OnPlayerAppear(RDSmartPtr<CPlayer> player, const SRoleProp& prop, bool heroView)
{
    const uint64_t guid = prop.roleId;
    if (!player)
        player = GetOtherPlayer(guid, heroView);
    if (!player)
        player = !heroView && m_hero && m_hero->GetID() == guid ? m_hero : MakeSmart<CPlayer>();
    // The own player stays off the lists, which is why the searches by id, name and cell look at
    // m_self separately.
    if (player == m_self)
        m_selfAppeared = true;
    else
        View(heroView).players.Add(guid, player);
    player->Appear(prop, heroView);
}

void GameSence::OnMonsterAppear(const _SMonsterAppear& record, bool heroView)
{
    // Has to be read before the old monster is deleted, since Retire clears the selection. Unlike
    // a player, a monster that appears again gets a new object, and the selection is moved over to
    // it below.
    const bool wasSelected = !heroView && m_curSelect && m_curSelect->GetID() == record.guid;
    DelMonsterByID(record.guid, heroView);
    const auto monster = MakeSmart<CMonster>();
    View(heroView).monsters.Add(record.guid, monster);
    monster->SetShowHpText(m_showMonsterHpText);
    monster->Appear(record, heroView);
    if (wasSelected)
        SetCurSelect(monster);
}

void GameSence::OnNPCAppear(const NPCAppear& record, bool heroView)
{
    DelNPCByID(record.guid, heroView);
    const auto npc = MakeSmart<CNpc>();
    View(heroView).npcs.Add(record.guid, npc);
    npc->Appear(record, heroView);
    // The status is kept by template, so one that was set while no such character was in view
    // reaches him here.
    if (const auto status = m_npcQuestStatus.find(record.templateId); status != m_npcQuestStatus.end())
        npc->SetQuestStatus(status->second);
}

void GameSence::OnMonsterServant(uint64_t guid, const std::string& masterName, int level)
{
    const auto monster = GetMonster(guid);
    if (!monster)
        return;
    // The monster keeps the name as it came, in GBK; only the script event gets it as UTF-8.
    monster->SetMasterName(masterName);
    monster->SetMonsterLevel(level);
    OnGameLuaEvent(LuaEvent::MonsterServant, guid, StringHelper::convertGBKToUTF8(masterName, true));
}

void GameSence::DelPlayerByID(uint64_t guid, bool heroView)
{
    // The role leaves its list before Retire runs, so nothing that Retire sets off can find it
    // there by its id.
    Retire(View(heroView).players.Take(guid), heroView);
}

void GameSence::DelMonsterByID(uint64_t guid, bool heroView)
{
    Retire(View(heroView).monsters.Take(guid), heroView);
}

void GameSence::DelNPCByID(uint64_t guid, bool heroView)
{
    Retire(View(heroView).npcs.Take(guid), heroView);
}

void GameSence::DropTargets(RoleCL& role)
{
    role.ClearActionList();
    if (role.GetType() == kRolePlayer)
        static_cast<CPlayer&>(role).SetAttacObj(nullptr);
}

// The common end of a role: frees its cell, stops its effects and actions, hides it, and drops
// what the scene and the own player still point at. The lists, m_self and m_hero are left to the
// caller. Null is ignored, so callers need not check.
void GameSence::Retire(const RDSmartPtr<RoleCL>& role, bool heroView)
{
    if (!role)
        return;
    role->ClearTakeGrid(heroView);
    role->ClearRoleMagic();
    role->Hide();
    DropTargets(*role);
    // Goes through SetCurSelect so that m_selectedGuid is reset along with the pointer.
    if (m_curSelect == role)
        SetCurSelect(nullptr);
    if (m_lastSelect == role)
        m_lastSelect = nullptr;
    if (m_self && m_self->GetAttacObj() == role)
        m_self->SetAttacObj(nullptr);
}

void GameSence::ClearActors(bool heroView)
{
    const auto retireAll = [&](auto& list) {
        // TakeAll hands over the whole list first, so the loop does not walk a list that Retire
        // could change.
        for (const auto& role : list.TakeAll())
            Retire(role, heroView);
    };
    retireAll(View(heroView).players);
    retireAll(View(heroView).monsters);
    retireAll(View(heroView).npcs);
}

// Empties both views, but m_self, m_hero and the quest statuses remain.
void GameSence::ClearSence()
{
    ClearActors(false);
    ClearActors(true);
    // Still needed after both views are cleared: the selection may be a role on neither list, such
    // as the own player.
    SetCurSelect(nullptr);
    // Blows hold ids, not objects. The own player keeps his id, so one left here would still find
    // him and land after the clearing.
    m_delayedAttacks.clear();
    for (const auto& item : m_items.TakeAll())
        item->Hide();
    m_vanishedItems.clear();
    m_dirtyItemTicks.clear();
}

RDSmartPtr<CPlayer> GameSence::GetOtherPlayer(uint64_t guid, bool heroView) const
{
    return View(heroView).players.Find(guid);
}

RDSmartPtr<CMonster> GameSence::GetMonster(uint64_t guid, bool heroView) const
{
    return View(heroView).monsters.Find(guid);
}

RDSmartPtr<CNpc> GameSence::GetNPC(uint64_t guid, bool heroView) const
{
    return View(heroView).npcs.Find(guid);
}

const std::vector<RDSmartPtr<CMonster>>& GameSence::GetAllMonsters(bool heroView) const
{
    return View(heroView).monsters.All();
}

// Searches only the own view, and finds nobody at all while there is no own player. The kind is
// read from the id itself, so just one list has to be searched.
RDSmartPtr<RoleCL> GameSence::GetRoleByID(uint64_t guid) const
{
    if (!m_self)
        return nullptr;
    if (guid == m_selfId)
        return m_self;
    switch (GetObjectKind(guid)) {
    case ObjectKind::Player:
        return GetOtherPlayer(guid);
    case ObjectKind::Monster:
        return GetMonster(guid);
    case ObjectKind::Npc:
        return GetNPC(guid);
    default:
        return nullptr;
    }
}

RDSmartPtr<CPlayer> GameSence::GetPlayerByName(std::string_view name) const
{
    if (m_self && m_self->GetPlayerName() == name)
        return m_self;
    return FindIf(m_own.players, [&](const CPlayer& player) { return player.GetPlayerName() == name; });
}

RDSmartPtr<CNpc> GameSence::GetNPCByTemplateID(uint32_t templateId) const
{
    return FindIf(m_own.npcs, [&](const CNpc& npc) { return npc.GetTemplateID() == templateId; });
}

RDSmartPtr<RoleCL> GameSence::GetRoleOnGrid(int x, int y) const
{
    const auto roles = m_own.grid.GetRoles({x, y});
    // The living come before the dead, so a corpse does not hide somebody standing on the same
    // cell. With only corpses there, the first is returned.
    if (const auto living = std::ranges::find_if(roles, &RoleCL::IsAlive); living != roles.end())
        return *living;
    return roles.empty() ? nullptr : roles.front();
}

RDSmartPtr<RoleCL> GameSence::GetAliveRoleOnServerGrid(int x, int y) const
{
    RoleCL* found = nullptr;
    const auto consider = [&](RoleCL& role) {
        // The first match wins, and the own player is asked first. The position compared is the
        // server's, which may differ from where the role is drawn.
        if (!found && role.IsAlive() && role.GetServerPos() == TerrainPoint{x, y})
            found = &role;
    };
    if (m_selfAppeared)
        consider(*m_self);
    ForEachRole(m_own, consider);
    return found;
}

void GameSence::SetNPCQuestStatus(uint32_t templateId, int status)
{
    m_npcQuestStatus[templateId] = status;
    for (const auto& npc : m_own.npcs.All()) {
        if (npc->GetTemplateID() == templateId)
            npc->SetQuestStatus(status);
    }
}

// Keeps the queue in order of due time, so that LandDelayedAttacks need look only at its front. A
// new blow goes before the first one that is strictly later: with 1000 and 1300 waiting, one due
// at 1200 goes between them, and another due at 1300 goes last, so equals land in the order
// reported.
void GameSence::AddDelayAttac(uint64_t attackerId, uint64_t targetId, int damage, int secondDamage, int showKind,
                              int skillId)
{
    const uint32_t flight = GetFlightTime(skillId, GetRoleByID(attackerId).get(), GetRoleByID(targetId).get());
    const uint32_t dueTick = RDGetTickCount() + kAttackDelayMs + flight;
    const auto later = std::ranges::find_if(m_delayedAttacks, [&](const DelayedAttack& attack) {
        // The signed difference holds across the wrap of the 32-bit tick: a due tick of 5 counts
        // as 21 later than 0xFFFFFFF0.
        return static_cast<int32_t>(attack.dueTick - dueTick) > 0;
    });
    m_delayedAttacks.insert(later, {attackerId, targetId, damage, secondDamage, showKind, skillId, dueTick});
}

void GameSence::Update()
{
    // The copy keeps the player alive until his update returns, even if it leads to SetPlayer
    // replacing him.
    if (const RDSmartPtr<CPlayer> self = m_self; m_selfAppeared)
        self->Update();
    UpdateRoles(false);
    UpdateRoles(true);
    LandDelayedAttacks();
}

void GameSence::UpdateRoles(bool heroView)
{
    // An update may run scripts, which may change the lists.
    std::vector<RDSmartPtr<RoleCL>> roles = std::move(m_updating);
    // Holding smart pointers keeps each role alive to the end of the loop. One that is taken off
    // its list meanwhile still gets its update in this frame.
    ForEachRole(View(heroView), [&](RoleCL& role) { roles.emplace_back(&role); });
    for (const auto& role : roles) {
        role->Update();
        if (role->IsRemovable())
            RemoveCorpse(*role, heroView);
    }
    // Drops the references but keeps the memory, which goes back to m_updating for the next call
    // to reuse.
    roles.clear();
    m_updating = std::move(roles);
}

void GameSence::RemoveCorpse(const RoleCL& role, bool heroView)
{
    switch (role.GetType()) {
    case kRolePlayer:
        return DelPlayerByID(role.GetID(), heroView);
    case kRoleNpc:
        return DelNPCByID(role.GetID(), heroView);
    case kRoleMonster:
        // The id can still be read after the deletion because the list in UpdateRoles holds the
        // monster.
        DelMonsterByID(role.GetID(), heroView);
        return OnMonsterRemoveAfterDie(role.GetID());
    }
}

void GameSence::LandDelayedAttacks()
{
    // Signed, since the logical tick may be set back a little.
    const auto isDue = [](const DelayedAttack& attack) {
        // With a due tick of 1000 and a clock at 998 this gives -2, not due; unsigned it would be
        // a huge number and count as due.
        return static_cast<int32_t>(RDGetTickCount() - attack.dueTick) >= 0;
    };
    while (!m_delayedAttacks.empty() && isDue(m_delayedAttacks.front())) {
        // Copied and taken off the queue before it lands, so BeAttack may lead to changes in the
        // queue without harm to this blow.
        const DelayedAttack attack = m_delayedAttacks.front();
        m_delayedAttacks.pop_front();
        // If the target has gone, the blow is dropped. If only the attacker has gone, it lands
        // with a null attacker.
        if (const auto target = GetRoleByID(attack.targetId))
            target->BeAttack(GetRoleByID(attack.attackerId), attack.damage, attack.secondDamage, attack.showKind,
                             attack.skillId);
    }
}

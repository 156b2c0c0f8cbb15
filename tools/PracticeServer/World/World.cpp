#include "tools/PracticeServer/World/World.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Maps/TerrainDataServer.h"
#include "GameData/Tables/RegionConfig.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/World/Appearance.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

/// What is seen stays so a little further, lest it flicker at the edge.
constexpr int kViewSlack = 2;

/// Whether one end of a pair moving from `from` to `to`, on the same map, may change whether the pair sees: only a step
/// across the edge of the view or of its slack can, since the pair was looked at when either end last moved.
inline bool MayChangeView(Cell from, Cell to, Cell other)
{
    const auto band = [other](Cell at) {
        const int distance = Distance(at, other);
        return distance <= World::kViewRange ? 0 : distance <= World::kViewRange + kViewSlack ? 1 : 2;
    };
    // Most pairs are far inside or far outside: a step changes the distance by its own length at most.
    const int reach = Distance(from, to);
    const int now = Distance(to, other);
    if (now + reach <= World::kViewRange || now - reach > World::kViewRange + kViewSlack)
        return false;
    return band(from) != band(to);
}

}  // namespace

World::World(PracticeServer& server)
    : Rules(server), m_random(server.GetOptions().seed),
      m_keptPlayers(server.GetStore().Keep("players", {"guid"},
                                           {"map", "x", "y", "direction", "home_map", "home_x", "home_y", "hp", "mp",
                                            "experience", "ingot", "bound_ingot", "warehouse_gold", "gold",
                                            "bound_gold", "package_size", "mounted"},
                                           Store::Rows::OfRole("guid"))),
      m_keptAttributes(
          server.GetStore().Keep("avatar_attributes", {"owner", "attribute"}, {"value"}, Store::Rows::OfRole("owner"))),
      m_keptSkills(server.GetStore().Keep("avatar_skills", {"owner", "skill"}, {}, Store::Rows::OfRole("owner"))),
      m_keptCounters(server.GetStore().Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn()))
{}

WorldMap* World::FindMap(const std::string& key)
{
    if (const auto loaded = m_maps.find(key); loaded != m_maps.end())
        return &loaded->second;

    TerrainDataServer files;
    files.AddArchive(m_server.GetOptions().resourceDir + TerrainDataServer::kArchiveName);
    std::optional<MapData> ground = files.Read(key);
    if (!ground)
        return nullptr;
    WorldMap& map = m_maps.try_emplace(key, key, std::move(*ground)).first->second;
    onMapLoaded(map);
    return &map;
}

Place World::GetBirthplace()
{
    for (const DATA::RegionCommon* region : AllRows<DATA::BornRegionConfig>()) {
        if (WorldMap* map = FindMap(region->keyName))
            return {map, Area{region->left, region->top, region->width, region->height}.Centre()};
    }
    return {};
}

Player& World::PlayerOf(Role& role)
{
    Player& player = role.State<Player>();
    if (!player.role) {
        player.role = &role;
        player.owner = &player;
        player.guid = role.Guid();
        player.name = role.GetBrief().roleName.Str();
        player.attributes[RoleAttr::Level] = static_cast<int32_t>(role.GetBrief().level);
        player.attributes[RoleAttr::Job] = role.GetBrief().job;
        player.attributes[RoleAttr::Head] = role.GetBrief().job;
        player.attributes[RoleAttr::Sex] = role.GetBrief().gender;
    }
    return player;
}

const Player& World::PlayerOf(const Role& role)
{
    const Player& player = role.State<Player>();
    // Tying a new avatar to its role changes nothing that is kept.
    return player.role ? player : PlayerOf(const_cast<Role&>(role));
}

std::set<Cell> World::GetTakenCells(const WorldMap& map) const
{
    std::set<Cell> taken;
    for (const auto& [guid, entity] : m_entities) {
        // A monster's body lies on its cell until it goes; a player's does not keep others away.
        const auto* fighter = dynamic_cast<const Fighter*>(entity);
        const bool stands =
            fighter ? fighter->IsAlive() || entity->GetKind() == Kind::Monster : entity->GetKind() == Kind::Npc;
        if (entity->map == &map && stands)
            taken.insert(entity->cell);
    }
    return taken;
}

Place World::FindFreePlace(const Place& wanted) const
{
    return {wanted.map, wanted.map->FindFreeCell(wanted.cell, GetTakenCells(*wanted.map))};
}

void World::Put(Entity& entity, const Place& place)
{
    entity.MarkRow();
    if (entity.map == place.map) {
        const Cell from = std::exchange(entity.cell, place.cell);
        entity.map->Shift(entity, from);
        BroadcastMove(entity, kPlaced, nullptr);
        UpdateViews(entity);
        return;
    }

    Remove(entity);
    entity.map = place.map;
    entity.cell = place.cell;
    entity.map->Enter(entity);
    m_entities[entity.guid] = &entity;
    if (auto* player = dynamic_cast<Player*>(&entity)) {
        m_players.push_back(player);
        ShowMap(*player);
    }
    UpdateViews(entity);
}

void World::Remove(Entity& entity)
{
    if (entity.map)
        entity.map->Leave(entity);
    entity.map = nullptr;
    entity.MarkRow();
    m_entities.erase(entity.guid);
    if (std::erase(m_players, &entity) > 0)
        StopWatching(static_cast<const Player&>(entity));
    for (Player* viewer : m_players)
        UpdateView(*viewer, entity);
}

void World::Step(Entity& entity, Cell to, MoveKind kind)
{
    const Cell from = entity.cell;
    entity.Face(to);
    entity.cell = to;
    entity.MarkRow();
    auto* player = dynamic_cast<Player*>(&entity);
    BroadcastMove(entity, kind, player);
    if (!entity.map)
        return;
    entity.map->Shift(entity, from);

    // Only the pairs that the step takes across an edge are looked at again; every other stays as it is. Their other
    // ends stand within the step's length of the edges, so only the squares around that band are looked through. The
    // list is the world's, kept for the next step, and this step's alone while it is in use.
    std::vector<Entity*> across = std::exchange(m_crossing, {});
    across.clear();
    const int reach = Distance(from, to);
    entity.map->VisitAround(to, kViewRange + 1 - reach, kViewRange + kViewSlack + reach, [&](Entity& other) {
        if (MayChangeView(from, to, other.cell))
            across.push_back(&other);
    });
    // Each viewer hears of the entity alone, so the viewers may take their turns in any order.
    for (Entity* other : across) {
        if (auto* viewer = other->GetKind() == Kind::Player ? dynamic_cast<Player*>(other) : nullptr)
            UpdateView(*viewer, entity);
    }
    if (player) {
        // Its own client hears of the others in the order of their GUIDs.
        std::ranges::sort(across, {}, &Entity::guid);
        for (const Entity* other : across)
            UpdateView(*player, *other);
    }
    m_crossing = std::move(across);
}

void World::BroadcastMove(const Entity& entity, MoveKind kind, const Player* except)
{
    auto notice = MakeMessage<Proto::MoveNtf>();
    notice.objectId = entity.guid;
    notice.moveKind = kind;
    SetCell(notice, entity.cell);
    Broadcast(entity, notice, except);
}

void World::ShowMap(Player& player)
{
    auto notice = MakeMessage<Proto::EnterMapNtf>();
    notice.roleId = player.guid;
    notice.mapName = StringHelper::convertGBKToUTF8(player.map->GetKey());
    notice.mapWidth = static_cast<uint16_t>(player.map->GetBounds().width);
    notice.mapHeight = static_cast<uint16_t>(player.map->GetBounds().height);
    Tell(player, notice);

    // Its own appearance empties the client's scene, so it comes first.
    StopWatching(player);
    player.inView.Clear();
    UpdateView(player, player);
    UpdateViews(player);
    onMapShown(player);
}

void World::SetInLobby(Player& player, bool inLobby)
{
    if (std::exchange(player.inLobby, inLobby) != inLobby)
        UpdateViews(player);
}

void World::UpdateViews(Entity& moved)
{
    for (Player* viewer : m_players)
        UpdateView(*viewer, moved);
    if (auto* player = dynamic_cast<Player*>(&moved)) {
        for (const auto& [guid, entity] : m_entities)
            UpdateView(*player, *entity);
    }
}

void World::UpdateView(Player& viewer, const Entity& entity)
{
    const bool seen = viewer.inView.Contains(entity.guid);
    const bool near =
        entity.map == viewer.map && Distance(entity.cell, viewer.cell) <= kViewRange + (seen ? kViewSlack : 0);
    const auto* player = near ? dynamic_cast<const Player*>(&entity) : nullptr;
    const bool visible = near && !(player && player->inLobby && player != &viewer);
    if (visible == seen)
        return;
    if (visible) {
        See(viewer, entity.guid);
        SendAppearance(m_server, *viewer.role, entity);
        return;
    }
    Unsee(viewer, entity.guid);
    auto notice = MakeMessage<Proto::ObjDisappearNtf>();
    notice.objectId = entity.guid;
    Tell(viewer, notice);
}

void World::Tell(const Avatar& avatar, const Proto::Message& message)
{
    if (avatar.GetKind() != Kind::Hero) {
        m_server.Send(*avatar.owner->role, message);
        return;
    }
    auto wrapper = MakeMessage<Proto::DummyPackage>();
    wrapper->param1 = avatar.guid;
    wrapper->innerBody.Assign(wrapper->innerLength, Proto::EncodeMessage(message));
    m_server.Send(*avatar.owner->role, wrapper);
}

void World::TellError(const Avatar& avatar, std::string_view text)
{
    auto notice = MakeMessage<Proto::ErrorNtf>();
    notice.text = text;
    Tell(*avatar.owner, notice);
}

void World::TellInBox(const Avatar& avatar, std::string_view text)
{
    // Dialog 0 asks nothing: the talk rules number their questions from 1, so its answer finds none.
    auto box = MakeMessage<Proto::MsgDlgReq>();
    box.dialogId = 0;
    box.text.Assign(box.textLength, Gbk(std::string(text) + "#BUTTON1#OK#BUTTONEND#"));
    Tell(*avatar.owner, box);
}

void World::Broadcast(const Entity& about, const Proto::Message& message, const Player* except)
{
    // The server finds their connections before anything leaves, and a send shows or hides nothing.
    if (const auto watchers = m_watchers.find(about.guid); watchers != m_watchers.end())
        m_server.Send(watchers->second, message, except ? except->role : nullptr);
}

bool World::IsWatched(const Entity& entity) const
{
    return m_watchers.contains(entity.guid);
}

void World::See(Player& viewer, uint64_t guid)
{
    viewer.inView.Insert(guid);
    m_watchers[guid].push_back(viewer.role);
}

void World::Unsee(Player& viewer, uint64_t guid)
{
    viewer.inView.Erase(guid);
    StopHearing(viewer, guid);
}

void World::StopWatching(const Player& viewer)
{
    for (const uint64_t guid : viewer.inView)
        StopHearing(viewer, guid);
}

void World::StopHearing(const Player& viewer, uint64_t guid)
{
    const auto watchers = m_watchers.find(guid);
    if (watchers == m_watchers.end())
        return;
    std::erase(watchers->second, viewer.role);
    if (watchers->second.empty())
        m_watchers.erase(watchers);
}

int World::Roll(int low, int high)
{
    // Not a standard distribution, whose numbers differ between libraries.
    return high > low ? static_cast<int>(low + static_cast<int64_t>(m_random()) % (int64_t{high} - low + 1)) : low;
}

}  // namespace Practice

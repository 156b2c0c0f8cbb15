// How the players last in the world's file: where each is, its numbers and wealth, and what it has learnt.
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/World/World.h"

#include <limits>

namespace Practice {

namespace {

using Store::Bytes;
using Store::Row;
using Store::RowReader;

constexpr const char* kLastSerial = "world_serial";
constexpr size_t kKeptWealth = static_cast<size_t>(RoleExtAttr::BoundGold) + 1;
constexpr size_t kPlayerColumns = 17;  // past its key

int64_t Of(int64_t value)
{
    return value;
}

/// Its map, x and y; or those that the file holds of it, where its map has left the content.
void PutPlace(Row& values, const Place& place, const Row* stored)
{
    if (stored) {
        values.insert(values.end(), stored->begin(), stored->end());
        return;
    }
    values.emplace_back(Bytes{place.map ? place.map->GetKey() : std::string()});
    values.emplace_back(Of(place.cell.x));
    values.emplace_back(Of(place.cell.y));
}

}  // namespace

void World::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    // A map that the content does not have, or a cell that its map has not: its place stays in the file, and the
    // player stands where it can.
    const auto placeOf = [this](RowReader& read, std::map<uint64_t, Row>& stored, uint64_t guid) {
        const std::string key = read.Blob();
        const int64_t x = read.Int();
        const int64_t y = read.Int();
        WorldMap* map = key.empty() ? nullptr : FindMap(key);
        const Area bounds = map ? map->GetBounds() : Area{};
        const bool inside = map && x >= 0 && y >= 0 && x < bounds.width && y < bounds.height;
        if (!key.empty() && !inside)
            stored[guid] = {Bytes{key}, x, y};
        return inside ? Place{map, {static_cast<int>(x), static_cast<int>(y)}} : Place{};
    };
    for (const Row& row : m_keptPlayers.Load()) {
        RowReader read(m_keptPlayers, row);
        const auto guid = read.As<uint64_t>();
        Role* role = accounts.FindRole(guid);
        if (!role)
            continue;
        Player& player = PlayerOf(*role);
        player.lastSeen = placeOf(read, m_storedPlaces, guid);
        player.direction = read.As<uint8_t>();
        player.home = placeOf(read, m_storedHomes, guid);
        // At its home, or where new players begin.
        if (!player.lastSeen.map)
            player.lastSeen = player.home;
        player.attributes[RoleAttr::Hp] = read.As<int32_t>();
        player.attributes[RoleAttr::Mp] = read.As<int32_t>();
        for (size_t i = 0; i < kKeptWealth; ++i)
            player.wealth[i] = read.Int();
        // The package's cells lie between the equipment and the warehouse.
        const int64_t packageSize = read.Int();
        if (packageSize < 0 || packageSize > Site::kWarehouse - Site::kPackage)
            m_keptPlayers.Refuse(row, "holds a size that no package has");
        player.items.packageSize = static_cast<int>(packageSize);
        player.mounted = read.Int() != 0;
    }
    for (const Row& row : m_keptAttributes.Load()) {
        RowReader read(m_keptAttributes, row);
        const auto owner = read.As<uint64_t>();
        Role* role = accounts.FindRole(owner);
        Avatar& avatar = role ? PlayerOf(*role) : m_unclaimed[owner];
        const int64_t id = read.Int();
        const int64_t value = read.Int();
        if (id < 0 || id >= static_cast<int64_t>(kRoleAttrCount))
            m_keptAttributes.Refuse(row, "names an attribute that this server does not know");
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            m_keptAttributes.Refuse(row, "holds a value that no attribute can hold");
        avatar.fixedAttributes.Change()[static_cast<RoleAttr>(id)] = static_cast<int32_t>(value);
    }
    for (const Row& row : m_keptSkills.Load()) {
        RowReader read(m_keptSkills, row);
        const auto owner = read.As<uint64_t>();
        Role* role = accounts.FindRole(owner);
        (role ? PlayerOf(*role) : m_unclaimed[owner]).skills.Change().insert(read.As<uint16_t>());
    }
    for (const Row& row : m_keptCounters.Load()) {
        RowReader read(m_keptCounters, row);
        if (read.Text() == kLastSerial)
            m_lastSerial = std::max(m_lastSerial, read.As<uint64_t>());
    }
}

void World::OnKeep()
{
    // A player's avatar is reached from the maps as well as through its role, so its kept parts mark themselves, its
    // one row too: a step marks its place, a purchase its wealth.
    for (const Role* role : m_server.GetAccounts().PlayingOrMarked()) {
        const Player& player = PlayerOf(*role);
        if (const bool changed = player.TakeRowChanged(); changed || role->IsMarkedWhole())
            KeepRow(player);
        KeepAvatar(player);
    }
    m_keptCounters.Put({std::string(kLastSerial)}, {static_cast<int64_t>(m_lastSerial)});
}

void World::KeepRow(const Player& player)
{
    // While it plays, where it stands, or in the arena where it stood in the streets; else where it left, or the place
    // of other content that it has not left.
    if (player.map)
        m_storedPlaces.erase(player.guid);
    if (player.home.map)
        m_storedHomes.erase(player.guid);
    const auto found = [&](std::map<uint64_t, Row>& stored) {
        const auto row = stored.empty() ? stored.end() : stored.find(player.guid);
        return row != stored.end() ? &row->second : nullptr;
    };
    Row values;
    values.reserve(kPlayerColumns);
    PutPlace(values,
             player.street ? *player.street
             : player.map  ? PlaceOf(player)
                           : player.lastSeen,
             found(m_storedPlaces));
    values.push_back(Of(player.direction));
    PutPlace(values, player.home, found(m_storedHomes));
    values.push_back(Of(player.attributes[RoleAttr::Hp]));
    values.push_back(Of(player.attributes[RoleAttr::Mp]));
    for (size_t i = 0; i < kKeptWealth; ++i)
        values.push_back(player.wealth[i]);
    values.push_back(Of(player.items.packageSize));
    values.push_back(Of(player.mounted));
    m_keptPlayers.PutAlone({Of(static_cast<int64_t>(player.guid))}, std::move(values));
}

void World::ClaimAvatar(Avatar& avatar)
{
    const auto kept = m_unclaimed.find(avatar.guid);
    if (kept == m_unclaimed.end())
        return;
    avatar.fixedAttributes = std::move(kept->second.fixedAttributes);
    avatar.skills = std::move(kept->second.skills);
    m_unclaimed.erase(kept);
}

void World::KeepAvatar(const Avatar& avatar)
{
    const auto owner = static_cast<int64_t>(avatar.guid);
    // All of the rows of what changed are put, none when it holds none.
    if (avatar.fixedAttributes.TakeChanged()) {
        m_keptAttributes.Restate(owner);
        for (const auto& [id, value] : *avatar.fixedAttributes)
            m_keptAttributes.Put({owner, Of(static_cast<int64_t>(id))}, {Of(value)});
    }
    if (avatar.skills.TakeChanged()) {
        m_keptSkills.Restate(owner);
        for (const uint16_t skill : *avatar.skills)
            m_keptSkills.Put({owner, Of(skill)});
    }
}

}  // namespace Practice

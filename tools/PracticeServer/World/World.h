// The maps, what is on them, and which player sees what. All rules of play stand on this.
#pragma once

#include "Network/Protocol/Message.h"
#include "tools/PracticeServer/Rules.h"
#include "tools/PracticeServer/Store/KeptTable.h"
#include "tools/PracticeServer/World/Entities.h"
#include "tools/PracticeServer/World/Hook.h"
#include "tools/PracticeServer/World/WorldMap.h"

#include <algorithm>
#include <random>
#include <unordered_map>

namespace Practice {

enum MoveKind : uint8_t { kRun = 0, kWalk = 1, kPlaced = 2 };

class World final : public Rules {
public:
    static constexpr int kViewRange = 16;

    explicit World(PracticeServer& server);

    // World/PlayerStore.cpp
    void OnLoad() override;
    void OnKeep() override;
    /// Puts the one row of a player: where it is, its numbers and its wealth.
    void KeepRow(const Player& player);
    /// Puts the attributes and skills of a player or hero into their tables.
    void KeepAvatar(const Avatar& avatar);
    /// Takes up the kept attributes and skills of an avatar that is not a player, such as a hero.
    void ClaimAvatar(Avatar& avatar);

    /// Loads the map at its first use. Null when the content has no such map.
    WorldMap* FindMap(const std::string& key);
    /// Where new roles begin; without a map when the content has none.
    Place GetBirthplace();

    /// The role as the world knows it, also while it is away.
    static Player& PlayerOf(Role& role);
    /// To read, marking nothing.
    static const Player& PlayerOf(const Role& role);
    uint64_t MakeGuid(Kind kind) { return uint64_t{static_cast<uint8_t>(kind)} << kKindShift | ++m_lastSerial; }
    /// A GUID that the world's file holds: those made later follow it, whatever the file's counter says.
    void TakeGuid(uint64_t guid) { m_lastSerial = std::max(m_lastSerial, guid & ((uint64_t{1} << kKindShift) - 1)); }

    /// Only what is on a map is found.
    template <class T = Entity>
    T* Find(uint64_t guid) const
    {
        const auto found = m_entities.find(guid);
        return found != m_entities.end() ? dynamic_cast<T*>(found->second) : nullptr;
    }

    /// A snapshot of all of a kind, on every map.
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> all;
        for (const auto& [guid, entity] : m_entities) {
            if (T* wanted = dynamic_cast<T*>(entity))
                all.push_back(wanted);
        }
        return all;
    }

    template <class T>
    std::vector<T*> Around(const Place& centre, int radius) const
    {
        std::vector<T*> near = All<T>();
        std::erase_if(near,
                      [&](T* each) { return each->map != centre.map || Distance(each->cell, centre.cell) > radius; });
        return near;
    }

    /// The cells on which somebody stands or a monster's body lies.
    std::set<Cell> GetTakenCells(const WorldMap& map) const;
    Place FindFreePlace(const Place& wanted) const;

    /// Brings an entity into the world, or takes it at once to another place. It must stay alive until `Remove`.
    void Put(Entity& entity, const Place& place);
    void Remove(Entity& entity);
    /// A player's own client is not told: it has its MoveAck.
    void Step(Entity& entity, Cell to, MoveKind kind);
    /// Tells a client its map and everything in view, as if it knew nothing.
    void ShowMap(Player& player);
    /// Into the arena lobby, where the others on its map see it go, or back out of it.
    void SetInLobby(Player& player, bool inLobby);

    /// To an avatar's own client; wrapped when the avatar is a hero.
    void Tell(const Avatar& avatar, const Proto::Message& message);
    /// A line in the system channel.
    void TellError(const Avatar& avatar, std::string_view text);
    /// A box with an OK button, in front of the windows: for a refusal that the player must not miss.
    void TellInBox(const Avatar& avatar, std::string_view text);
    /// To all who see the entity, itself included.
    void Broadcast(const Entity& about, const Proto::Message& message, const Player* except = nullptr);
    bool IsWatched(const Entity& entity) const;

    /// Both bounds are included. The same seed and the same requests give the same game.
    int Roll(int low, int high);
    bool Chance(int percent) { return Roll(1, 100) <= percent; }
    Cell RollCell(Cell centre, int radius) { return centre + Cell{Roll(-radius, radius), Roll(-radius, radius)}; }
    void Seed(uint32_t seed) { m_random.seed(seed); }

    Hook<WorldMap&> onMapLoaded;
    /// A client has been shown its map, and its player on it.
    Hook<Player&> onMapShown;
    /// A client has sent something on behalf of its hero.
    Hook<Hero&, const Proto::Message&> onHeroRequest;

private:
    void UpdateViews(Entity& moved);
    void UpdateView(Player& viewer, const Entity& entity);
    void BroadcastMove(const Entity& entity, MoveKind kind, const Player* except);
    /// The viewer's `inView`, and who watches what, change together.
    void See(Player& viewer, uint64_t guid);
    void Unsee(Player& viewer, uint64_t guid);
    /// Leaves its `inView` as it is: nobody asks it while the player is out of the world, and a map shown clears it.
    void StopWatching(const Player& viewer);
    /// Of `m_watchers` alone.
    void StopHearing(const Player& viewer, uint64_t guid);

    std::map<std::string, WorldMap> m_maps;
    std::map<uint64_t, Entity*> m_entities;
    std::vector<Player*> m_players;
    std::vector<Entity*> m_crossing;  // of a step: the entities that it may take across the edge of a view
    /// By GUID, the roles of the players in the world whose `inView` holds it, in no order: who hears of it.
    std::unordered_map<uint64_t, std::vector<const Role*>> m_watchers;
    std::mt19937 m_random;
    uint64_t m_lastSerial = 0;
    Store::KeptTable& m_keptPlayers;
    Store::KeptTable& m_keptAttributes;
    Store::KeptTable& m_keptSkills;
    Store::KeptTable& m_keptCounters;
    std::map<uint64_t, Avatar> m_unclaimed;  // what was kept of avatars that are not players, by GUID
    /// Places on maps that the content does not have, as the file holds them, by the player's GUID; kept as they are
    /// until the player has a place of this content.
    std::map<uint64_t, Store::Row> m_storedPlaces, m_storedHomes;
};

inline Place PlaceOf(const Entity& entity)
{
    return {entity.map, entity.cell};
}

/// Where a player who leaves its place now comes back: where it stands, or where it is revived.
inline Place ReturnPlaceOf(const Player& player)
{
    return player.IsAlive() ? PlaceOf(player) : player.home;
}

}  // namespace Practice

// Monsters: a pack at each home that the tables name. They wander, hunt, fight back, die and return. Each keeps a cell
// of its own, and none sets foot in a safe zone.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <list>
#include <set>

namespace DATA {
struct Monster;
}

namespace Practice {

class MonsterRules final : public WorldRules {
public:
    explicit MonsterRules(PracticeServer& server);

    void OnTick(uint32_t now) override;

    /// On the nearest free cell. It does not return after its death.
    Monster& Spawn(const DATA::Monster& data, const Place& place);
    /// For good, and without a death.
    void RemoveAll(const WorldMap& map);

private:
    void Populate(WorldMap& map);
    void Bear(Monster& monster, const DATA::Monster& data);
    /// False when the monster is gone for good.
    bool Update(Monster& monster);
    Fighter* ChooseEnemy(const Monster& monster, const DATA::Monster& data) const;
    void Fight(Monster& monster, const DATA::Monster& data, Fighter& enemy);
    void Wander(Monster& monster, const DATA::Monster& data);
    void StepTowards(Monster& monster, Cell goal);
    /// Where it may not step: where others stand or lie, and the safe zones.
    std::set<Cell> GetBarredCells(const Monster& monster) const;
    /// Shares its cell with another monster or with a living player.
    bool IsCrowded(const Monster& monster) const;
    void StepAside(Monster& monster);
    void Reward(Player& player, const Monster& monster);

    std::list<Monster> m_monsters;
};

}  // namespace Practice

// What can be on a map. These are plain data: the rules own them and act on them.
#pragma once

#include "GameData/Roles/RoleAttr.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/World/Cell.h"
#include "tools/PracticeServer/World/Timer.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Practice {

class Role;
class WorldMap;
struct Player;

/// The top four bits of a GUID.
enum class Kind : uint8_t { Player, Hero, Monster, Npc, Item };
inline constexpr int kKindShift = 60;

struct Place {
    WorldMap* map = nullptr;
    Cell cell;
};

struct Entity {
    Entity() = default;
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;
    virtual ~Entity() = default;

    Kind GetKind() const { return static_cast<Kind>(guid >> kKindShift); }

    /// Stays as it is when `target` is its own cell.
    void Face(Cell target)
    {
        if (target == cell)
            return;
        const auto facing = static_cast<uint8_t>(std::ranges::find(kSteps, StraightStep(cell, target)) - kSteps);
        if (std::exchange(direction, facing) != facing)
            MarkRow();
    }

    /// What the world's file keeps in the one row of a player or a hero (its place and facing, life and mana, wealth
    /// and mount, a hero's level and state) is plain members, which play changes in many places and reaches from the
    /// maps: whatever changes one of them marks the row, to be put again at the next keep. A monster's mark is never
    /// read.
    void MarkRow() const { m_rowChanged = true; }
    /// For the keep: whether the row was marked since the last one. The mark goes as it is read.
    bool TakeRowChanged() const { return std::exchange(m_rowChanged, false); }

    uint64_t guid = 0;
    uint16_t templateId = 0;  // of a monster, character or item
    std::string name;         // GBK
    WorldMap* map = nullptr;  // null while it is not in the world
    Cell cell;
    uint8_t direction = 4;

private:
    mutable bool m_rowChanged = false;
};

/// A part of an avatar that the world's file keeps, which the avatar may be reached for without its role: taken for
/// change, it is put again at the next keep. Reading it marks nothing.
template <class T>
class Marked {
public:
    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }
    T& Change()
    {
        m_changed = true;
        return m_value;
    }

    /// For the keep: whether it was taken for change since the last one. The mark is the keep's, not a part of what
    /// is kept, and goes as it is read.
    bool TakeChanged() const { return std::exchange(m_changed, false); }
    /// To be put again whole, as when its avatar leaves the world.
    void Mark() const { m_changed = true; }

private:
    T m_value{};
    mutable bool m_changed = false;
};

struct Attributes {
    int32_t& operator[](RoleAttr id) { return values.at(static_cast<size_t>(id)); }
    int32_t operator[](RoleAttr id) const { return values.at(static_cast<size_t>(id)); }
    bool operator==(const Attributes&) const = default;

    std::array<int32_t, kRoleAttrCount> values{};
};

struct ActiveBuff {
    uint64_t caster = 0;
    bool endless = false;
    Timer life;
    Timer pulse;
};

struct Fighter : Entity {
    bool IsAlive() const { return attributes[RoleAttr::Hp] > 0; }

    Attributes attributes;
    uint8_t camp = 0;      // in an arena match: fighters of two camps fight each other
    Attributes published;  // as the clients have them; what differs is sent at the end of the pump
    std::map<uint16_t, ActiveBuff> buffs;
    std::map<uint16_t, Timer> coolDowns;  // by skill
};

/// A player or a hero.
/// The clothes and hat that a job starts with; 0 for none.
struct Outfit {
    uint16_t clothes = 0;
    uint16_t hat = 0;
};

struct Avatar : Fighter {
    Player* owner = nullptr;  // whose client hears of its items and skills; a player is its own
    /// While it leads a character of another job: that job's outfit, which its looks show over what it wears.
    std::optional<Outfit> borrowedOutfit;
    Inventory items;
    Marked<std::set<uint16_t>> skills;
    std::array<int64_t, kRoleExtAttrCount> wealth{};      // by RoleExtAttr
    Marked<std::map<RoleAttr, int32_t>> fixedAttributes;  // these hold over the tables
    Timer regeneration;
    bool mounted = false;
    std::string familyName, familyTitle, castleName;  // GBK, as its head shows them

    int64_t GetWealth(RoleExtAttr id) const { return wealth[static_cast<size_t>(id)]; }
    /// Its kept parts are to be put again whole at the next keep.
    void MarkKept() const
    {
        MarkRow();
        items.MarkWhole();
        skills.Mark();
        fixedAttributes.Mark();
    }
};

/// The GUIDs that a player sees. It is asked about whenever a step takes one of a pair across the edge of the view, and
/// by rules that tell its owner alone, so it is held flat and in order: a crowd is a few hundred of them.
class SeenSet {
public:
    bool Contains(uint64_t guid) const { return std::ranges::binary_search(m_guids, guid); }
    void Insert(uint64_t guid)
    {
        const auto at = std::ranges::lower_bound(m_guids, guid);
        if (at == m_guids.end() || *at != guid)
            m_guids.insert(at, guid);
    }
    void Erase(uint64_t guid)
    {
        const auto at = std::ranges::lower_bound(m_guids, guid);
        if (at != m_guids.end() && *at == guid)
            m_guids.erase(at);
    }
    void Clear() { m_guids.clear(); }
    auto begin() const { return m_guids.begin(); }
    auto end() const { return m_guids.end(); }

private:
    std::vector<uint64_t> m_guids;
};

struct Player : Avatar {
    Role* role = nullptr;
    SeenSet inView;
    Place home;      // where it is revived
    Place lastSeen;  // where it left the world
    // While it waits in the arena lobby or fights in its matches: where it stood in the streets before, which is kept
    // as its place and where it comes back when it enters the world again.
    std::optional<Place> street;
    std::string stallName;  // GBK; not empty while its stall is open
    bool inLobby = false;   // waits in the arena lobby: on its map, but seen by nobody else
};

struct Hero : Avatar {
    enum State : uint8_t { kFollow = 1, kAttack = 2, kRest = 3, kGuard = 4 };

    State state = kAttack;
    Cell post;  // what it guards
    uint64_t enemy = 0;
    Marked<std::set<uint16_t>> disabledSkills;
    bool dressed = false;
    Timer rest;
};

struct Monster : Fighter {
    Place lair;
    uint64_t enemy = 0;
    bool respawns = false;
    Timer rest;  // until its next step or blow; when dead, until the corpse goes or it returns
};

struct GroundItem : Entity {
    static constexpr uint16_t kGoldId = 65531;

    Item item;
    bool falling = false;  // only at the moment of the drop
    Timer life;
};

}  // namespace Practice

// The items of one player or hero, by the sites under which the client knows them.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <vector>

namespace Practice {

namespace Site {

inline constexpr uint16_t kWeapon = 1;
inline constexpr uint16_t kHelmet = 2;
inline constexpr uint16_t kClothes = 5;
inline constexpr uint16_t kRing = 8;
inline constexpr uint16_t kSecondRing = 9;
inline constexpr uint16_t kMount = 16;
// Where each container begins, and so where the one before it ends.
inline constexpr uint16_t kPackage = 22;
inline constexpr uint16_t kWarehouse = 222;
inline constexpr uint16_t kLargeWarehouse = 262;
inline constexpr uint16_t kToolBar = 406;
inline constexpr uint16_t kMoreEquipment = 411;
inline constexpr uint16_t kEnd = 454;

/// The sub-type of clothes, which are worn at kClothes. Every other kind of equipment is worn at the site that its
/// sub-type names; the client's tips compare no equipment of sub-type 5 with what is worn.
inline constexpr uint8_t kClothesSubType = 3;

/// Where equipment of that sub-type is worn (the first of the two rings).
constexpr uint16_t OfSubType(int subType)
{
    return static_cast<uint16_t>(subType == kClothesSubType ? kClothes : subType);
}

constexpr bool IsWorn(int site)
{
    return (site >= kWeapon && site < kPackage) || (site >= kMoreEquipment && site < kEnd);
}

constexpr bool IsCarried(int site)
{
    return (site >= kPackage && site < kWarehouse) || (site >= kToolBar && site < kMoreEquipment);
}

constexpr bool IsStored(int site)
{
    return site >= kWarehouse && site < kToolBar;
}

}  // namespace Site

/// An identified property: an attribute and what it adds.
struct Property {
    uint8_t type = 0;
    uint16_t value = 0;

    bool operator==(const Property&) const = default;
};

struct Item {
    uint64_t guid = 0;
    uint16_t id = 0;  // in the item table
    uint16_t site = 0;
    uint16_t count = 1;
    int32_t durability = 0;
    bool bound = false;
    // Of equipment and mounts.
    uint8_t refineLevel = 0;
    uint8_t refineType = 0;
    std::array<Property, 3> identified{};

    bool StacksWith(const Item& other) const { return guid != other.guid && id == other.id && bound == other.bound; }
};

/// Tells no client: changes go through ItemRules. References stay valid until their item is removed. What is reached
/// for change marks what the world's file keeps again: an item found, added or removed marks that item, `ChangeAll`
/// the whole inventory; reading through the const accessors marks nothing.
class Inventory {
public:
    /// To change any of it: marks the whole. Reading is `All`, which marks nothing.
    std::list<Item>& ChangeAll()
    {
        m_wholeChanged = true;
        return m_items;
    }
    const std::list<Item>& All() const { return m_items; }
    Item* Find(uint64_t guid);
    const Item* Find(uint64_t guid) const;
    /// An item of `All`, reached for change without looking for it again; marks it as Find does.
    Item& Change(const Item& held)
    {
        MarkItem(held.guid);
        return const_cast<Item&>(held);
    }
    Item* At(int site);
    const Item* At(int site) const;
    Item& Add(const Item& item);
    void Remove(uint64_t guid);
    /// 0 for an empty site.
    uint16_t GetIdAt(int site) const;
    int CountCarried(uint16_t id) const;

    bool IsInPackage(int site) const { return site >= Site::kPackage && site < Site::kPackage + packageSize; }
    /// The first site of the package at which GetIdAt finds nothing.
    std::optional<uint16_t> FindFreeSite() const;
    /// How many sites of the package GetIdAt finds nothing at.
    int CountFreeSites() const;
    /// How many more like `item` the package can hold, in stacks of `stackSize`.
    int GetRoomFor(const Item& item, int stackSize) const;

    /// What was marked since the last keep: the whole, or the GUIDs of the items changed, added or removed, each
    /// once. The marks are the keep's, and go as they are taken.
    struct Changes {
        bool whole = false;
        std::vector<uint64_t> items;
    };
    Changes TakeChanges() const;
    void MarkWhole() const { m_wholeChanged = true; }

    int packageSize = 80;

private:
    void MarkItem(uint64_t guid) const
    {
        if (!m_wholeChanged)
            m_changedItems.push_back(guid);
    }

    std::list<Item> m_items;
    mutable bool m_wholeChanged = false;
    mutable std::vector<uint64_t> m_changedItems;
};

}  // namespace Practice

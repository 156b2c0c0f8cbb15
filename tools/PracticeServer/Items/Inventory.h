// The items of one player or hero, by the sites under which the client knows them.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>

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

/// Tells no client: changes go through ItemRules. References stay valid until their item is removed.
class Inventory {
public:
    std::list<Item>& All() { return m_items; }
    const std::list<Item>& All() const { return m_items; }
    Item* Find(uint64_t guid);
    Item* At(int site);
    /// 0 for an empty site.
    uint16_t GetIdAt(int site) const;
    int CountCarried(uint16_t id) const;

    bool IsInPackage(int site) const { return site >= Site::kPackage && site < Site::kPackage + packageSize; }
    std::optional<uint16_t> FindFreeSite() const;
    /// How many more like `item` the package can hold, in stacks of `stackSize`.
    int GetRoomFor(const Item& item, int stackSize) const;

    int packageSize = 80;

private:
    std::list<Item> m_items;
};

}  // namespace Practice

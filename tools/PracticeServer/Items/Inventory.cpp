/*
 * Keeps items in a list and looks them up by GUID or site with a linear search. The lookups for
 * change, adding and removing leave marks, which `TakeChanges` hands over and clears, so that a
 * keep can write just what changed. The questions about free space go through `TakenCells`, which
 * needs one walk over the items instead of one search for each site.
 */
#include "tools/PracticeServer/Items/Inventory.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace Practice {

namespace {

/// The package's cells in the site range that can hold one; a larger package is walked site by site.
constexpr int kMostCells = Site::kWarehouse - Site::kPackage;

/// The cells of the package at which GetIdAt finds an item, in one walk over the items: what it finds at a site is
/// the first item there.
std::bitset<kMostCells> TakenCells(const Inventory& inventory)
{
    std::bitset<kMostCells> seen;
    std::bitset<kMostCells> taken;
    for (const Item& item : inventory.All()) {
        if (!inventory.IsInPackage(item.site))
            continue;
        // The bitset has 222 - 22 = 200 cells and `test` throws past its end, so callers must come
        // here only with a `packageSize` of at most `kMostCells`.
        const auto cell = static_cast<size_t>(item.site - Site::kPackage);
        // Only the first item at a site counts, just as `GetIdAt` stops at the first. If that item
        // has id 0 the cell stays free, even when a second item shares the site.
        if (!seen.test(cell)) {
            seen.set(cell);
            taken.set(cell, item.id != 0);
        }
    }
    return taken;
}

}  // namespace

Item* Inventory::Find(uint64_t guid)
{
    const auto found = std::ranges::find(m_items, guid, &Item::guid);
    if (found == m_items.end())
        return nullptr;
    // Marks on reaching, whether or not the caller then changes anything; a search without a
    // result leaves no mark.
    MarkItem(guid);
    return &*found;
}

const Item* Inventory::Find(uint64_t guid) const
{
    const auto found = std::ranges::find(m_items, guid, &Item::guid);
    return found != m_items.end() ? &*found : nullptr;
}

Item* Inventory::At(int site)
{
    const auto found = std::ranges::find(m_items, site, &Item::site);
    if (found == m_items.end())
        return nullptr;
    MarkItem(found->guid);
    return &*found;
}

const Item* Inventory::At(int site) const
{
    const auto found = std::ranges::find(m_items, site, &Item::site);
    return found != m_items.end() ? &*found : nullptr;
}

Item& Inventory::Add(const Item& item)
{
    MarkItem(item.guid);
    return m_items.emplace_back(item);
}

void Inventory::Remove(uint64_t guid)
{
    // The mark outlives the item: the keep finds no item under this GUID any more and removes its
    // row.
    MarkItem(guid);
    m_items.remove_if([guid](const Item& item) { return item.guid == guid; });
}

Inventory::Changes Inventory::TakeChanges() const
{
    // Taking empties both marks at once, so the caller must write what it gets. With the whole
    // marked, the single GUIDs are dropped as already covered.
    Changes changes{std::exchange(m_wholeChanged, false), std::exchange(m_changedItems, {})};
    if (changes.whole) {
        changes.items.clear();
        return changes;
    }
    // `unique` drops only neighbours that are equal, hence the sort: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    std::ranges::sort(changes.items);
    changes.items.erase(std::ranges::unique(changes.items).begin(), changes.items.end());
    return changes;
}

uint16_t Inventory::GetIdAt(int site) const
{
    const auto found = std::ranges::find(m_items, site, &Item::site);
    return found != m_items.end() ? found->id : uint16_t{0};
}

int Inventory::CountCarried(uint16_t id) const
{
    int count = 0;
    for (const Item& item : m_items) {
        if (item.id == id && Site::IsCarried(item.site))
            count += item.count;
    }
    return count;
}

std::optional<uint16_t> Inventory::FindFreeSite() const
{
    if (packageSize > kMostCells) {
        for (uint16_t site = Site::kPackage; IsInPackage(site); ++site) {
            if (GetIdAt(site) == 0)
                return site;
        }
        return std::nullopt;
    }
    const std::bitset<kMostCells> taken = TakenCells(*this);
    for (int cell = 0; cell < packageSize; ++cell) {
        if (!taken.test(static_cast<size_t>(cell)))
            return static_cast<uint16_t>(Site::kPackage + cell);
    }
    return std::nullopt;
}

int Inventory::CountFreeSites() const
{
    if (packageSize > kMostCells) {
        int free = 0;
        for (uint16_t site = Site::kPackage; IsInPackage(site); ++site)
            free += GetIdAt(site) == 0 ? 1 : 0;
        return free;
    }
    // A negative size counts as an empty package, matching `IsInPackage`, which then accepts no
    // site.
    return std::max(packageSize, 0) - static_cast<int>(TakenCells(*this).count());
}

int Inventory::GetRoomFor(const Item& item, int stackSize) const
{
    // Starts as if every cell could take a full stack and subtracts what is used. With 80 cells
    // and stacks of 20 that is 1600; a like stack of 5 takes 5 and an unlike item takes a whole
    // cell's 20, leaving 1575. `StacksWith` is false for the item itself, so if it already lies in
    // the package it takes a full cell.
    int room = packageSize * stackSize;
    for (const Item& held : m_items) {
        if (IsInPackage(held.site))
            room -= held.StacksWith(item) ? held.count : stackSize;
    }
    return room;
}

}  // namespace Practice

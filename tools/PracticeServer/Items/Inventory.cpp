#include "tools/PracticeServer/Items/Inventory.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace Practice {

Item* Inventory::Find(uint64_t guid)
{
    const auto found = std::ranges::find(m_items, guid, &Item::guid);
    if (found == m_items.end())
        return nullptr;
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
    MarkItem(guid);
    m_items.remove_if([guid](const Item& item) { return item.guid == guid; });
}

Inventory::Changes Inventory::TakeChanges() const
{
    Changes changes{std::exchange(m_wholeChanged, false), std::exchange(m_changedItems, {})};
    if (changes.whole) {
        changes.items.clear();
        return changes;
    }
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

template <class Free>
void Inventory::ForEachFreeSite(Free free) const
{
    // The package's sites in one walk over the items: what GetIdAt finds at a site is the first item there.
    constexpr int kMostCells = Site::kWarehouse - Site::kPackage;
    if (packageSize > kMostCells) {
        for (uint16_t site = Site::kPackage; IsInPackage(site); ++site) {
            if (GetIdAt(site) == 0 && !free(site))
                return;
        }
        return;
    }
    std::bitset<kMostCells> seen;
    std::bitset<kMostCells> taken;
    for (const Item& item : m_items) {
        if (!IsInPackage(item.site))
            continue;
        const size_t cell = item.site - Site::kPackage;
        if (!seen.test(cell)) {
            seen.set(cell);
            taken.set(cell, item.id != 0);
        }
    }
    for (int cell = 0; cell < packageSize; ++cell) {
        if (!taken.test(static_cast<size_t>(cell)) && !free(static_cast<uint16_t>(Site::kPackage + cell)))
            return;
    }
}

std::optional<uint16_t> Inventory::FindFreeSite() const
{
    std::optional<uint16_t> found;
    ForEachFreeSite([&](uint16_t site) {
        found = site;
        return false;
    });
    return found;
}

int Inventory::CountFreeSites() const
{
    int free = 0;
    ForEachFreeSite([&](uint16_t) {
        ++free;
        return true;
    });
    return free;
}

int Inventory::GetRoomFor(const Item& item, int stackSize) const
{
    int room = packageSize * stackSize;
    for (const Item& held : m_items) {
        if (IsInPackage(held.site))
            room -= held.StacksWith(item) ? held.count : stackSize;
    }
    return room;
}

}  // namespace Practice

// How what the players hold lasts in the world's file: one row to an item, by its container and slot.
#include "tools/PracticeServer/Items/ItemRules.h"

namespace Practice {

namespace {

using Store::Row;
using Store::RowReader;

struct Container {
    const char* name;
    uint16_t begin;  // its first site
    uint16_t end;
};

// The ranges are half-open and join without gaps, so each site from 1 to 453 lies in exactly one
// container. The names are written into the rows: after renaming one, `OnLoad` would refuse the
// rows that still hold the old name.
constexpr Container kContainers[] = {
    {"equipment", Site::kWeapon, Site::kPackage},           {"package", Site::kPackage, Site::kWarehouse},
    {"warehouse", Site::kWarehouse, Site::kLargeWarehouse}, {"large_warehouse", Site::kLargeWarehouse, Site::kToolBar},
    {"tool_bar", Site::kToolBar, Site::kMoreEquipment},     {"more_equipment", Site::kMoreEquipment, Site::kEnd},
};

const Container* ContainerOf(uint16_t site)
{
    // Null for site 0 and for sites from `Site::kEnd` on, which callers must expect.
    const auto found =
        std::ranges::find_if(kContainers, [site](const Container& c) { return site >= c.begin && site < c.end; });
    return found != std::end(kContainers) ? found : nullptr;
}

// Owner, container and slot, and the 12 of `ItemColumns`. It only sizes the reservation in
// `PutItem`.
constexpr size_t kItemColumns = 15;  // past its key

const Container* ContainerNamed(std::string_view name)
{
    // The member is a `const char*`, but comparing it with a `string_view` compares the text, not
    // the pointers.
    const auto found = std::ranges::find(kContainers, name, &Container::name);
    return found != std::end(kContainers) ? found : nullptr;
}

}  // namespace

void ItemRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    for (const Row& row : m_keptItems.Load()) {
        RowReader read(m_keptItems, row);
        Item item;
        // The reader goes through the row in order, so these reads must follow the key and the
        // columns named in `KeepItemTable`. All of them run before the market's rows are skipped,
        // because the GUID is taken for those as well.
        item.guid = read.As<uint64_t>();
        const auto owner = read.As<uint64_t>();
        const std::string name = read.Text();
        const int64_t slot = read.Int();
        ReadColumns(read, item);
        m_world.TakeGuid(item.guid);  // of the market's items too
        if (name == kForSale || name == kWaiting)
            continue;  // the market's, which it reads itself
        // Entering would put the bag again without it.
        const Container* container = ContainerNamed(name);
        // What follows uses `container` without another test, so it relies on `Refuse` not
        // returning.
        if (!container)
            m_keptItems.Refuse(row, "is in no container that holds items");
        // The slot counts from the container's first site: the warehouse, from 222 up to 262, has
        // slots 0 to 39, and its slot 5 is site 227.
        if (slot < 0 || slot >= container->end - container->begin)
            m_keptItems.Refuse(row, "holds a slot that its container does not have");
        item.site = static_cast<uint16_t>(container->begin + slot);
        // Items whose owner is not among the roles wait in `m_unclaimed` under the owner's GUID
        // until `ClaimItems` asks for them.
        if (Role* role = accounts.FindRole(owner))
            World::PlayerOf(*role).items.ChangeAll().push_back(item);
        else
            m_unclaimed[owner].push_back(item);
    }
    for (const Row& row : m_keptStarters.Load()) {
        if (Role* role = accounts.FindRole(RowReader(m_keptStarters, row).As<uint64_t>()))
            role->State<StarterPackage>().given = true;
    }
}

void ItemRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().PlayingOrMarked())
        KeepItems(World::PlayerOf(*role));
    for (const Role* role : m_server.GetAccounts().Changed<StarterPackage>()) {
        const auto guid = static_cast<int64_t>(role->Guid());
        // The row holds nothing but its key, so its existence is the flag: `OnLoad` sets `given`
        // for each row it finds, and without a `Put` there is none.
        m_keptStarters.Restate(guid);
        if (role->State<StarterPackage>().given)
            m_keptStarters.Put({guid});
    }
}

Store::KeptTable& ItemRules::KeepItemTable(Store::Database& store)
{
    // Decides to which group a row belongs: the market's items share one group and all others go
    // by their owner. `KeepItems` restates a bag by its owner's GUID, and this keeps goods on the
    // market out of that. The indexes 0 and 1 rest on owner and container being the first two
    // columns.
    const auto groupOf = [](const Row&, const Row& values) -> Store::Value {
        const auto* container = values.size() > 1 ? std::get_if<std::string>(&values[1]) : nullptr;
        return container && (*container == kForSale || *container == kWaiting) ? kMarketItems : values.at(0);
    };
    return store.Keep("items", {"guid"}, Store::Columns({"owner", "container", "slot"}, ItemColumns()),
                      Store::Rows::OfRole("owner", groupOf));
}

void ItemRules::PutItem(Store::KeptTable& table, const Item& item, uint64_t owner, std::string_view container,
                        int64_t slot, bool alone)
{
    Row values;
    values.reserve(kItemColumns);
    values.emplace_back(static_cast<int64_t>(owner));
    values.emplace_back(std::string(container));
    values.emplace_back(slot);
    PutColumns(item, values);
    // `Put` serves the rewriting of a whole bag after `Restate`, `PutAlone` a single item whose
    // neighbours are not written again.
    if (alone)
        table.PutAlone({static_cast<int64_t>(item.guid)}, std::move(values));
    else
        table.Put({static_cast<int64_t>(item.guid)}, std::move(values));
}

std::vector<std::string> ItemRules::ItemColumns()
{
    // `PutColumns` and `ReadColumns` follow this order without looking at the names, so the three
    // must change together.
    return {"template",       "count",           "durability",     "bound",
            "refine_level",   "refine_type",     "property1_type", "property1_value",
            "property2_type", "property2_value", "property3_type", "property3_value"};
}

void ItemRules::PutColumns(const Item& item, Row& row)
{
    for (const int64_t value : {int64_t{item.id}, int64_t{item.count}, int64_t{item.durability}, int64_t{item.bound},
                                int64_t{item.refineLevel}, int64_t{item.refineType}})
        row.emplace_back(value);
    // Unused properties are written too, as zeros, so that each row has the same number of values.
    for (const Property& property : item.identified) {
        row.emplace_back(int64_t{property.type});
        row.emplace_back(int64_t{property.value});
    }
}

void ItemRules::ReadColumns(RowReader& read, Item& item)
{
    item.id = read.As<uint16_t>();
    item.count = read.As<uint16_t>();
    item.durability = read.As<int32_t>();
    item.bound = read.Int() != 0;
    item.refineLevel = read.As<uint8_t>();
    item.refineType = read.As<uint8_t>();
    for (Property& property : item.identified) {
        property.type = read.As<uint8_t>();
        property.value = read.As<uint16_t>();
    }
}

void ItemRules::ClaimItems(Avatar& avatar)
{
    const auto kept = m_unclaimed.find(avatar.guid);
    if (kept == m_unclaimed.end())
        return;
    // Replaces whatever the avatar held instead of adding to it. The entry is erased afterwards,
    // so a second call finds nothing and leaves the items alone.
    avatar.items.ChangeAll().assign(kept->second.begin(), kept->second.end());
    m_unclaimed.erase(kept);
}

void ItemRules::KeepItems(const Avatar& avatar)
{
    // Taking the changes clears them, so both branches below must write all they were given.
    const Inventory::Changes changes = avatar.items.TakeChanges();
    if (changes.whole) {
        m_keptItems.Restate(static_cast<int64_t>(avatar.guid));
        for (const Item& item : avatar.items.All()) {
            const Container* container = ContainerOf(item.site);
            if (!container)
                continue;
            // The slot is the distance from the container's first site: site 410 is kept as slot
            // 410 - 406 = 4 of the tool bar.
            PutItem(m_keptItems, item, avatar.guid, container->name, item.site - container->begin);
        }
        return;
    }
    // Item by item: one bought changes one stack, not the bag.
    for (const uint64_t guid : changes.items) {
        // The avatar is const, so this is the `Find` that marks nothing; the other would mark the
        // item again for the next keep. An item that is gone, or lies at a site of no container,
        // loses its row.
        const Item* item = avatar.items.Find(guid);
        const Container* container = item ? ContainerOf(item->site) : nullptr;
        if (container)
            PutItem(m_keptItems, *item, avatar.guid, container->name, item->site - container->begin, true);
        else
            m_keptItems.Remove({static_cast<int64_t>(guid)});
    }
}

}  // namespace Practice

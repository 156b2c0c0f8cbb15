/*
 * Changes what an avatar holds and tells its client as it goes. Client requests enter through the
 * On handlers, while other rules call Give, Take, Receive, Move, Consume or HandOver. They meet in
 * a few small steps: SetSite, SetCount and Add pair a change to the inventory with its message,
 * and Pour builds on SetCount. SetCount destroys a stack that reaches zero, so code that may empty
 * one copies what it still needs first. Checks come before the first change, so a refused request
 * leaves the inventory as it was. Changes in number end with onCountChanged, by which other rules
 * can follow them.
 */
#include "tools/PracticeServer/Items/ItemRules.h"

#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/Appearance.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/MoveRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <map>
#include <utility>

namespace Practice {

namespace {

// Sent as the propertyId of an ItemAttrNtf, and says whether its value is the item's new site or
// its new count.
enum ItemProperty : uint32_t { kSiteProperty = 0, kCountProperty = 1 };
constexpr uint8_t kEquipmentType = 1;

constexpr int kStarterGold = 500;
// Indexed by job minus kJobWarrior, as are the lists below, so the order of the entries must
// follow the numbering of the jobs.
constexpr const char* kClothesByJob[] = {"leather_armour", "apprentice_robe", "pilgrim_gown"};
/// Women wear their own cut, whose picture on the equipment page is a woman's.
constexpr const char* kWomensClothesByJob[] = {"leather_armour_w", "apprentice_robe_w", "pilgrim_gown_w"};
constexpr const char* kWeaponByJob[] = {"iron_sword", "oak_staff", "peachwood_blade"};
/// Only the mage starts with a hat.
constexpr const char* kHatByJob[] = {"", "pointed_hat", ""};
constexpr const char* kWomensHatByJob[] = {"", "pointed_hat_w", ""};
constexpr std::pair<const char*, int> kStarterSupplies[] = {
    {"health_potion_s", 10}, {"mana_potion_s", 10}, {"town_scroll", 3}, {"pony", 1}};

const DATA::Item* FindForJob(std::span<const char* const> keys, int job)
{
    // A job below kJobWarrior wraps round to a huge index, so the one comparison below turns away
    // numbers on both sides of the range.
    const auto index = static_cast<size_t>(job - kJobWarrior);
    return index < keys.size() ? FindRowByKey<DATA::ItemConfig>(keys[index]) : nullptr;
}

const DATA::Item* FindForJob(std::span<const char* const> keys, const Avatar& avatar)
{
    return FindForJob(keys, avatar.attributes[RoleAttr::Job]);
}

const char* WhyNotWear(const Avatar& avatar, const DATA::Item& data, uint16_t site)
{
    // Both ring sites take the same kind of item, so the second is compared as if it were the
    // first. Every other site must match the item's subtype exactly.
    if (data.type != kEquipmentType ||
        Site::OfSubType(data.subType) != (site == Site::kSecondRing ? Site::kRing : site))
        return "That is not worn there.";
    // A job or gender of 0 in the table means that anyone may wear it.
    if (data.job != 0 && data.job != avatar.attributes[RoleAttr::Job])
        return "That is made for another class.";
    if (data.gender != 0 && data.gender != avatar.attributes[RoleAttr::Sex])
        return "That does not fit you.";
    // An equal level is enough: an item of level 20 is refused at level 19 and worn at level 20.
    return data.level > avatar.attributes[RoleAttr::Level] ? "Your level is too low." : nullptr;
}

/// Null when nothing speaks against it.
const char* WhyNotPut(const Avatar& avatar, const Item& item, uint16_t site)
{
    const DATA::Item* data = FindRow<DATA::ItemConfig>(item.id);
    if (!data)
        return "There is no such item.";
    // The order matters: worn and stored sites have rules of their own, and what is left must be
    // an open cell of the package or a carried site from the tool bar on.
    if (Site::IsWorn(site))
        return WhyNotWear(avatar, *data, site);
    if (Site::IsStored(site))
        return data->storable ? nullptr : "That cannot be stored.";
    const bool open = avatar.items.IsInPackage(site) || (Site::IsCarried(site) && site >= Site::kToolBar);
    return open ? nullptr : "That slot is locked.";
}

/// As GetStackSize, of the row that the item's id finds.
int StackSizeOf(const DATA::Item* data)
{
    // Never below 1, even for a row that says 0: Give steps its loop by this number and CanGiveAll
    // divides by it.
    return data ? std::max<int>(data->stack, 1) : 1;
}

}  // namespace

int GetStackSize(uint16_t id)
{
    return StackSizeOf(FindRow<DATA::ItemConfig>(id));
}

ItemRules::ItemRules(PracticeServer& server)
    : WorldRules(server), m_keptItems(KeepItemTable(server.GetStore())),
      m_keptStarters(server.GetStore().Keep("starter_packages", {"role"}, {}, Store::Rows::OfRole("role")))
{
    On(&ItemRules::OnMove);
    On(&ItemRules::OnSplit);
    On(&ItemRules::OnArrange);
    On(&ItemRules::OnTip);
}

// Sends what is held before the starter package is given, because Dress and Give announce their
// own items. The other way round, a new role would be sent its first items twice.
void ItemRules::OnEnter(Role& role)
{
    // This is before the map is shown, so the client takes them without announcing each.
    Player& player = World::PlayerOf(role);
    SendAll(player);
    // The flag is set in the same step that reads it, so a later entry finds it true and gives
    // nothing more.
    if (!std::exchange(role.State<StarterPackage>().given, true))
        GiveStarterPackage(player);
}

void ItemRules::OnResume(Role& role)
{
    SendAll(World::PlayerOf(role));
}

// Clothes are put on, while the weapon and the supplies go into the package. A key without a row
// in the item table is skipped, and the rest is still given.
void ItemRules::GiveStarterPackage(Player& player)
{
    Dress(player);
    if (const DATA::Item* weapon = FindForJob(kWeaponByJob, player))
        Give(player, weapon->id);
    for (const auto& [key, count] : kStarterSupplies) {
        if (const DATA::Item* data = FindRowByKey<DATA::ItemConfig>(key))
            Give(player, data->id, count);
    }
    player.wealth[static_cast<size_t>(RoleExtAttr::Gold)] += kStarterGold;
    player.MarkRow();
}

// Looks up the same lists as Dress but makes no items, so a role can be pictured without being
// given anything. An id of 0 stands for a piece without a row.
Outfit ItemRules::OutfitOf(int job, int sex)
{
    const bool woman = sex == kSexWoman;
    const DATA::Item* clothes = FindForJob(woman ? kWomensClothesByJob : kClothesByJob, job);
    const DATA::Item* hat = FindForJob(woman ? kWomensHatByJob : kHatByJob, job);
    return {.clothes = clothes ? static_cast<uint16_t>(clothes->id) : uint16_t{0},
            .hat = hat ? static_cast<uint16_t>(hat->id) : uint16_t{0}};
}

void ItemRules::Dress(Avatar& avatar)
{
    const bool woman = avatar.attributes[RoleAttr::Sex] == kSexWoman;
    const std::pair<std::span<const char* const>, uint16_t> outfit[] = {
        {woman ? kWomensClothesByJob : kClothesByJob, Site::kClothes},
        {woman ? kWomensHatByJob : kHatByJob, Site::kHelmet}};
    for (const auto& [keys, site] : outfit) {
        if (const DATA::Item* data = FindForJob(keys, avatar)) {
            // The site is set before Add, so the piece arrives already worn. It takes no package
            // cell and does not pass through WhyNotPut.
            Item worn = Make(*data);
            worn.site = site;
            Add(avatar, worn);
        }
    }
}

Item ItemRules::Make(const DATA::Item& data, int count)
{
    // Each call draws a new GUID. The site is left for the caller to set, and the count must fit
    // 16 bits.
    return {.guid = m_world.MakeGuid(Kind::Item),
            .id = data.id,
            .count = static_cast<uint16_t>(count),
            .durability = data.durability};
}

std::string ItemRules::NameOf(uint16_t id, int count)
{
    const DATA::Item* data = FindRow<DATA::ItemConfig>(id);
    std::string name(data ? TextOf(data->name) : "an item");
    return count > 1 ? name + " (" + std::to_string(count) + ")" : name;
}

void ItemRules::Describe(const Item& item, uint64_t owner, Proto::ITEM_INFO& record)
{
    Describe(item, FindRow<DATA::ItemConfig>(item.id), owner, record);
}

void ItemRules::Describe(const Item& item, const DATA::Item* data, uint64_t owner, Proto::ITEM_INFO& record)
{
    record.itemGuid = item.guid;
    record.itemId = item.id;
    record.param1 = owner;
    record.position = item.site;
    record.amount = item.count;
    record.durability = item.durability;
    record.bindState = item.bound;
    // An item with no refinement and nothing identified skips the block, and the record's ext is
    // left as the caller passed it.
    if (item.refineLevel != 0 || item.refineType != 0 || item.identified != decltype(item.identified){}) {
        // The equipment block: the identified properties, then the refine level, and the refine type two bytes on.
        constexpr size_t kIdentified = 46;
        constexpr size_t kRefineLevel = 58;
        constexpr size_t kRefineType = 60;
        // Cleared first, so that bytes not written below are zero, and then sent at its full
        // capacity.
        record.ext = {};
        record.extLength = record.ext.kCapacity;
        // Entries are four bytes apart: the type, a byte left at zero, then the value with its low
        // byte first. A value of 300 is written as 44 and 1. The second entry starts at 50, and
        // three of them fill the space up to the refine level at 58.
        for (size_t entry = 0; entry < item.identified.size(); ++entry) {
            uint8_t* bytes = record.ext.data() + kIdentified + entry * 4;
            bytes[0] = item.identified[entry].type;
            bytes[2] = static_cast<uint8_t>(item.identified[entry].value);
            bytes[3] = static_cast<uint8_t>(item.identified[entry].value >> 8);
        }
        record.ext.data()[kRefineLevel] = item.refineLevel;
        record.ext.data()[kRefineType] = item.refineType;
    }
    // An item whose row is gone is still described by its own fields, only without a name and the
    // numbers of the table.
    if (data) {
        record.itemName = data->name;
        record.maxDurability = data->durability;
        record.useCount = data->useCount;
    }
}

bool ItemRules::Give(Avatar& avatar, uint16_t id, int count, bool bound)
{
    const DATA::Item* data = FindRow<DATA::ItemConfig>(id);
    if (!data || count <= 0)
        return false;
    const int stackSize = StackSizeOf(data);
    if (avatar.items.GetRoomFor({.id = id, .bound = bound}, stackSize) < count)
        return false;
    // The room for all of them is room for each stack in turn: what joins other stacks leaves as much less.
    for (; count > 0; count -= stackSize) {
        // Cuts the count into full stacks and a rest: 25 of a kind that stacks to 10 arrive as 10,
        // 10 and 5. Each gets a GUID of its own from Make.
        Item item = Make(*data, std::min(count, stackSize));
        item.bound = bound;
        Arrive(avatar, item, data, stackSize);
    }
    return true;
}

bool ItemRules::CanGiveAll(const Avatar& avatar, const std::vector<std::pair<uint16_t, int>>& pieces)
{
    // Adds up pieces of the same id first. Looked at one by one, two entries could both count on
    // the same space in a held stack.
    std::map<uint16_t, int64_t> wanted;
    for (const auto& [id, count] : pieces) {
        if (!FindRow<DATA::ItemConfig>(id) || count <= 0)
            return false;
        wanted[id] += count;
    }
    const Inventory& items = avatar.items;
    int64_t freeCells = items.packageSize;
    for (const Item& held : items.All())
        freeCells -= items.IsInPackage(held.site) ? 1 : 0;
    for (const auto& [id, count] : wanted) {
        const int stackSize = GetStackSize(id);
        int64_t left = count;
        for (const Item& held : items.All()) {
            // Bound stacks are left out, because the pieces are reckoned as Give hands them out by
            // default, unbound.
            if (items.IsInPackage(held.site) && held.id == id && !held.bound)
                left -= std::max(stackSize - held.count, 0);
        }
        // Rounds up to whole cells. For 25 pieces that stack to 10, with a held stack of 7, 22 are
        // left after filling it, and (22 + 9) / 10 makes 3 cells.
        if (left > 0)
            freeCells -= (left + stackSize - 1) / stackSize;
    }
    // The cells are summed over all kinds before this test, so pieces that would fit one at a time
    // but not together are refused.
    return freeCells >= 0;
}

// Keeps the item as it is, with its GUID, refine and binding, where Give makes new ones. An id
// without a row is taken too, with a stack size of 1.
bool ItemRules::Receive(Avatar& avatar, const Item& item)
{
    const DATA::Item* data = FindRow<DATA::ItemConfig>(item.id);
    const int stackSize = StackSizeOf(data);
    if (avatar.items.GetRoomFor(item, stackSize) < item.count)
        return false;
    Arrive(avatar, item, data, stackSize);
    return true;
}

void ItemRules::Arrive(Avatar& avatar, const Item& item, const DATA::Item* data, int stackSize)
{
    // It arrives as a stack of its own, which is what the client announces, and only then joins others.
    Item arriving = item;
    // With no free cell the stack stands at site 0 for the moment. The callers have checked the
    // room, which must then lie in stacks that JoinStacks fills, so that nothing is left there.
    arriving.site = avatar.items.FindFreeSite().value_or(0);
    Item& added = avatar.items.Add(arriving);
    SendAdded(avatar, added, data);
    JoinStacks(avatar, added, stackSize);
    AttributeRules::Recompute(avatar);
    // Takes the id from the copy, since JoinStacks may have poured `added` away and destroyed it.
    onCountChanged(avatar, arriving.id);
}

bool ItemRules::Take(Avatar& avatar, uint16_t id, int count)
{
    if (count <= 0 || avatar.items.CountCarried(id) < count)
        return false;
    while (count > 0) {
        // The result is used without a test for the end, which holds because the count above was
        // checked first and no more than that is taken. Taking 12 from stacks of 10 and 5 destroys
        // the first and leaves 3 in the second.
        const Item& carried = *std::ranges::find_if(std::as_const(avatar.items).All(), [&](const Item& item) {
            return item.id == id && Site::IsCarried(item.site);
        });
        Item& stack = *avatar.items.Find(carried.guid);
        const int taken = std::min<int>(count, stack.count);
        Consume(avatar, stack, taken);
        count -= taken;
    }
    return true;
}

void ItemRules::Consume(Avatar& avatar, Item& item, int count)
{
    // A copy, because SetCount destroys the item when nothing is left, and its site and id are
    // still needed below.
    const Item before = item;
    SetCount(avatar, item, item.count - count);
    AttributeRules::Recompute(avatar);
    if (Site::IsWorn(before.site))
        ShowEquipment(avatar);
    onCountChanged(avatar, before.id);
}

bool ItemRules::RefusesUnknown(const Avatar& avatar, const Item* item)
{
    // A null item is not refused here, so callers must still test for null after a false answer.
    if (!item || FindRow<DATA::ItemConfig>(item->id))
        return false;
    m_world.TellInBox(avatar, kUnknownItem);
    return true;
}

bool ItemRules::MayChangeHands(const DATA::Item& data)
{
    return data.tradable != 0;
}

bool ItemRules::RefusesToChangeHands(const Avatar& avatar, const Item* item)
{
    const DATA::Item* data = item ? FindRow<DATA::ItemConfig>(item->id) : nullptr;
    if (!data)
        return false;
    // The binding is tested before the template, so a bound item is refused even when its kind may
    // be traded.
    if (item->bound) {
        m_world.TellInBox(avatar, NameOf(item->id, 1) + " is bound to you and cannot be traded.");
        return true;
    }
    if (MayChangeHands(*data))
        return false;
    m_world.TellInBox(avatar, NameOf(item->id, 1) + " cannot be traded.");
    return true;
}

void ItemRules::OnMove(Avatar& avatar, const Proto::ItemMove& request)
{
    const Item* item = std::as_const(avatar.items).Find(request.itemGuid);
    if (RefusesUnknown(avatar, item))
        return SendProperty(avatar, *item, kSiteProperty, item->site);  // makes the client draw it again where it was
    if (item)
        Move(avatar, *item, request.position);
}

void ItemRules::Move(Avatar& avatar, const Item& moved, uint16_t site)
{
    const Item before = moved;
    const Item* standing = std::as_const(avatar.items).At(site);
    const char* refusal = WhyNotPut(avatar, moved, site);
    // A swap must be allowed both ways. Dragging worn clothes onto something that is not equipment
    // is refused, because that thing cannot go where the clothes were.
    if (!refusal && standing)
        refusal = WhyNotPut(avatar, *standing, before.site);
    if (refusal) {
        m_world.TellError(avatar, refusal);
        SendProperty(avatar, moved, kSiteProperty, before.site);  // makes the client draw it again where it was
        return;
    }
    Item& item = avatar.items.Change(moved);
    Item* other = standing ? &avatar.items.Change(*standing) : nullptr;

    const uint16_t otherId = other ? other->id : uint16_t{0};
    // Dropping 6 on a stack of 7 that holds 10 fills it and leaves 3 at the old site. If the
    // target is full or of another kind, the two change places instead.
    if (other && other->StacksWith(item) && other->count < GetStackSize(item.id)) {
        Pour(avatar, item, *other, GetStackSize(other->id));
    } else {
        if (other)
            SetSite(avatar, *other, before.site);
        SetSite(avatar, item, site);
    }
    // From here on `item` may be gone, poured wholly into the other stack, so the rest uses
    // `before` and `otherId`.
    AttributeRules::Recompute(avatar);
    if (Site::IsWorn(before.site) || Site::IsWorn(site))
        ShowEquipment(avatar);
    // Only for something that was not worn before: changing a ring from one finger to the other
    // says nothing.
    if (Site::IsWorn(site) && !Site::IsWorn(before.site))
        Get<ChatRules>().TellOwnGain(avatar, "You put on " + NameOf(before.id, 1) + ".");
    onCountChanged(avatar, before.id);
    if (otherId != 0)
        onCountChanged(avatar, otherId);
}

void ItemRules::HandOver(Avatar& from, const Item& item, Avatar& to, uint16_t site)
{
    // The asked site is used when it is an open and empty cell of the receiver's package;
    // otherwise the first free one found, if there is any.
    const auto free = to.items.IsInPackage(site) && !std::as_const(to.items).At(site) ? site : to.items.FindFreeSite();
    if (!free || !Site::IsCarried(item.site)) {
        m_world.TellError(from, "That cannot be handed over now.");
        return;
    }
    Item handed = item;
    handed.site = *free;
    // Takes the whole stack from the giver, which destroys it there, before it is added to the
    // receiver under the same GUID. `item` must not be read after this, hence the copy.
    Consume(from, from.items.Change(item), handed.count);
    Item& added = Add(to, handed);
    // A trade puts it where it fits; a chosen cell keeps it.
    if (site == 0)
        JoinStacks(to, added, GetStackSize(added.id));
    onCountChanged(to, handed.id);
}

void ItemRules::JoinStacks(Avatar& avatar, Item& arrived, int stackSize)
{
    // Only the stack poured into is taken for change: a full one is passed over as it is read.
    for (const Item& stack : std::as_const(avatar.items).All()) {
        // Pour answers true when the arrived stack is used up and removed. The loop has to stop
        // there, since both `arrived` and the list it walks have changed.
        if (avatar.items.IsInPackage(stack.site) && stack.StacksWith(arrived) && stack.count < stackSize &&
            Pour(avatar, arrived, avatar.items.Change(stack), stackSize))
            break;
    }
}

void ItemRules::OnSplit(Avatar& avatar, const Proto::ItemSplit& request)
{
    const Item* held = std::as_const(avatar.items).Find(request.itemGuid);
    if (RefusesUnknown(avatar, held))
        return;
    if (!held || !Site::IsCarried(held->site))
        return;
    if (request.amount == 0 || request.amount >= held->count) {
        m_world.TellError(avatar, "Split off at least one, and less than the whole stack.");
        return;
    }
    // Looked for before the stack is touched, so a full package refuses the split without losing
    // anything.
    const auto site = avatar.items.FindFreeSite();
    if (!site) {
        m_world.TellError(avatar, kPackageFull);
        return;
    }
    Item& stack = avatar.items.Change(*held);
    stack.count -= request.amount;
    Proto::ItemSplit answer = request;
    // The answer tells what remains in the old stack, not what was split off: 3 taken from 10 is
    // answered with 7, and the 3 follow as an added item.
    answer.amount = stack.count;
    answer.position = stack.site;
    m_world.Tell(avatar, answer);

    Item part = stack;
    part.guid = m_world.MakeGuid(Kind::Item);
    part.site = *site;
    part.count = request.amount;
    // Add does not join stacks, so the part stays apart. The number carried is the same as before,
    // and onCountChanged is not called.
    Add(avatar, part);
}

void ItemRules::OnArrange(Avatar& avatar, const Proto::ItemArrange& request)
{
    // By ItemArrange::Container, each up to the next.
    constexpr uint16_t kContainers[] = {Site::kPackage, Site::kWarehouse, Site::kLargeWarehouse, Site::kToolBar};
    static_assert(kContainers[Proto::ItemArrange::kAdvWareHouse] == Site::kLargeWarehouse);
    // A container ends where the next in the list begins. The last entry serves only as such an
    // end and cannot be sorted itself.
    if (request.arrangeType + 1u >= std::size(kContainers))
        return;
    uint16_t site = kContainers[request.arrangeType];
    std::vector<Item*> items;
    for (Item& item : avatar.items.ChangeAll()) {
        if (item.site >= site && item.site < kContainers[request.arrangeType + 1])
            items.push_back(&item);
    }
    // Brings stacks that may join next to each other, the fullest first, so that the later and
    // smaller ones are poured into them.
    std::ranges::sort(items, {},
                      [](const Item* item) { return std::tuple(item->id, item->bound, -item->count, item->site); });

    Item* previous = nullptr;
    for (Item* item : items) {
        // A stack that is used up takes no cell and `previous` stays. Stacks of 10, 8 and 4 that
        // hold 10 each end as 10, 10 and 2: the 8 finds no room in the first, then takes 2 from
        // the 4.
        if (previous && previous->StacksWith(*item) && Pour(avatar, *item, *previous, GetStackSize(previous->id)))
            continue;
        // Two items may share a site in the middle of the pass, until the later one gets its own.
        // Those already in place send nothing.
        if (item->site != site)
            SetSite(avatar, *item, site);
        ++site;
        previous = item;
    }
}

void ItemRules::OnTip(Player& player, const Proto::ItemTip& request)
{
    // The owner may be another avatar than the one who asks. If he or the item cannot be found, no
    // answer is sent.
    auto* owner = m_world.Find<Avatar>(request.ownerId);
    if (const Item* item = owner ? std::as_const(owner->items).Find(request.itemGuid) : nullptr) {
        auto answer = MakeMessage<Proto::ItemTipNtf>();
        Describe(*item, owner->guid, answer->item);
        m_world.Tell(player, answer);
    }
}

Item& ItemRules::Add(Avatar& avatar, const Item& item)
{
    Item& added = avatar.items.Add(item);
    SendAdded(avatar, added);
    AttributeRules::Recompute(avatar);
    return added;
}

// A count of zero or less destroys the item, and the reference passed in is then dead for the
// caller as well.
void ItemRules::SetCount(Avatar& avatar, Item& item, int count)
{
    if (count > 0) {
        item.count = static_cast<uint16_t>(count);
        SendProperty(avatar, item, kCountProperty, count);
        return;
    }
    auto notice = MakeMessage<Proto::ItemDestroyAck>();
    notice.itemGuid = item.guid;
    m_world.Tell(avatar, notice);
    // Uses the GUID kept in the notice, since `item` is what is being removed.
    avatar.items.Remove(notice.itemGuid);
}

void ItemRules::SetSite(Avatar& avatar, Item& item, uint16_t site)
{
    item.site = site;
    SendProperty(avatar, item, kSiteProperty, site);
}

bool ItemRules::Pour(Avatar& avatar, Item& from, Item& into, int stackSize)
{
    // Pouring 6 into a stack of 7 that holds 10 moves 3, leaves 3 behind and answers false. A full
    // target moves nothing and also answers false.
    const int moved = std::min<int>(from.count, stackSize - into.count);
    if (moved <= 0)
        return false;
    const int left = from.count - moved;
    SetCount(avatar, into, into.count + moved);
    // Comes last because it may destroy `from`; `left` was worked out before for the same reason.
    SetCount(avatar, from, left);
    return left == 0;
}

void ItemRules::SendAll(const Avatar& avatar)
{
    for (const Item& item : avatar.items.All())
        SendAdded(avatar, item);
}

void ItemRules::SendAdded(const Avatar& avatar, const Item& item)
{
    SendAdded(avatar, item, FindRow<DATA::ItemConfig>(item.id));
}

void ItemRules::SendAdded(const Avatar& avatar, const Item& item, const DATA::Item* data)
{
    auto notice = MakeMessage<Proto::ItemAddAck>();
    Describe(item, data, avatar.guid, notice->item);
    m_world.Tell(avatar, notice);
}

void ItemRules::SendUpdate(const Avatar& avatar, const Item& item)
{
    auto notice = MakeMessage<Proto::ItemUpdateNtf>();
    Describe(item, avatar.guid, notice->item);
    m_world.Tell(avatar, notice);
}

void ItemRules::SendProperty(const Avatar& avatar, const Item& item, uint32_t property, int value)
{
    auto notice = MakeMessage<Proto::ItemAttrNtf>();
    notice.itemGuid = item.guid;
    notice.propertyId = property;
    notice.value = value;
    m_world.Tell(avatar, notice);
}

void ItemRules::ShowEquipment(Avatar& avatar)
{
    // If the mount has just left its site, the rider is dismounted, which takes the place of the
    // broadcast of his looks.
    if (avatar.mounted && !std::as_const(avatar.items).At(Site::kMount))
        Get<MoveRules>().SetMounted(avatar, false);
    else
        m_world.Broadcast(avatar, DescribeLooks(avatar));
}

}  // namespace Practice

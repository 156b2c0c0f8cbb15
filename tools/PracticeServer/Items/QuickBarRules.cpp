/*
 * Keeps a bar for each role as a map from slot to entry, next to its hot keys. A bar that is first
 * asked for fills itself with starter potions, and OnLoad replaces these with what was kept.
 * Requests from the client and newly learnt skills change single slots and are answered with a
 * notice of that slot alone, while SendAll gives the whole bar on entering or resuming.
 */
#include "tools/PracticeServer/Items/QuickBarRules.h"

#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <cstring>
#include <utility>

namespace Practice {

namespace {

enum EntryKind : uint8_t { kItemEntry = 1, kSkillEntry = 2 };
// Taken from the notice's own capacity. Slots from the client, the skill table and the kept rows
// are checked against it, so that SendAll can fit them into one notice.
constexpr size_t kSlotCount = decltype(Proto::QuickBarSetNtf::entries)::kCapacity;
/// Slot 0 is the plain attack's, and a skill's own is its `site`.
constexpr std::pair<uint8_t, const char*> kStarterItems[] = {{4, "health_potion_s"}, {20, "mana_potion_s"}};

// Building the state is what gives a new role its potions. A potion missing from the item table
// leaves its slot empty.
struct QuickBar {
    QuickBar()
    {
        for (const auto& [slot, key] : kStarterItems) {
            if (const DATA::Item* item = FindRowByKey<DATA::ItemConfig>(key))
                slots[slot] = {kItemEntry, slot, item->id, 0};
        }
    }

    std::map<uint8_t, Proto::QUICK_BAR_INFO> slots;
    Proto::ShortcutNtf hotKeys = MakeMessage<Proto::ShortcutNtf>();
};

// Also serves to report an emptied slot, as an entry whose id is 0.
auto DescribeSlot(const Proto::QUICK_BAR_INFO& entry)
{
    auto notice = MakeMessage<Proto::QuickBarSetNtf>();
    notice.entries.Append(notice.entryCount, entry);
    return notice;
}

}  // namespace

QuickBarRules::QuickBarRules(PracticeServer& server)
    : WorldRules(server),
      m_keptBars(server.GetStore().Keep("quick_bars", {"role"}, {"hot_keys"}, Store::Rows::OfRole("role"))),
      m_keptSlots(server.GetStore().Keep("quick_bar_slots", {"role", "slot"}, {"kind", "template", "item"},
                                         Store::Rows::OfRole("role")))
{
    server.On(this, &QuickBarRules::OnSetSlot);
    server.On(this, &QuickBarRules::OnSetHotKeys);
    Get<AttributeRules>().onSkillLearnt.Add(std::bind_front(&QuickBarRules::OfferSkill, this));
}

// The bars must load before the slots, since each bar row clears the starter items and would also
// clear slots that were already loaded.
void QuickBarRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    // A kept bar is as the player left it, even without its starter potions.
    for (const Store::Row& row : m_keptBars.Load()) {
        Store::RowReader read(m_keptBars, row);
        Role* role = accounts.FindRole(read.As<uint64_t>());
        const std::string keys = read.Blob();
        if (!role)
            continue;
        QuickBar& bar = role->State<QuickBar>();
        bar.slots.clear();
        // Copies no more than either side holds; with a shorter kept value the remaining keys stay
        // as the new bar set them.
        std::memcpy(bar.hotKeys.hotKeys.data(), keys.data(), std::min(keys.size(), bar.hotKeys.hotKeys.size()));
    }
    for (const Store::Row& row : m_keptSlots.Load()) {
        Store::RowReader read(m_keptSlots, row);
        Role* role = accounts.FindRole(read.As<uint64_t>());
        Proto::QUICK_BAR_INFO entry{};
        // The reads follow the table's columns, slot, kind, template and item, and not the order
        // of the entry's fields.
        entry.param2 = read.As<uint8_t>();
        entry.param1 = read.As<uint8_t>();
        entry.param3 = read.As<uint16_t>();
        entry.param4 = read.As<uint64_t>();
        if (role && entry.param2 < kSlotCount)
            role->State<QuickBar>().slots[entry.param2] = entry;
    }
}

void QuickBarRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().Changed<QuickBar>()) {
        const QuickBar& bar = role->State<QuickBar>();
        const auto guid = static_cast<int64_t>(role->Guid());
        m_keptBars.Restate(guid);
        m_keptSlots.Restate(guid);
        const auto& keys = bar.hotKeys.hotKeys;
        // Written even when no slot is filled: without this row OnLoad would not clear the bar,
        // and a player who had emptied it would find the starter potions again.
        m_keptBars.Put({guid}, {Store::Bytes{std::string(keys.begin(), keys.end())}});
        for (const auto& [slot, entry] : bar.slots) {
            m_keptSlots.Put({guid, int64_t{slot}},
                            {int64_t{entry.param1}, int64_t{entry.param3}, static_cast<int64_t>(entry.param4)});
        }
    }
}

// An entry id of 0 empties the slot. Either way the entry goes back to the client; a slot out of
// range gets no answer.
void QuickBarRules::OnSetSlot(Role& role, const Proto::QuickBarSet& request)
{
    if (request.slot >= kSlotCount)
        return;
    const Proto::QUICK_BAR_INFO entry{request.entryType, request.slot, request.entryId, request.itemGuid};
    auto& slots = role.State<QuickBar>().slots;
    if (request.entryId != 0)
        slots[request.slot] = entry;
    else
        slots.erase(request.slot);
    m_server.Send(role, DescribeSlot(entry));
}

// Replaces all the keys at once and sends nothing back.
void QuickBarRules::OnSetHotKeys(Role& role, const Proto::ShortcutSet& request)
{
    role.State<QuickBar>().hotKeys.hotKeys = request.hotKeys;
}

void QuickBarRules::OfferSkill(Avatar& avatar, uint16_t skillId)
{
    const DATA::Skill* skill = FindRow<DATA::SkillConfig>(skillId);
    // The kind is tested first, as the code below goes through the avatar's owner to its role. The
    // plain attack is never offered.
    if (avatar.GetKind() != Kind::Player || !skill || skill->commonAttack || skill->site >= kSlotCount)
        return;
    // A slot that the player filled keeps its entry, and the bar is not taken for change.
    if (std::as_const(*avatar.owner->role).State<QuickBar>().slots.contains(skill->site))
        return;
    const Proto::QUICK_BAR_INFO entry{kSkillEntry, skill->site, skillId, 0};
    avatar.owner->role->State<QuickBar>().slots.emplace(skill->site, entry);
    m_world.Tell(avatar, DescribeSlot(entry));
}

void QuickBarRules::SendAll(Role& role)
{
    // Read as const, so that merely sending a bar does not take it for change.
    const QuickBar& bar = std::as_const(role).State<QuickBar>();
    auto notice = MakeMessage<Proto::QuickBarSetNtf>();
    for (const auto& [slot, entry] : bar.slots)
        notice.entries.Append(notice.entryCount, entry);
    m_server.Send(role, notice);
    m_server.Send(role, bar.hotKeys);
}

}  // namespace Practice

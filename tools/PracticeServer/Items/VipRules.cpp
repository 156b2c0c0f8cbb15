/*
 * Sells VIP levels and single privileges for ingots and answers what a player may use. The
 * handlers share one Vip state per role and reach it through VipOf, which first drops what has run
 * out, so they can take a nonzero level or an entry in the bought map as active. Purchases go
 * through Pay before any time is started. OnLoad fills the state from two kept tables, and OnKeep
 * writes back the roles whose state changed.
 */
#include "tools/PracticeServer/Items/VipRules.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/VipshopConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

// The 64-bit type matters: thirty days in milliseconds is 30 * 86400 * 1000 = 2592000000, more
// than a 32-bit int holds.
constexpr int64_t kSecondsPerDay = 86400;
using VipState = Proto::VIP_ITEM;

/// What using a privilege opens, by its id.
constexpr std::pair<uint16_t, const char*> kServices[] = {{1, "仓库"}, {2, "修理表单"}};

}  // namespace

// The column order here, keys before values, is the order in which OnLoad reads and OnKeep puts
// them; change all three together.
VipRules::VipRules(PracticeServer& server)
    : WorldRules(server),
      m_keptLevels(server.GetStore().Keep("vip", {"role"}, {"level", "level_ends"}, Store::Rows::OfRole("role"))),
      m_keptPrivileges(
          server.GetStore().Keep("vip_privileges", {"role", "privilege"}, {"ends"}, Store::Rows::OfRole("role")))
{
    On(&VipRules::OnList);
    On(&VipRules::OnLevels);
    On(&VipRules::OnBuyLevel);
    On(&VipRules::OnBuyItem);
    On(&VipRules::OnApply);
    m_server.AddCommand("ingots", [this](PracticeServer::Arguments words) {
        const Role* role =
            words.empty() ? nullptr : m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        Player* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        if (!player || words.size() > 2)
            throw std::runtime_error("usage: ingots WHO [CHANGE]");
        // With one word nothing is changed and the balance is only reported; with two, the change
        // is made first and the new balance returned.
        if (words.size() == 2 &&
            !Get<AttributeRules>().AddWealth(*player, RoleExtAttr::Ingot, StringHelper::stringToInt(words[1])))
            throw std::runtime_error("Too few ingots");
        return std::to_string(player->GetWealth(RoleExtAttr::Ingot));
    });
}

void VipRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    for (const Store::Row& row : m_keptLevels.Load()) {
        Store::RowReader read(m_keptLevels, row);
        if (Role* role = accounts.FindRole(read.As<uint64_t>())) {
            Vip& vip = role->State<Vip>();
            vip.level = read.As<int>();
            // A level that ended while the server was down is loaded all the same; VipOf clears it
            // at the player's next VIP request.
            vip.levelTime.EndAt(read.Time<std::chrono::milliseconds>());
        }
    }
    for (const Store::Row& row : m_keptPrivileges.Load()) {
        Store::RowReader read(m_keptPrivileges, row);
        Role* role = accounts.FindRole(read.As<uint64_t>());
        // Read even when the role is gone, because the reader takes the columns in turn and the
        // end time comes after it.
        const auto privilege = read.As<uint16_t>();
        if (role)
            role->State<Vip>().bought[privilege].EndAt(read.Time<std::chrono::milliseconds>());
    }
}

void VipRules::OnKeep()
{
    // What has run out is kept as it is, over, until the role's VIP state changes again: what is put hangs on that
    // state alone, not on the clock, and a time that is over reads back as over.
    for (const Role* role : m_server.GetAccounts().Changed<Vip>()) {
        const Vip& vip = role->State<Vip>();
        const auto guid = static_cast<int64_t>(role->Guid());
        m_keptLevels.Restate(guid);
        m_keptPrivileges.Restate(guid);
        // Level 0 means no VIP and puts no row; loading then leaves the default of 0.
        if (vip.level != 0)
            m_keptLevels.Put({guid}, {int64_t{vip.level}, vip.levelTime.EndsAt()});
        for (const auto& [privilege, time] : vip.bought)
            m_keptPrivileges.Put({guid, int64_t{privilege}}, {time.EndsAt()});
    }
}

// Brings the state up to date before it is used. Nothing here runs when a timer ends, so a handler
// that read the state directly could still see a lapsed level or privilege.
VipRules::Vip& VipRules::VipOf(Player& player)
{
    Vip& vip = player.role->State<Vip>();
    if (vip.level != 0 && vip.levelTime.IsOver())
        vip.level = 0;
    std::erase_if(vip.bought, [](const auto& entry) { return entry.second.IsOver(); });
    return vip;
}

bool VipRules::Pay(Player& player, int64_t price)
{
    // A negative price is refused, since subtracting it would hand out ingots. AddWealth both
    // checks the balance and takes the price, so no separate check is needed.
    return price >= 0 && Get<AttributeRules>().AddWealth(player, RoleExtAttr::Ingot, -price);
}

void VipRules::OnList(Player& player, const Proto::VipItemListReq&)
{
    Vip& vip = VipOf(player);
    auto answer = MakeMessage<Proto::VipItemListAck>();
    answer.vipLevel = static_cast<uint16_t>(vip.level);
    // Timers count in milliseconds and the client is sent whole seconds: 90500 left becomes 90.
    answer.remainTime = vip.level != 0 ? vip.levelTime.Left() / 1000 : 0;
    for (const DATA::Vipshop* row : AllRows<DATA::VipshopConfig>()) {
        Proto::VIP_ITEM item{};
        item.param1 = row->id;
        item.param4 = static_cast<uint32_t>(row->price);
        // A privilege bought singly is shown with its own remaining time, even if the level opens
        // it too.
        if (const auto bought = vip.bought.find(row->id); bought != vip.bought.end()) {
            item.param2 = VipState::kForATime;
            item.param3 = bought->second.Left() / 1000;
        } else {
            // Row level 0 belongs to no VIP level and can only be bought singly. At VIP level 3,
            // rows of level 1 to 3 are open and one of level 4 is inactive.
            item.param2 = row->level != 0 && row->level <= vip.level ? VipState::kForGood : VipState::kInactive;
        }
        answer.items.Append(answer.itemCount, item);
    }
    m_world.Tell(player, answer);
}

void VipRules::OnLevels(Player& player, const Proto::VipLevelListReq&)
{
    auto answer = MakeMessage<Proto::VipLevelListAck>();
    for (int level = 1; level <= kMaxLevel; ++level) {
        // The price grows with the level while the duration stays the same: level 3 costs 300
        // ingots for 2592000 seconds. OnBuyLevel charges by the same formula, so the two must
        // change together.
        const Proto::VIP_LEVEL entry{static_cast<uint16_t>(level), static_cast<uint32_t>(level * kCostPerLevel),
                                     static_cast<uint32_t>(kLevelDays * kSecondsPerDay)};
        answer.levels.Append(answer.levelCount, entry);
    }
    m_world.Tell(player, answer);
}

void VipRules::OnBuyLevel(Player& player, const Proto::VipLevelBuyReq& request)
{
    Vip& vip = VipOf(player);
    auto answer = MakeMessage<Proto::VipLevelBuyAck>();
    // Only a higher level can be bought while one is running, so the same level cannot be renewed
    // before it ends. Level 0 is refused here too.
    if (request.vipLevel <= vip.level || request.vipLevel > kMaxLevel)
        answer.result = Proto::kVipNoSuchThing;
    else if (!Pay(player, static_cast<int64_t>(request.vipLevel) * kCostPerLevel))
        answer.result = Proto::kVipTooFewIngots;
    else {
        // An upgrade costs the full price of the new level and starts a fresh thirty days, with
        // nothing credited for the old one: going from 2 to 5 costs 500.
        vip.level = request.vipLevel;
        vip.levelTime.Start(kLevelDays * kSecondsPerDay * 1000);
    }
    m_world.Tell(player, answer);
}

void VipRules::OnBuyItem(Player& player, const Proto::VipItemBuyReq& request)
{
    Vip& vip = VipOf(player);
    const DATA::Vipshop* row = FindRow<DATA::VipshopConfig>(request.vipItemId);
    auto answer = MakeMessage<Proto::VipItemBuyAck>();
    // Payment is the last test, so a row not for sale or a privilege already active costs nothing.
    // On success the result stays as MakeMessage set it, and the time runs for the row's days: 7
    // days start a timer of 604800000 milliseconds.
    if (!row || row->notSell)
        answer.result = Proto::kVipNoSuchThing;
    else if (vip.bought.contains(row->id) || (row->level != 0 && row->level <= vip.level))
        answer.result = Proto::kVipAlreadyActive;
    else if (!Pay(player, row->price))
        answer.result = Proto::kVipTooFewIngots;
    else
        vip.bought[row->id].Start(static_cast<int64_t>(row->time) * kSecondsPerDay * 1000);
    m_world.Tell(player, answer);
}

void VipRules::OnApply(Player& player, const Proto::VipItemApplyReq& request)
{
    Vip& vip = VipOf(player);
    const DATA::Vipshop* row = FindRow<DATA::VipshopConfig>(request.vipItemId);
    // The same test by which OnBuyItem refuses a second purchase; keep the two alike.
    const bool active = row && (vip.bought.contains(row->id) || (row->level != 0 && row->level <= vip.level));
    auto answer = MakeMessage<Proto::VipItemApplyAck>();
    answer.result = active ? Proto::kVipDone : Proto::kVipNotActive;
    m_world.Tell(player, answer);
    if (!active)
        return;
    // A privilege not listed in kServices gets only the answer already sent.
    for (const auto& [id, form] : kServices) {
        if (id != row->id)
            continue;
        // A warehouse away from its keeper stays open only with this switch.
        auto remote = MakeMessage<Proto::GlobalNtf>();
        Proto::IntData allowed{};
        allowed.name = "RemoteOpenWarehouse";
        allowed.value = 1;
        remote->intValues.Append(remote->intCount, allowed);
        // Sent before the form, so the switch is already set when the client opens it.
        m_world.Tell(player, remote);
        auto open = MakeMessage<Proto::ShowFormNtf>();
        // The form names are UTF-8 in this source, but the client is sent GBK.
        open.formName = StringHelper::convertUTF8ToGBK(form);
        m_world.Tell(player, open);
    }
}

}  // namespace Practice

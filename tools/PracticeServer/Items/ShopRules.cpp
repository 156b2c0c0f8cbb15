/*
 * Ties each trade window to the character who offered it. AddService registers talk options;
 * picking one stores that character's guid in the player's Services state and then opens the
 * window. The client's later requests reach the On... handlers, which go by that record and act
 * only while the character is on the same map and near enough. Prices are worked out from the item
 * and shop tables at each request. The handlers check first and change gold and items last,
 * through AttributeRules and ItemRules.
 */
#include "tools/PracticeServer/Items/ShopRules.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/ShopConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <utility>

namespace Practice {

namespace {

constexpr uint32_t kDurabilityProperty = 2;
constexpr int kRepairShare = 3;  // a full repair costs a third of the price

/// The character who last offered each service to the player.
struct Services {
    // One guid for each service, so a new offer replaces the earlier one of the same service and
    // leaves the others usable.
    std::map<int, uint64_t> npcs;  // by Service
    // Set by OpenShop for a shop that the table has; OnBuy and OnSecondHand accept requests for
    // this shop only.
    uint16_t shopId = 0;
};

// May be null, which OpenShop treats as having no shop to show.
const DATA::ShopConfig* Shops()
{
    return DATA::ShopConfig::sm_poInstance;
}

// Null when the tables have no row for the item's id; SaleValue and RepairCost then answer 0.
const DATA::Item* DataOf(const Item& item)
{
    return FindRow<DATA::ItemConfig>(item.id);
}

/// Whether the character who offered the service is near the player.
bool IsNear(const World& world, const Player& player, const Services& services, int service)
{
    const auto offered = services.npcs.find(service);
    // The guid is looked up afresh each time, so a character who is no longer in the world counts
    // as not near, just like one who never offered the service.
    const Entity* npc = offered != services.npcs.end() ? world.Find(offered->second) : nullptr;
    return npc && npc->map == player.map && Distance(npc->cell, player.cell) <= ShopRules::kDistance;
}

}  // namespace

ShopRules::ShopRules(PracticeServer& server) : WorldRules(server)
{
    On(&ShopRules::OnBuy);
    On(&ShopRules::OnValue);
    On(&ShopRules::OnSell);
    On(&ShopRules::OnRepairQuery);
    On(&ShopRules::OnRepair);
    On(&ShopRules::OnRange);
    On(&ShopRules::OnSecondHand);
    On(&ShopRules::OnDeposit);
    On(&ShopRules::OnTake);

    AddService("merchant", "shop", "Show me your goods", Service::kShop, 1);
    AddService("merchant", "sell", "I have something to sell", Service::kSale);
    AddService("merchant", "storage", "Open my storage chest", Service::kWareHouse);
    AddService("merchant", "vault", "Open my vault", Service::kAdvWareHouse);
    AddService("smith", "shop", "Show me your arms", Service::kShop, 2);
    AddService("smith", "repair", "Mend my gear", Service::kRepair);

    // Wears an item that the player has on, to give the smith something to do.
    m_server.AddCommand("wear", [this](PracticeServer::Arguments words) -> std::string {
        // An unknown name, a player who is not in the world and an empty site all end in the same
        // error below. The durability is stored as given; RepairCost counts a negative one as 0.
        if (words.size() != 3)
            throw std::runtime_error("usage: wear WHO SITE DURABILITY");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        auto* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        Item* item = player ? player->items.At(PracticeServer::NumberOf(words[1])) : nullptr;
        if (!item)
            throw std::runtime_error("nothing is worn there");
        SetDurability(*player, *item, PracticeServer::NumberOf(words[2]));
        return "";
    });
}

void ShopRules::OnEnter(Role& role)
{
    Player& player = World::PlayerOf(role);
    player.fixedAttributes.Change()[RoleAttr::WareHouseSize] = kWareHouseCells;
    player.fixedAttributes.Change()[RoleAttr::AdvWareHouseSize] = kAdvWareHouseCells;
    // Comes after both sizes are set, so that one pass takes in the two of them.
    AttributeRules::Recompute(player);
}

void ShopRules::AddService(const std::string& npcKey, const std::string& line, const std::string& label,
                           Service service, uint16_t shopId)
{
    // The service and the shop are captured by value because the option runs after AddService has
    // returned. For services other than kShop the shop id stays 0 and is not used.
    Get<TalkRules>().AddOption(npcKey, line, label, [this, service, shopId](Player& player, const Entity& npc) {
        Services& services = player.role->State<Services>();
        // Recorded before the window opens, since whatever the player then asks for in it is
        // checked against this entry.
        services.npcs[static_cast<int>(service)] = npc.guid;
        switch (service) {
        case Service::kShop:
            return OpenShop(player, shopId);
        case Service::kSale:
            return OpenForm(player, "卖出物品表单");
        case Service::kRepair:
            return OpenForm(player, "修理表单");
        case Service::kWareHouse:
            return OpenForm(player, "仓库");
        case Service::kAdvWareHouse:
            return OpenForm(player, "高级仓库");
        }
    });
}

bool ShopRules::IsServed(const Player& player, Service service) const
{
    return IsNear(m_world, player, std::as_const(*player.role).State<Services>(), static_cast<int>(service));
}

void ShopRules::OpenShop(Player& player, uint16_t shopId)
{
    const DATA::ShopConfig* shops = Shops();
    // An unknown shop sends nothing and leaves the shop that was opened last as it was.
    if (!shops || !shops->byId.contains(shopId))
        return;
    const auto& goods = shops->byId.at(shopId);
    player.role->State<Services>().shopId = shopId;

    auto notice = MakeMessage<Proto::TradeNpcShopNtf>();
    notice.shopId = shopId;
    // Skipped rows leave gaps: the index sent is the row's own key in the table, not its place in
    // the list, and OnBuy finds the row by it.
    for (const auto& [index, row] : goods) {
        const DATA::Item* item = FindRowByKey<DATA::ItemConfig>(TextOf(row->itemKeyName));
        if (!item || row->notSell)
            continue;
        // The discount is the percentage still to be paid: a price of 250 at 80 gives 250 * 80 /
        // 100 = 200. Widening to 64 bits comes first, so the product cannot overflow an int.
        const auto price = static_cast<uint32_t>(int64_t{item->buyPrice} * row->discount / 100);
        notice.items.Append(notice.itemCount, {index, item->id, row->itemNum, price});
    }
    m_world.Tell(player, notice);
}

void ShopRules::OpenForm(Player& player, const char* formName)
{
    auto form = MakeMessage<Proto::ShowFormNtf>();
    form.formName = Gbk(formName);
    m_world.Tell(player, form);
}

void ShopRules::OnBuy(Player& player, const Proto::TradeNpcBuy& request)
{
    // Read, not taken for change: a purchase leaves the services as they are.
    const Services& services = std::as_const(*player.role).State<Services>();
    // Despite its name, itemId is the row's index within the shop, as OpenShop sent it; the item
    // itself comes from the row's key name.
    const DATA::Shop* row = FindRow<DATA::ShopConfig>(request.shopId, static_cast<uint8_t>(request.itemId));
    const DATA::Item* item = row ? FindRowByKey<DATA::ItemConfig>(TextOf(row->itemKeyName)) : nullptr;
    // The notSell check is repeated here because a client can ask for a row that OpenShop left out
    // of its list.
    if (!item || row->notSell || request.shopId != services.shopId ||
        !IsNear(m_world, player, services, static_cast<int>(Service::kShop)) || request.count == 0)
        return;

    const RoleExtAttr purse =
        request.bindGold == Proto::TradeNpcBuy::kBoundGold ? RoleExtAttr::BoundGold : RoleExtAttr::Gold;
    // Evaluated from left to right, so the unit price is rounded down before it is multiplied and
    // the total agrees with the price shown. At a price of 15, a discount of 50 and a count of 3
    // it is 7 * 3 = 21, not 22.
    const int64_t total = int64_t{item->buyPrice} * row->discount / 100 * request.count;
    // Refused as a box, which shows over the shop where a system line would lie beneath it.
    if (player.GetWealth(purse) < total)
        return m_world.TellInBox(player, "You cannot afford that.");
    // The goods are given before the gold is taken, so a full package costs nothing. The purse was
    // checked above, which is why the payment below is not checked again.
    if (!Get<ItemRules>().Give(player, item->id, request.count, purse == RoleExtAttr::BoundGold))
        return m_world.TellInBox(player, ItemRules::kPackageFull);
    Get<AttributeRules>().AddWealth(player, purse, -total);
    Get<ChatRules>().TellSystemLine(player, "You buy " + ItemRules::NameOf(item->id, request.count) + " for " +
                                                AttributeRules::Amount(purse, total) + ".");
}

// The value of the whole stack: 20 pieces at 5 each give 100. Whether a merchant takes the item at
// all is for the callers to check.
int64_t ShopRules::SaleValue(const Item& item)
{
    const DATA::Item* data = DataOf(item);
    return data ? int64_t{data->sellPrice} * item.count : 0;
}

int64_t ShopRules::RepairCost(const Item& item)
{
    const DATA::Item* data = DataOf(item);
    // An item without a row, one that cannot be repaired or does not wear, and one at full
    // durability cost nothing. The test for a positive durability also guards the division below.
    if (!data || !data->repairable || data->durability <= 0 || item.durability >= data->durability)
        return 0;
    const int64_t missing = data->durability - std::max(item.durability, 0);
    // The cost follows the missing part. With a price of 900 and 40 of 100 durability left, 900 *
    // 60 / 100 / 3 = 180. Small results round down to 0 and are raised to 1, because OnRepair
    // takes 0 to mean that there is nothing to repair.
    return std::max<int64_t>(1, int64_t{data->buyPrice} * missing / data->durability / kRepairShare);
}

void ShopRules::OnValue(Player& player, const Proto::TradeNpcValueReq& request)
{
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    if (!item || !IsServed(player, Service::kSale))
        return;
    auto answer = MakeMessage<Proto::TradeNpcValueAck>();
    answer.itemGuid = item->guid;
    const DATA::Item* data = DataOf(*item);
    // An answer of -1 marks an item that the merchant refuses, on the same grounds as OnSell; 0
    // remains a real price.
    answer.value = data && data->sellable && !item->bound ? static_cast<int32_t>(SaleValue(*item)) : -1;
    m_world.Tell(player, answer);
}

void ShopRules::OnSell(Player& player, const Proto::TradeNpcSell& request)
{
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    if (Get<ItemRules>().RefusesUnknown(player, item))
        return;
    const DATA::Item* data = item ? DataOf(*item) : nullptr;
    // The item must lie in the package, so one that is worn or stored elsewhere cannot be sold
    // from there.
    if (!data || !IsServed(player, Service::kSale) || !player.items.IsInPackage(item->site))
        return;
    if (!data->sellable || item->bound)
        return m_world.TellError(player, "The merchant will not buy that.");
    // The value and the name are taken while the stack is whole; nothing after Consume reads the
    // item.
    const int64_t value = SaleValue(*item);
    const std::string sold = ItemRules::NameOf(item->id, item->count);
    Get<ItemRules>().Consume(player, player.items.Change(*item), item->count);
    Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, value);
    Get<ChatRules>().TellSystemLine(player, "You sell " + sold + " for " + std::to_string(value) + " gold.");
}

void ShopRules::OnRepairQuery(Player& player, const Proto::ItemRepairQuery& request)
{
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    if (!item || !IsServed(player, Service::kRepair))
        return;
    auto answer = MakeMessage<Proto::ItemRepairQueryNtf>();
    answer.price = static_cast<int32_t>(RepairCost(*item));
    m_world.Tell(player, answer);
}

void ShopRules::OnRepair(Player& player, const Proto::ItemRepair& request)
{
    // Unlike a sale, a repair does not ask for the package, so worn equipment can be mended where
    // it is.
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    if (!item || !IsServed(player, Service::kRepair) || Get<ItemRules>().RefusesUnknown(player, item))
        return;
    const int64_t cost = RepairCost(*item);
    if (cost == 0)
        return;
    // Payment comes first, and a refused one leaves the item as it was.
    if (!Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, -cost))
        return m_world.TellError(player, "You cannot afford the repair.");
    // The row is certain to exist here, since RepairCost gives 0 without one.
    SetDurability(player, player.items.Change(*item), DataOf(*item)->durability);
}

// Stores the value without limiting it and tells the client the new one; the caller sees to the
// range.
void ShopRules::SetDurability(Player& player, Item& item, int durability)
{
    item.durability = durability;
    auto notice = MakeMessage<Proto::ItemAttrNtf>();
    notice.itemGuid = item.guid;
    notice.propertyId = kDurabilityProperty;
    notice.value = durability;
    m_world.Tell(player, notice);
}

/// The village has no second-hand goods: the page is empty.
void ShopRules::OnSecondHand(Player& player, const Proto::TaobaoNpcShopReq& request)
{
    if (request.shopId != player.role->State<Services>().shopId || !IsServed(player, Service::kShop))
        return;
    auto answer = MakeMessage<Proto::TaobaoNpcShopAck>();
    answer->shopId = request.shopId;
    answer->startIndex = request.startIndex;
    m_world.Tell(player, answer);
}

void ShopRules::OnRange(Player&, const Proto::ItemSeg&)
{
    // The client names the cells that its warehouse window shows; every item is sent on entering anyway.
}

void ShopRules::OnDeposit(Player& player, const Proto::GoldDeposit& request)
{
    MoveGold(player, request.gold, RoleExtAttr::Gold, RoleExtAttr::WareHouseGold);
}

void ShopRules::OnTake(Player& player, const Proto::GoldTake& request)
{
    MoveGold(player, request.gold, RoleExtAttr::WareHouseGold, RoleExtAttr::Gold);
}

/// A negative amount would move gold the other way, past the checks of that direction.
void ShopRules::MoveGold(Player& player, int64_t amount, RoleExtAttr from, RoleExtAttr to)
{
    // Both directions need the service of the ordinary warehouse; an offer of the advanced one
    // alone does not count.
    if (amount <= 0 || !IsServed(player, Service::kWareHouse))
        return;
    AttributeRules& numbers = Get<AttributeRules>();
    // Taking comes before adding, so gold that the player lacks never reaches the other purse.
    if (!numbers.AddWealth(player, from, -amount))
        return m_world.TellError(player, "You do not have that much gold.");
    // If the receiving purse refuses, the amount goes back to where it came from, and the total
    // stays the same.
    if (!numbers.AddWealth(player, to, amount))
        numbers.AddWealth(player, from, amount);
}

}  // namespace Practice

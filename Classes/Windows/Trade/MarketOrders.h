// The requests of the consignment market, each built in one place for the dealer's dialogs and the scripts.
#pragma once

#include <cstdint>
#include <string>

namespace DATA {
struct Item;
}
namespace Proto {
struct DELEGATE_BUY_ITEM;
}

namespace MarketOrders {

void SendSellOrder(uint64_t itemGuid, uint32_t price, bool ingots);
void SendBuyOrder(uint16_t itemId, uint32_t count, uint32_t price, bool ingots);
void SendCancel(uint64_t orderId);
void SendMarketBuy(uint64_t orderId, uint32_t lots);
void SendMarketSell(uint64_t orderId, uint64_t itemGuid);
/// `sellOrders` asks for the sell orders, else for the buy orders. The search text (GBK) is cut at a whole character.
void SendListRequest(bool sellOrders, uint32_t start, uint16_t category, uint16_t subcategory,
                     const std::string& search, uint8_t order);
/// The same with the scripts' own page size; the keyword's bytes go out as given, at most 31 of them.
void SendScriptListRequest(bool sellOrders, uint32_t start, uint32_t pageSize, uint16_t category, uint16_t subcategory,
                           std::string_view keyword, uint8_t order);
void SendMineRequest();

/// GBK: the currency that the global table `valuetype` names for a value type.
std::string CurrencyName(uint8_t valueType);
/// GBK: text 437 or 438.
std::string CurrencyText(bool ingots);
/// The item that a buy order wants: the order names it by its key, or, from an older server, by its name.
const DATA::Item* WantedItem(const Proto::DELEGATE_BUY_ITEM& order);

}  // namespace MarketOrders

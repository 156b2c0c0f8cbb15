/*
 * Builds the market's requests and hands them to CNetMgr, and looks up the currency names and
 * wanted items that the market windows show. The send functions return nothing and keep no state,
 * so a caller learns the outcome only from what the server sends later. List requests for both
 * kinds of order run through one template, and the search text is limited in bytes before it gets
 * there.
 */
#include "Classes/Windows/Trade/MarketOrders.h"

#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MarketMessages.h"

namespace MarketOrders {

namespace {

constexpr uint32_t kPageSize = 8;
// Counts bytes of GBK text, where a Chinese character takes two: 15 of them fill 30 bytes, and a
// sixteenth no longer fits.
constexpr size_t kSearchBytes = 31;

}  // namespace

void SendSellOrder(uint64_t itemGuid, uint32_t price, bool ingots)
{
    auto request = MakeMessage<Proto::DelegateSellCmd>();
    request.itemGuid = itemGuid;
    request.price = price;
    // The unit is fixed to kLot here and in SendBuyOrder, so callers of either have to pass a
    // price that is meant for that unit.
    request.unit = Proto::MarketOrder::kLot;
    request.ingotPrice = Proto::MarketCurrency::Of(ingots);
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendBuyOrder(uint16_t itemId, uint32_t count, uint32_t price, bool ingots)
{
    auto request = MakeMessage<Proto::DelegateBuyCmd>();
    request.itemId = itemId;
    request.count = count;
    request.price = price;
    request.unit = Proto::MarketOrder::kLot;
    request.ingotPrice = Proto::MarketCurrency::Of(ingots);
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendCancel(uint64_t orderId)
{
    auto request = MakeMessage<Proto::DelegateCancel>();
    // Cancelling, buying and selling all name the order in entryId; the message type alone tells
    // them apart.
    request.entryId = orderId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendMarketBuy(uint64_t orderId, uint32_t lots)
{
    auto request = MakeMessage<Proto::MarketBuyCmd>();
    request.entryId = orderId;
    // Counted in lots; MarketBuy checks the number against the order before it calls this.
    request.count = lots;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendMarketSell(uint64_t orderId, uint64_t itemGuid)
{
    auto request = MakeMessage<Proto::MarketSellCmd>();
    request.entryId = orderId;
    request.itemGuid = itemGuid;
    CNetMgr::GetInstance()->SendPkg(request);
}

// Works for any request type with these field names, so the sell and the buy list request have to
// keep them alike.
template <class Request>
void SendList(uint32_t start, uint32_t pageSize, uint16_t category, uint16_t subcategory, const std::string& keyword,
              uint8_t order)
{
    auto request = MakeMessage<Request>();
    request.startIndex = start;
    request.pageSize = pageSize;
    request.itemType = category;
    request.itemSubType = subcategory;
    request.keyword = keyword;
    request.filter = order;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendListRequest(bool sellOrders, uint32_t start, uint16_t category, uint16_t subcategory,
                     const std::string& search, uint8_t order)
{
    // The text is shortened as GBK first, with the same limit that the called function applies to
    // its bytes.
    SendScriptListRequest(sellOrders, start, kPageSize, category, subcategory, GbkPrefix(search, kSearchBytes), order);
}

void SendScriptListRequest(bool sellOrders, uint32_t start, uint32_t pageSize, uint16_t category, uint16_t subcategory,
                           std::string_view keyword, uint8_t order)
{
    // A shorter or empty keyword passes unchanged. The limit holds here too because scripts can
    // call this function directly.
    const std::string field(keyword.substr(0, kSearchBytes));
    if (sellOrders)
        SendList<Proto::DelegateSellListReq>(start, pageSize, category, subcategory, field, order);
    else
        SendList<Proto::DelegateBuyListReq>(start, pageSize, category, subcategory, field, order);
}

std::string CurrencyName(uint8_t valueType)
{
    const CLuaValue names = LuaAux::GetValue("valuetype");
    // The names come from a Lua table keyed by number, so the byte is turned into an int first. If
    // the global is not a table, an empty value stands in. The const reference keeps the temporary
    // alive until the return.
    const CLuaValue& name = names.IsTable() ? names[CLuaValue(int{valueType})] : CLuaValue();
    return StringHelper::convertUTF8ToGBK(name.GetString(), true);
}

std::string CurrencyText(bool ingots)
{
    return GbkText(ingots ? 438 : 437);
}

void SendMineRequest()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::DelegateMineReq>());
}

// The order names its item by text, not by id. The key name is tried first; failing that, the
// records are searched one by one for an equal display name, and the first match wins. Callers
// have to expect null, both without a table and without a match.
const DATA::Item* WantedItem(const Proto::DELEGATE_BUY_ITEM& order)
{
    const DATA::ItemConfig* table = DATA::ItemConfig::sm_poInstance;
    if (!table)
        return nullptr;
    if (const DATA::Item* item = table->GetByKeyName(order.text2.Str()))
        return item;
    for (const DATA::Item* record : table->records) {
        if (TextOf(record->name) == order.text2.View())
            return record;
    }
    return nullptr;
}

}  // namespace MarketOrders

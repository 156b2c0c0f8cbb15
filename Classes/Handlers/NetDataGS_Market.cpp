// The consignment market: pages of orders for the dealer window and for the scripts.
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/MarketMessages.h"

namespace {

// Hands the market's answers to two readers: the dealer window, if it is open, and the scripts
// under their callback tags. The window takes messages or records as they came, while for the
// scripts each order becomes a Lua list with its GBK texts turned into UTF-8. Sell orders bound
// for the scripts also put their item into the item store on the way. Scripts read the lists by
// position, so the order of the values must be kept.
std::string Utf8(std::string_view gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

/// The tips of a listed item need it in the store.
void Remember(const Proto::DELEGATE_SELL_ITEM& order)
{
    // The order is const here, so the store is handed a local copy of the item.
    Proto::ITEM_INFO item = order.item;
    GameItemData::GetInstance()->AddTempItem(item);
}

// Shared by the buy page and the player's own orders, so moving a value here changes what the
// scripts of both receive.
CLuaValue BuyEntry(const Proto::DELEGATE_BUY_ITEM2& order)
{
    return LuaList(order.param1, Utf8(order.text1.View()), order.param2, Utf8(order.text2.View()), order.param3,
                   order.param4, order.param5, order.param6, order.param7);
}

// Gives four header values, the count and, in sixth place, the nested list of entries. A page
// without orders still yields a table, with an empty list at its end.
template <class Answer, class Entry>
CLuaValue PageTable(const Answer& answer, Entry entry)
{
    CLuaValue list = CLuaValue::EmptyTable();
    for (const auto& order : answer.items.View(answer.itemCount))
        list.Append(entry(order));
    return LuaList(answer.param1, answer.param2, answer.param3, answer.param4, answer.itemCount, list);
}

}  // namespace

void NetDataGS::OnRecv_DelegateBuyListAck(Proto::DelegateBuyListAck& message)
{
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdateUI(message);
}

void NetDataGS::OnRecv_DelegateMineAck(Proto::DelegateMineAck& message)
{
    // An empty answer reaches the window too, with a count of 0.
    const auto orders = message.entries.View(message.entryCount);
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdateUI(static_cast<int>(orders.size()), orders.data());
}

void NetDataGS::OnRecv_DelegateSellListAck(Proto::DelegateSellListAck& message)
{
    // Sell entries of this list give the price at 48 third, after the name.
    const CLuaValue table = PageTable(message, [](const Proto::DELEGATE_SELL_ITEM& order) {
        // Runs while the table is built, so the items are stored before the script or the window
        // is called.
        Remember(order);
        // With param2 to param4 being 10, 20 and 30, the script reads 30, 10, 20. The item's guid
        // closes the entry, whereas the player's own list puts it before param5.
        return LuaList(order.param1, Utf8(order.text1.View()), order.param4, order.param2, order.param3, order.param5,
                       order.item.itemGuid);
    });
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::DelegateSellList, table);
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdateUI(message);
}

void NetDataGS::OnRecv_DelegateBuyListAck2(Proto::DelegateBuyListAck2& message)
{
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::DelegateBuyList, PageTable(message, BuyEntry));
}

void NetDataGS::OnRecv_DelegateMineAck2(Proto::DelegateMineAck2& message)
{
    CLuaValue buying = CLuaValue::EmptyTable();
    for (const Proto::DELEGATE_BUY_ITEM2& order : message.buyOrders.View(message.buyCount))
        buying.Append(BuyEntry(order));
    // Here the sell entries keep the record's own order of the three numbers.
    CLuaValue selling = CLuaValue::EmptyTable();
    for (const Proto::DELEGATE_SELL_ITEM& order : message.sellOrders.View(message.sellCount)) {
        Remember(order);
        selling.Append(LuaList(order.param1, Utf8(order.text1.View()), order.param2, order.param3, order.param4,
                               order.item.itemGuid, order.param5));
    }
    // Both lists travel in one call, buying first, and either may be empty.
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::DelegateMineList, LuaList(buying, selling));
}

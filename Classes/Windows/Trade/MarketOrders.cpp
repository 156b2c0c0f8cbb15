#include "Classes/Windows/Trade/MarketOrders.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/MarketMessages.h"

namespace MarketOrders {

namespace {

constexpr uint32_t kPageSize = 8;
constexpr size_t kSearchBytes = 31;

}  // namespace

void SendSellOrder(uint64_t itemGuid, uint32_t price, bool ingots)
{
    auto request = MakeMessage<Proto::DelegateSellCmd>();
    request.itemGuid = itemGuid;
    request.price = price;
    request.unit = kLot;
    request.ingotPrice = ingots ? 1 : 0;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendBuyOrder(uint16_t itemId, uint32_t count, uint32_t price, bool ingots)
{
    auto request = MakeMessage<Proto::DelegateBuyCmd>();
    request.itemId = itemId;
    request.count = count;
    request.price = price;
    request.unit = kLot;
    request.ingotPrice = ingots ? 1 : 0;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendCancel(uint64_t orderId)
{
    auto request = MakeMessage<Proto::DelegateCancel>();
    request.entryId = orderId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendMarketBuy(uint64_t orderId, uint32_t lots)
{
    auto request = MakeMessage<Proto::MarketBuyCmd>();
    request.entryId = orderId;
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

template <class Request>
void SendList(uint32_t start, uint16_t category, uint16_t subcategory, const std::string& search, uint8_t order)
{
    auto request = MakeMessage<Request>();
    request.startIndex = start;
    request.pageSize = kPageSize;
    request.itemType = category;
    request.itemSubType = subcategory;
    request.keyword = GbkPrefix(search, kSearchBytes);
    request.filter = order;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendListRequest(bool sellOrders, uint32_t start, uint16_t category, uint16_t subcategory,
                     const std::string& search, uint8_t order)
{
    if (sellOrders)
        SendList<Proto::DelegateSellListReq>(start, category, subcategory, search, order);
    else
        SendList<Proto::DelegateBuyListReq>(start, category, subcategory, search, order);
}

void SendMineRequest()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::DelegateMineReq>());
}

}  // namespace MarketOrders

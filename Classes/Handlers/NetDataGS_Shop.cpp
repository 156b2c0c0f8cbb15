// The shops of the non-player characters: their goods, their stock, and what they pay for an item.
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/NpcShop.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ShopMessages.h"

namespace {

// Fills one array of slots, shared by two kinds of goods, and has the shop window draw from it.
// The first kShopGoods slots hold the shop's own goods; the page of registered items lies behind
// them, so each can be replaced without disturbing the other. Notices for a shop or page that is
// not on show are dropped, except that the shop's own list opens the window itself.
NpcShopData& Slots()
{
    return GUIDataManager::GetInstance()->GetNpcShopData();
}

/// Goods are known by their template; their GUID only marks the slot as in use.
constexpr uint64_t kGoodsMark = 1;

}  // namespace

void NetDataGS::OnRecv_TradeNpcShopNtf(Proto::TradeNpcShopNtf& message)
{
    const auto goods = message.items.View(message.itemCount);
    // Starts out as zeros, so slots beyond the end of the list have a price of 0 when the whole
    // array is handed over.
    std::array<uint32_t, NpcShop::kShopGoods> prices{};
    // Every goods slot is emptied first; a shorter list would otherwise leave goods of the
    // previous shop at its end.
    for (size_t slot = 0; slot < NpcShop::kShopGoods; ++slot)
        Slots()[slot].ClearData();
    for (size_t slot = 0; slot < goods.size() && slot < NpcShop::kShopGoods; ++slot) {
        const Proto::SHOP_ITEM_INFO& line = goods[slot];
        ItemGUIData& model = Slots()[slot];
        model.m_nGUID = kGoodsMark;
        model.m_nKind = kItemDataItem;
        model.m_nConfigID = line.param2;
        model.m_nMarker = static_cast<int16_t>(line.param1);
        model.m_nCount = line.param3;
        model.m_nPos = kShopPositions.SiteOf(static_cast<int>(slot));
        model.m_bFilled = true;
        // An item missing from the tables still fills its slot; it just gets no icon here.
        if (const DATA::Item* item = DBManager::GetInstance()->GetItemData(line.param2))
            model.m_nIconID = item->icon;
        prices[slot] = line.param4;
    }
    // Opened after the slots are filled, so the window comes up over the new goods. If it cannot
    // be shown, the slots have been replaced all the same.
    NpcShop* shop = ShowWnd<NpcShop>();
    if (!shop)
        return;
    shop->SetItemCount(static_cast<unsigned>(goods.size()));
    shop->SetItemPrice(prices.data());
    shop->UpdataByShopID(message.shopId);
}

void NetDataGS::OnRecv_TradeNpcShopNumNtf(Proto::TradeNpcShopNumNtf& message)
{
    NpcShop* shop = GetWnd<NpcShop>();
    const bool shown = shop && (shop->GetShopID() == message.shopId || shop->GetShopMode() == NpcShop::kTaobaoPage);
    if (!shown || message.goodsIndex >= NpcShop::kShopGoods)
        return;
    // Only the first record that carries the slot.
    for (size_t slot = 0; slot < NpcShop::kShopGoods; ++slot) {
        ItemGUIData& model = Slots()[slot];
        // The marker is a signed 16-bit field, and the cast gives back the unsigned number: 40000
        // is kept as -25536 and reads as 40000 again. HasData keeps emptied slots from matching.
        if (model.HasData() && static_cast<uint16_t>(model.m_nMarker) == message.goodsIndex) {
            model.m_nCount = message.count;
            shop->UpdataByShopID(message.shopId);
            return;
        }
    }
}

void NetDataGS::OnRecv_TradeNpcValueAck(Proto::TradeNpcValueAck& message)
{
    if (auto* sale = GetWnd<FixSellItemGUI>())
        sale->SetItemData(message.value);
}

void NetDataGS::OnRecv_TaobaoNpcShopAck(Proto::TaobaoNpcShopAck& message)
{
    NpcShop* shop = GetWnd<NpcShop>();
    if (!shop || shop->GetShopID() != message.shopId)
        return;
    const auto entries = message.items.View(message.itemCount);
    // There are items but none at this position, as when the last one of the last page has been
    // sold. The first page is asked for, and its answer comes back through this handler.
    if (message.totalCount > 0 && entries.empty()) {
        NpcShop::TaobaoNpcShopPageReq(message.shopId, 0, NpcShop::kPageSize);
        return;
    }
    // An answer for a page the player has since turned away from must not overwrite the one on
    // show.
    if (!shop->IsSameTaobaoPageIdx(message.startIndex))
        return;

    shop->ClearTaobaoItem();
    std::array<uint32_t, NpcShop::kPageSize> prices{};
    std::vector<Proto::TAOBAO_ITEM_INFO> registered(entries.begin(), entries.end());
    for (size_t index = 0; index < registered.size() && index < NpcShop::kPageSize; ++index) {
        const Proto::ITEM_INFO& item = registered[index].item;
        // The slot is offset past the shop's own goods while the price is not: entry 0 uses slot
        // kShopGoods but prices[0].
        ItemGUIData& model = Slots()[NpcShop::kShopGoods + index];
        model.m_nGUID = item.itemGuid;
        model.m_nKind = kItemDataItem;
        model.m_nConfigID = item.itemId;
        model.m_nCount = item.amount;
        model.m_nPos = kShopPositions.SiteOf(NpcShop::kShopGoods + static_cast<int>(index));
        model.m_bFilled = true;
        if (const DATA::Item* config = DBManager::GetInstance()->GetItemData(item.itemId))
            model.m_nIconID = config->icon;
        prices[index] = registered[index].param1;
    }
    shop->AddTaobaoItem(static_cast<int>(registered.size()), registered.data());
    shop->SetTaobaoInfo(message.totalCount, message.startIndex, static_cast<int>(registered.size()));
    shop->SetItemPrice(prices.data());
    shop->UpdataByShopID(message.shopId);
}

// The shop of a non-player character: forty goods a page with the details of the chosen one, the player's gold, and
// purchases of one piece, of a typed or slid amount, or of a count chosen in the bulk-buy dialog. A second page lists
// the single items that the server offers in the shop, fetched forty at a time.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"
#include "Network/Protocol/Messages/ShopMessages.h"

#include <array>

class ItemGUIData;

class NpcShop : public GameWnd, public RolePropertyObsever {
public:
    static constexpr int kPageSize = 40;
    static constexpr int kShopGoods = 480;
    static constexpr int kBulkBuyZOrder = 1;
    static constexpr char kBulkBuyName[] = "NpcShopBulkBuy";

    enum Mode : int { kNormalPage = 0, kTaobaoPage = 1 };

    explicit NpcShop(const std::string& name);
    ~NpcShop() override;

    // What the message handlers call.

    void SetItemCount(unsigned count);
    /// 40 prices on the taobao page, else 480.
    void SetItemPrice(const uint32_t* prices);
    void UpdataByShopID(int shopId);
    void SetTaobaoInfo(int total, int start, int count);
    void AddTaobaoItem(int count, Proto::TAOBAO_ITEM_INFO* items);
    void ClearTaobaoItem();
    bool IsSameTaobaoPageIdx(int index) const { return index / kPageSize == m_pager.Position(); }
    static void TaobaoNpcShopPageReq(int shopId, int start, int count);

    int GetShopID() const { return m_nShopID; }
    int GetShopMode() const { return m_nShopMode; }
    int GetPageCount() const { return m_pager.PageCount(); }
    int GetSelectIndex() const { return m_nSelectIndex; }

    void UpdataRoleProperty() override;
    void UpDatedataM() override;

    // Handlers, public for the tests and the dialog.

    void GlodBuy_OnLButtonUp() { BuyOne(Proto::TradeNpcBuy::kGold); }
    void BindGlodBuy_OnLButtonUp() { BuyOne(Proto::TradeNpcBuy::kBoundGold); }
    void GlodBulkBuy_OnLButtonUp() { OpenBulkBuy(1); }
    void BindGlodBulkBuy_OnLButtonUp() { OpenBulkBuy(2); }
    void Mobile_GoldShopBuy() { BuyAmount(Proto::TradeNpcBuy::kGold); }
    void Mobile_BindGoldShopBuy() { BuyAmount(Proto::TradeNpcBuy::kBoundGold); }
    void IncreaseLButtonUp();
    void DecreaseLButtonUp();
    void SlideOnLButtonUp();
    void SlideOnMouseMove() { SlideOnLButtonUp(); }
    void ShopPage_OnLButtonUp();
    void TaobaoPage_OnLButtonUp();
    void Mobile_OnLButtonUp(EventDataD& event);
    void Item_OnLButtonUp(EventDataD& event);
    void Image_OnLButtonUp(EventDataD& event) { Item_OnLButtonUp(event); }
    void Purchase_OnLButtonUp(EventDataD& event);
    /// Chooses cell i of the page shown and shows its details.
    void MobileShowUpByShopID(int index);
    void ClearSelect();

private:
    std::string InList(const char* format, int index) const;
    /// The slot model's index of what a cell of the page shown holds, which is also the index of its price; -1 for a
    /// cell past the list.
    int SlotOfCell(int cell) const;
    /// The goods of a cell of the page shown; null for an empty one.
    ItemGUIData* GoodsOfCell(int cell) const;
    void UpdataShopByData();
    /// A null slot empties the cell.
    void ShowCell(int cell, ItemGUIData* slot, uint32_t price);
    void OnPageTurned();
    /// For an empty list: no goods are chosen.
    void ClearDetails();
    /// The coins, the amount and the total, which stand only with goods chosen to buy.
    void ShowPurchaseControls(bool show);
    void SetAmount(int amount);
    void ShowTotal(int amount);
    void Amount_OnStringChange();
    bool TellNothingChosen() const;
    void BuyOne(uint8_t currency);
    void BuyAmount(uint8_t currency);
    void OpenBulkBuy(unsigned priceType);
    void SendBuy(const ItemGUIData& goods, int count, uint8_t currency) const;
    void SetPageButtons(bool shopActive);

    int m_nShopID = 0;
    int m_nShopMode = kNormalPage;
    /// The goods of the normal shop, or the entries that the server holds for the taobao page, forty a page.
    ListPager m_pager{kPageSize};
    /// A cell of the page shown; -1 for none.
    int m_nSelectIndex = -1;
    /// The number of goods of the normal shop, held while the taobao page is shown.
    int m_nShopGoodsCount = 0;
    std::array<uint32_t, kShopGoods + kPageSize> m_Prices{};
    int m_nTaobaoTotal = 0;
    int m_nTaobaoStart = 0;
    int m_nTaobaoCount = 0;
    uint32_t m_nNormalCellImage = 0;
    bool m_bFirstUpdate = true;
};

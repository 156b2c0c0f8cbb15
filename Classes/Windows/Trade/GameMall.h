// The game's mall: goods for ingots, bound ingots, points, gold or bound gold in up to seven category tabs, a page at a
// time, with a chart of up to three featured goods and the player's ingots and points. The goods list of the active
// tab lives in the item store; the script redraws the page when a new list arrives.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"
#include "Network/Protocol/Records/TradeRecords.h"

#include <array>
#include <memory>

class GameMallBulkBuy;

namespace Proto {
struct TradeMallBuy;
}

class GameMall : public GameWnd, public RolePropertyObsever {
public:
    static constexpr int kMaxGoods = 250;
    static constexpr int kChartSize = 3;
    static constexpr int kTabButtons = 7;

    explicit GameMall(const std::string& name);
    ~GameMall() override;

    /// Rebuilds the cells from the item store's list.
    void UpdataItemData();
    void SetSortMallItemInfo(const Proto::MALL_ITEM_INFO* items, int count);
    /// Asks the server, through a confirmation box when `confirm` and the player wants them.
    void BuyItem(const Proto::MALL_ITEM_INFO* goods, int count, bool confirm);
    void BuySortItem(int index, bool bulk, bool confirm);
    void BuyMallItemUseBulkWnd(int index);
    void ResetSortMallSelect() { m_nSelectChart = -1; }
    static unsigned ConvertValueTypeToPriceType(int valueType);
    static void CloseBulkBuyWnd();
    /// The request that the mall and its scripts send.
    static void SendBuy(uint32_t goodsId, uint16_t count);
    /// The request that SendBuy sends, for a question that sends it once the player agrees.
    static Proto::TradeMallBuy BuyRequest(uint32_t goodsId, uint16_t count);
    /// Asks for the description of the goods; for the mall and its scripts alike.
    static void SendDetailReq(uint32_t goodsId);

    void SelectItem(int index);
    void SelectChartItem(int index);
    void OnActivePage(int tab);
    void UpdataItem();
    void UpdataChartItem();
    void ClearDetailData();
    void SetItemDetail(const Proto::MALL_ITEM_DETAIL& detail);
    void SetMallItemInfo() {}

    const ListPager& GetPager() const { return m_pager; }
    /// The goods of the list, or null for an index outside it.
    static const Proto::MALL_ITEM_INFO* GoodsAt(int index);

    // Handlers.
    void Buy_OnLButtonUp();
    void Page_OnLButtonUp(EventDataD& event);
    void Item_OnLButtonUp(EventDataD& event);
    void Item_OnDBLButtonClick(EventDataD& event);
    void SortItem_OnLButtonUp(EventDataD& event);
    void SortItem_OnDBLButtonClick(EventDataD& event);
    void Image_OnLButtonUp(EventDataD& event);
    void Left_OnLButtonUp() { m_pager.TurnPrevious(); }
    void Right_OnLButtonUp() { m_pager.TurnNext(); }
    void Close_OnLButtonUp();
    void AddYuanBao_OnLButtonUp() {}
    void Purchase_OnLButtonUp(EventDataD& event);

    void UpdataRoleProperty() override;
    void DrawPostM(ICanvas* canvas) override;

private:
    std::string Cell(const char* format, int cell) const;
    void ShowBulkBuyWnd(const ItemGUIData* cell, const Proto::MALL_ITEM_INFO* goods);
    /// A dialog whose goods are a copy of its own: a new list may replace the store's meanwhile.
    GameMallBulkBuy* OpenBulkBuy(const Proto::MALL_ITEM_INFO& goods);
    void DrawDelLineM(ICanvas* canvas);
    void ShowPrices(const std::string& listPath, const std::string& nowPath, const Proto::MALL_ITEM_INFO& goods);
    void OnPageTurned();
    /// Every cell of the page unlit.
    void DarkenCells();

    int m_nSelectIndex = -1;
    unsigned m_nItemCount = 0;
    int m_nActiveTab = -1;
    std::unique_ptr<std::array<ItemGUIDataCL, kMaxGoods>> m_ItemCells;
    unsigned m_nChartCount = 0;
    std::unique_ptr<std::array<ItemGUIDataCL, kChartSize>> m_ChartCells;
    std::array<Proto::MALL_ITEM_INFO, kChartSize> m_ChartItems{};
    int m_nSelectChart = -1;
    uint32_t m_nNormalCellImage = 0;
    uint32_t m_nNormalChartImage = 0;
    bool m_bBuilding = true;
    int m_nItemsPerPage = 8;
    int m_nTabCount = 7;
    bool m_bConfirmBuy = true;
    ListPager m_pager{8};
    /// Each open bulk-buy dialog's goods, by the dialog's user data.
    std::map<long, Proto::MALL_ITEM_INFO> m_BulkGoods;
    long m_nNextBulk = 1;
};

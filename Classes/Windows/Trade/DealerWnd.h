// The consignment market of the merchant: sell orders to buy from, buy orders to sell into, and the player's own
// orders, by category or searched by name, eight a page. Buying and selling open the market dialogs; the order
// buttons open the order dialogs. The script builds the children; this class binds them and creates the category
// tree, which no script can make.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/RowMenu.h"
#include "Network/Protocol/Records/TradeRecords.h"

#include <array>

namespace Proto {
struct DelegateBuyListAck;
struct DelegateSellListAck;
}  // namespace Proto
class DealerWndMenu;
class RDWnd2DComboBoxCL;
class RDWnd2DListBoxCL;
class RDWnd2DTreeCtrlCL;

enum Dealer_Page_Type : int { kDealerNone = 0, kDealerSell = 1, kDealerBuy = 2, kDealerMine = 3 };

class DealerWnd : public GameWnd, public RolePropertyObsever {
public:
    static constexpr int kRows = 8;

    explicit DealerWnd(const std::string& name);
    ~DealerWnd() override;

    void Show(Dealer_Page_Type kind, bool show);
    void ShowSellList(bool show);
    void ShowBuyList(bool show);
    void ShowMineList(bool show);
    void InitSellTypeTree();
    void InitBuyTypeTree();
    void UpdateUI(const Proto::DelegateBuyListAck& answer);
    void UpdateUI(const Proto::DelegateSellListAck& answer);
    void UpdateUI(int count, const Proto::DELEGATE_INFO* orders);
    /// Asks again for the page shown.
    void UpdatePage();
    void CancelTrade();
    /// 0 asks to befriend, 1 chats in private with, 2 copies the name of the player of the selected order.
    void OnMenuItemClick(int item);
    void SetItemIcon(int row, Proto::ITEM_INFO& item);
    void ClearUI();

    int GetStart() const { return m_nStart; }
    const std::vector<Proto::DELEGATE_SELL_ITEM>& GetSellOrders() const { return m_SellOrders; }

    // Handlers.
    void GUI_BTN_SELLLIST_OnLButtonUp();
    void GUI_BTN_BUYLIST_OnLButtonUp();
    void GUI_BTN_MINELIST_OnLButtonUp();
    void GUI_BTN_SEARCH_OnLButtonUp();
    void GUI_BTN_SHOWALL_OnLButtonUp();
    void GUI_BTN_PREV_OnLButtonUp();
    void GUI_BTN_NEXT_OnLButtonUp();
    void Tree_OnClick();
    void OnSortTypeChange() { UpdatePage(); }
    void OnSearchStrChange();
    void GUI_BTN_BUY_OnLButtonUp(EventDataD& event);
    void GUI_BTN_SELL_OnLButtonUp(EventDataD& event);
    void GUI_BTN_DSELL_OnLButtonUp();
    void GUI_BTN_DBUY_OnLButtonUp();
    void GUI_BTN_CANCEL_OnLButtonUp();
    void GUI_BTN_CLOSE_OnLButtonUp();
    void OnListRButtonClick();

    void UpDatedataM() override;
    /// A change of the purse while the market is open is mostly its doing, a sale of one's own order among them:
    /// the purse and the page shown are read again.
    void UpdataRoleProperty() override;
    /// The package changed. A fill of one's own buy order changes no purse but brings the item: a page that lists
    /// such an order is read again, for its count.
    void OnPackageChange();

private:
    void ShowOrderPage(bool sell, bool show);
    void BuildTree(bool withEquipment);
    void FoldTreeAt(uint16_t category);
    void RequestPage(uint32_t start, const std::string& search);
    uint8_t SortOrder() const;
    std::string SearchText() const;
    /// Empties the search field; the sort box then offers the time orders, as for a text erased by the player.
    void ClearSearch();
    void ShowPaging(int start, int shown, int total);
    void ShowMoney();
    /// Over the list of the page shown, while it has no order.
    void ShowEmptyNotice(bool empty);
    void CloseDialogs();
    void DropSellCells();

    RDWnd2DTreeCtrlCL* m_pTypeTree = nullptr;
    RDWnd2DListBoxCL* m_pOrderList = nullptr;
    RDWnd2DListBoxCL* m_pMineList = nullptr;
    RDWnd2DComboBoxCL* m_pSortCombo = nullptr;
    uint16_t m_nType = Proto::MarketOrder::kIngotCategory;
    uint16_t m_nSubType = 0;
    int m_nTotal = 0;
    int m_nShownCount = 0;
    int m_nStart = 0;
    std::vector<Proto::DELEGATE_BUY_ITEM> m_BuyOrders;
    std::vector<Proto::DELEGATE_SELL_ITEM> m_SellOrders;
    std::vector<uint64_t> m_MineOrderIDs;
    uint64_t m_nCancelOrder = 0;      // the order that the standing question asks to cancel
    bool m_bMineListsBuying = false;  // the own orders shown hold a buy order
    Dealer_Page_Type m_nPageKind = kDealerNone;
    std::array<ItemGUIDataCL, kRows> m_SellItemCells;
    std::array<ItemGUIDataCL, kRows> m_BuyItemCells;
    std::pair<uint64_t, uint64_t> m_ShownWealth{};  // gold and ingots, as last shown
    RowMenu<DealerWndMenu> m_pPopupMenu;
};

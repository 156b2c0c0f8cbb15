// Sells into one buy order of the market: the player puts a package item of the wanted kind into the cell, by tapping
// it in the bag, which the dialog opens beside itself, or by dropping the pointer's item there. It takes the
// package's items as the item window of its own kind.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Trade/ImageSizedDialog.h"
#include "Network/Protocol/Records/TradeRecords.h"

class MarketSell : public ImageSizedDialog, public ItemWindowBase {
public:
    explicit MarketSell(const std::string& name);
    ~MarketSell() override;

    void UpdateUI(const Proto::DELEGATE_BUY_ITEM& order);
    void GUI_BTN_OK_OnLButtonUp();
    /// Takes the item carried on the pointer.
    void Item_OnLButtonUp();
    /// An item sent from the package.
    void Item_MoveIn(ItemGUIData* item) override;
    /// Taken when the order wants the item; a refusal says so.
    int MoveItemIn(ItemGUIData* item) override;
    int NoUseSiteIndex() override { return 0; }
    std::vector<uint64_t> GetHeldItems() const override;
    int OnActiveM(bool active) override;
    const ItemGUIData& GetCell() const { return m_OrderCell; }

private:
    /// A package item whose name is the order's goes into the cell; another is refused with a box.
    bool TakeItem(const ItemGUIData& item);
    void ShowTotal();

    Proto::DELEGATE_BUY_ITEM m_BuyOrder{};
    ItemGUIDataCL m_OrderCell;
};

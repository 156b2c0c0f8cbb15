// Sells into one buy order of the market: the player drops a package item of the wanted kind onto the cell.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Trade/ImageSizedDialog.h"
#include "Network/Protocol/Records/TradeRecords.h"

class MarketSell : public ImageSizedDialog {
public:
    explicit MarketSell(const std::string& name);

    void UpdateUI(const Proto::DELEGATE_BUY_ITEM& order);
    void GUI_BTN_OK_OnLButtonUp();
    /// Takes the item carried on the pointer.
    void Item_OnLButtonUp();
    const ItemGUIData& GetCell() const { return m_OrderCell; }

private:
    Proto::DELEGATE_BUY_ITEM m_BuyOrder{};
    ItemGUIDataCL m_OrderCell;
};

// Buys lots of one sell order of the market: the item, the price of a lot, how many lots, and the total.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Trade/ImageSizedDialog.h"
#include "Network/Protocol/Records/TradeRecords.h"

class MarketBuy : public ImageSizedDialog {
public:
    explicit MarketBuy(const std::string& name);
    ~MarketBuy() override;

    void UpdateUI(const Proto::DELEGATE_SELL_ITEM& order);
    void GUI_BTN_OK_OnLButtonUp();
    void OnCountChange();

private:
    /// The lots on offer; none with a lot size of 0.
    uint32_t Lots() const;
    void DropTempItem();

    Proto::DELEGATE_SELL_ITEM m_SellOrder{};
    ItemGUIDataCL m_OrderCell;
};

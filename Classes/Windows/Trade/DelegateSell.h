// Posts a sell order on the market: a package item put into the cell, a price of one and the currency. It takes the
// package's items as the item window of kind 13.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Trade/ImageSizedDialog.h"

#include <list>

class DelegateSell : public ImageSizedDialog, public ItemWindowBase {
public:
    explicit DelegateSell(const std::string& name);
    ~DelegateSell() override;

    void ConfirmDelegate();
    void Item_MoveIn(ItemGUIData* item) override;
    int MoveItemIn(ItemGUIData* item) override;
    void GetItemGUID(std::list<uint64_t>& guids) const;
    int NoUseSiteIndex() override { return 0; }
    std::vector<uint64_t> GetHeldItems() const override;
    int OnActiveM(bool active) override;

    void GUI_BTN_OK_OnLButtonUp();
    void GOLD_OnLBtnUp() { ChooseIngots(false); }
    void YB_OnLBtnUp() { ChooseIngots(true); }
    void Item_OnLButtonUp(EventDataD& event);
    void Item_OnRButtonUp();

private:
    void ChooseIngots(bool ingots);

    ItemGUIDataCL m_SellCell;
    bool m_bIngots = false;
};

// Asks the price of one item put onto the stall, and in which of the two currencies. It raises StallPriceOK with its
// choice readable from GetChoice, or StallPriceCancel, and closes.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Trade/GameStall.h"

class StallPrice : public GameWnd {
public:
    static constexpr char kName[] = "StallPrice";

    explicit StallPrice(const std::string& name);

    const StallPriceChoice& GetChoice() const { return m_choice; }

    void OK_OnLButtonUp();
    void Cancle_OnLButtonUp();

private:
    void Check_OnChange(EventDataD& event);

    StallPriceChoice m_choice;
};

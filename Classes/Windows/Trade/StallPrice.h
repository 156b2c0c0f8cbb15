// Asks the price of one item put onto the stall, and in which of the two currencies. It raises StallPriceOK with its
// choice readable from GetChoice and closes; closed in any other way, it raises StallPriceCancel, so that the slot it
// was opened for does not keep an item without a price.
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
    /// Escape, the title's close button and "Cancle" alike give the price up, unless "OK" took it.
    void CloseM() override;

private:
    void Check_OnChange(EventDataD& event);

    StallPriceChoice m_choice;
    bool m_bAnswered = false;
};

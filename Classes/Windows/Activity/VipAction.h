// One privilege of the VIP panel: its icon with a tip, and a button that uses it or offers to buy it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class VipAction final : public GameWnd {
public:
    VipAction(const std::string& name, RDWndBaseCL* parent);
    void CloseM() override;

    void SetActionInfo(uint16_t id, bool active, int remaining, uint32_t price);

private:
    void VipBtn_OnLButtonUp();
    void ActionTipInit(EventDataD& event);

    uint16_t m_id = 0;
    bool m_active = false;
    int m_remaining = -1;
    uint32_t m_price = 0;
};

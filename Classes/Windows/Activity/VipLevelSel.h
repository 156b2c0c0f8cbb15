// The VIP level purchase: seven levels to pick from, and a confirmation of the price.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class VipLevelSel final : public GameWnd {
public:
    static constexpr char kName[] = "VipLevelSel";
    static constexpr int kLevels = 7;

    explicit VipLevelSel(const std::string& name = kName);
    void CloseM() override;

private:
    void Select(int index);
    void Ok_OnLButtonUp();
    void Inform(const std::string& text);

    int m_selected = -1;
};

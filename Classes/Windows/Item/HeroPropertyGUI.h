// The hero's twin of the numbers page: its health, mana, loads and fighting numbers, with bars that show the loads,
// the experience, health and mana.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class HeroPropertyGUI final : public GameWnd, public RolePropertyObsever {
public:
    HeroPropertyGUI(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override {}
    void UpdataHeroProperty() override;

private:
    /// Draws the share of a bar, and names both numbers in its hint; nothing for a maximum of 0.
    void ShowBar(const char* name, int textNumber, int value, int maximum) const;
};

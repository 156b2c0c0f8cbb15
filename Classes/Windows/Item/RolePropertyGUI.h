// The page of the character panel with the player's fighting numbers: health, mana, loads, the attack and defence
// ranges, hit, dodge, luck and experience.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class RolePropertyGUI final : public GameWnd, public RolePropertyObsever {
public:
    RolePropertyGUI(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override;
};

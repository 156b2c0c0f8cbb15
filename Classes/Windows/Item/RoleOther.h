// The page of the character panel with the player's intimacy, glory and PK value.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class RoleOther final : public GameWnd, public RolePropertyObsever {
public:
    RoleOther(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override;
};

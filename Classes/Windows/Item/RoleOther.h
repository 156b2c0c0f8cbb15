// The page of the character panel with the player's intimacy, glory and PK value.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class CPlayerSelf;

class RoleOther final : public GameWnd, public RolePropertyObsever {
public:
    RoleOther(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override;

    /// Asks the server for the custom values of the local player, or of the hero over `sender`, which wraps the
    /// request; null is the local player's connection.
    static void AskForCustomValues(CPlayerSelf* sender = nullptr);
};

// The lock on the main interface: opens the dialog that the account's second password calls for.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class DefendIcon final : public GameWnd {
public:
    static constexpr char kName[] = "DefendIcon";

    DefendIcon(const std::string& name, RDWndBaseCL* parent);

    /// The dialog that a tap opens; empty when none is needed.
    static std::string GetDefendWindowID();

    /// Only its button takes touches.
    bool PtInWindowM(int, int) override { return false; }

private:
    void BtnDefend_OnLButtonUp();
};

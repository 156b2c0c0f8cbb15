// The account's security panel: sets, changes or removes the second password, and unlocks the role.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class DefendPanel final : public GameWnd {
public:
    static constexpr char kName[] = "DefendPanel";

    explicit DefendPanel(const std::string& name = kName);

    /// From the lock state: what each button says, and whether it acts.
    void UpdateButtonStatus();

    // Each opens its dialog, or closes it when it is open.
    static void OnShow_DefendSetpsd();
    static void OnShow_DefendModifypsd();
    static void OnShow_DefendUnlock();
    static void OnShow_DefendRemovepsd();
};

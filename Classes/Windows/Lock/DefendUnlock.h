// Unlocks the role for this stay, given the second password.
#pragma once

#include "Classes/Windows/Lock/DefendDialog.h"

class DefendUnlock final : public DefendDialog {
public:
    static constexpr char kName[] = "DefendUnlock";

    explicit DefendUnlock(const std::string& name = kName);

private:
    void Ok_OnLButtonUp() override;
    /// The answer alone does not unlock: the server's role data does, and may have come first.
    void OnSuccess() override;
};

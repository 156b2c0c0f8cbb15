// Gives the role a second password.
#pragma once

#include "Classes/Windows/Lock/DefendDialog.h"

class DefendSetpsd final : public DefendDialog {
public:
    static constexpr char kName[] = "DefendSetpsd";

    explicit DefendSetpsd(const std::string& name = kName);

private:
    void Ok_OnLButtonUp() override;
    void OnSuccess() override;
};

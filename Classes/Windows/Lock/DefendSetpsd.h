// Gives the role a second password.
#pragma once

#include "Classes/Windows/Lock/DefendDialog.h"

class DefendSetpsd final : public DefendDialog {
public:
    static constexpr char kName[] = "DefendSetpsd";
    static constexpr int kMinLength = 4;  ///< In bytes.
    static constexpr int kMaxLength = 8;

    explicit DefendSetpsd(const std::string& name = kName);

private:
    void Ok_OnLButtonUp() override;
    void OnSuccess() override;
};

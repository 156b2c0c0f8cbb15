// Takes the second password away, given it.
#pragma once

#include "Classes/Windows/Lock/DefendDialog.h"

class DefendRemovepsd final : public DefendDialog {
public:
    static constexpr char kName[] = "DefendRemovepsd";

    explicit DefendRemovepsd(const std::string& name = kName);

private:
    void Ok_OnLButtonUp() override;
    void OnSuccess() override;
};

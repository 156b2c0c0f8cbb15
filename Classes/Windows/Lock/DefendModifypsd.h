// Replaces the second password, given the old one.
#pragma once

#include "Classes/Windows/Lock/DefendDialog.h"

class DefendModifypsd final : public DefendDialog {
public:
    static constexpr char kName[] = "DefendModifypsd";

    explicit DefendModifypsd(const std::string& name = kName);

private:
    void Ok_OnLButtonUp() override;
    void OnSuccess() override;
};

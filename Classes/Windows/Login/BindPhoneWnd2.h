// Binds a phone number to the account that is playing, with its saved password.
#pragma once

#include "Classes/Windows/Login/BindPhoneBase.h"

class BindPhoneWnd2 final : public BindPhoneBase {
public:
    explicit BindPhoneWnd2(const std::string& name);

    /// A refusal is in the default box.
    void ShowMessageBox(const std::string& text) override;
    void ShowPromptMessage(const std::string& text) override;

private:
    void OnBound(const std::string& account, const std::string& password) override;
};

// Binds a phone number to an account on the login screen, and then logs in with it.
#pragma once

#include "Classes/Windows/Login/BindPhoneBase.h"

class BindPhoneWnd final : public BindPhoneBase {
public:
    explicit BindPhoneWnd(const std::string& name);

    /// Not in a box: at the top of the screen.
    void ShowMessageBox(const std::string& text) override;

private:
    void OnBound(const std::string& account, const std::string& password) override;
};

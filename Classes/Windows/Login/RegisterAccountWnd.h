// A new account by name and password, logged in at once.
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"

class RegisterAccountWnd final : public AccountWnd {
public:
    explicit RegisterAccountWnd(const std::string& name);

    void setRenderOrder(int) {}
    void Register_OnLButtonUp();
    /// Back to the login, as the window's Back does.
    void CloseByEscapeM() override { BackToLogin_OnLButtonUp(); }

private:
    void OnReply() override;
    static void OpenPhoneRegistration();

    std::string m_account;
    std::string m_password;
};

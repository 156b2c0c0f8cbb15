// A new account on a phone number, with a password and a code sent by text message; logged in at once.
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"

class RegisterPhoneWnd final : public AccountWnd {
public:
    enum Phase : int { kNone = 0, kRegistrationSent = 1, kCodeRequested = 2, kExistenceChecked = 3 };

    explicit RegisterPhoneWnd(const std::string& name);

    void setRenderOrder(int) {}
    void Login_OnLButtonUp();
    void SendCode_OnLButtonUp(EventDataD& event);

private:
    void OnReply() override;
    static void OpenAccountRegistration();

    int m_phase = kNone;
    std::string m_account;  // stays empty: a code for a new number names no account
    std::string m_password;
    std::string m_phone;
    std::string m_code;
};

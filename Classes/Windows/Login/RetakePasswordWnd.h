// A new password for an account, after a code sent to the phone bound to it; then the login with it.
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"

class RetakePasswordWnd final : public AccountWnd {
public:
    enum Phase : int { kNone = 0, kResetSent = 1, kCodeRequested = 2 };

    explicit RetakePasswordWnd(const std::string& name);

    void Next_OnLButtonUp();
    void SendCode_OnLButtonUp(EventDataD& event);
    void Reset_OnLButtonUp();

private:
    void OnReply() override;

    int m_phase = kNone;
    std::string m_account;
    std::string m_password;
    std::string m_spare;
    std::string m_code;
};

// Logs in with a phone number and a code sent by text message, registering a number that has no account yet. The
// login token that it earns is kept, so that the next phone login needs no code.
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"

class PhoneLoginWnd final : public AccountWnd {
public:
    enum Phase : int { kNone = 0, kCodeRequested = 1, kLoginSent = 2, kTokenRequested = 3, kRegistrationCode = 4 };
    /// What the code field shows while a saved login token stands in for a code.
    static constexpr char kSavedToken[] = "*****";

    explicit PhoneLoginWnd(const std::string& name);

    void Login_OnLButtonUp(EventDataD& event);
    void SendCode_OnLButtonUp(EventDataD& event);
    void Close_OnLButtonUp();
    void InputVerifyCode_OnLButtonUp();

    RDWnd2DBaseCL* GetAutoLoginWnd();
    void SetAutoLoginWndVisible(bool visible);
    void SetPhoneLoginWndVisible(bool visible);

private:
    void OnReply() override;
    void FinishLogin();

    std::string m_phone;
    std::string m_code;
    int m_phase = kNone;
    int m_spare = 0;
};

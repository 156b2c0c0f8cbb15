// Binds a phone number to an account: on the login screen, and then logs in (BindPhoneWnd), or in the game with the
// saved password (BindPhoneWnd2).
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"

/// What the two binding windows share: the code request, the binding and the reading of the reply.
class BindPhoneBase : public AccountWnd {
public:
    enum Phase : int { kNone = 0, kCodeRequested = 1, kBindingSent = 2 };

    void SendCode_OnLButtonUp(EventDataD& event);

protected:
    BindPhoneBase(const std::string& name, const std::string& script);
    /// Fills the account field with the remembered name, which can then not be changed.
    void ShowRememberedName();
    /// Sends the binding when the fields pass; the password comes from the window.
    void SendBinding(const std::string& password);

    int m_phase = kNone;
    std::string m_account;
    std::string m_password;
    std::string m_phone;
    std::string m_code;
};

class BindPhoneWnd final : public BindPhoneBase {
public:
    explicit BindPhoneWnd(const std::string& name);

    void Login_OnLButtonUp();
    /// Not in a box: at the top of the screen.
    void ShowMessageBox(const std::string& text) override;

private:
    void OnReply() override;
};

class BindPhoneWnd2 final : public BindPhoneBase {
public:
    explicit BindPhoneWnd2(const std::string& name);

    void Bind_OnLButtonUp();
    void ShowPromptMessage(const std::string& text) override;

private:
    void OnReply() override;
};

// What the two phone binding windows share: the code request, the binding, its reply and the fields of the
// remembered account.
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"

class RDWnd2DEditCL;

/// What the two binding windows share: the code request, the binding and the reading of the reply. The form on the
/// login screen asks for the password; the one in the game, which has no such field, takes the saved one.
class BindPhoneBase : public AccountWnd {
public:
    enum Phase : int { kNone = 0, kCodeRequested = 1, kBindingSent = 2 };

    void SendCode_OnLButtonUp(EventDataD& event);
    /// Sends the binding when the fields pass.
    void Bind_OnLButtonUp();

protected:
    BindPhoneBase(const std::string& name, const std::string& script);
    /// Fills the account field with the remembered name, which can then not be changed.
    void ShowRememberedName();
    /// The phone is bound to the account; the request is reset already.
    virtual void OnBound(const std::string& account, const std::string& password) = 0;
    void OnReply() final;
    /// The scripts' line at the top of the screen; without it, the account windows' own prompt serves.
    static void ShowAtTop(const std::string& text);
    /// Shows the text and lets it be changed only when it is empty; the hint shows only then. Null is skipped.
    static void FillFixed(RDWnd2DEditCL* edit, RDWnd2DBaseCL* hint, const std::string& text);
    /// Whether the start settings remember a login name, which may be empty.
    static const std::string* RememberedName();

    int m_phase = kNone;
    std::string m_account;
    std::string m_password;
    std::string m_phone;
    std::string m_code;
};

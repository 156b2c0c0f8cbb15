// Asks for the account and its password once a gate has shaken hands. When a platform has vouched for the player
// already, it only shows who is logging in.
#pragma once

#include "Classes/Account/Register.h"
#include "Classes/Connection/IPayListener.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Login/LoginRoad.h"

#include <memory>

class LoginGUI final : public GameWnd, public IPayListener {
public:
    explicit LoginGUI(const std::string& name);

    void LoginIN();
    /// Whether the window sent a platform login by itself.
    bool AutoLogin() const { return m_autoLogin; }
    void LoginSucess();
    /// The account is in the game elsewhere: tries once more, which throws the other session out.
    void SetLoginError(int code);
    /// Fills in the saved account again.
    void ResetAccoutAndPwd();
    /// With a registration address in the server list, each opens its page in the game.
    static void Register();
    static void FindPassword();
    /// Asks the account service whether the account in the name field has a phone, and offers to bind one if not.
    void CheckBindPhone();

    // The checks of a new account. Each tells the player when it refuses; texts are GBK.

    static bool CheckRegisterAccount(std::string_view account);
    static bool CheckRegisterPassword(std::string_view password);
    /// At the top of the screen.
    static void ShowMessageBox(const std::string& text);

    void UpDatedataM() override;
    void CloseM() override;

    bool IsListening() const override { return IsLiveM(); }
    void OnEstablish(SessionHandle session);
    void OnRecv(SessionHandle session, const char* data, int length) override;
    void OnError(SessionHandle session, int code, int status) override;
    void OnTerminate(SessionHandle session) override;

private:
    void SendPlatformLogin();
    void ShowPlatformAccount() const;
    void BuildForm();
    void SetUpField(std::string_view name, bool password);
    void FillInSavedAccount();
    static void BackToServerSelect();
    static void OpenAccountWindow(void (*open)());
    void RegisterFromForm();
    void RestartPlatformLogin();

    void SetLoginWndVisible(bool visible) const;
    void SetAutoLoginWndVisible(bool visible) const;
    /// The auto-login panel, or else the form.
    void ShowPanel(bool panel) const;
    void OfferAutoLogin();
    void UpdateCountdown();

    bool m_autoLogin = false;
    LoginRoad::Countdown m_countdown;
    std::unique_ptr<::Register> m_register;  // only for the game's own accounts
    bool m_bindCheckPending = false;
};

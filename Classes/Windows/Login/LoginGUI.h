// Asks for the account and its password once a gate has shaken hands. When a platform has vouched for the player
// already, it only shows who is logging in.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Login/LoginRoad.h"

class LoginGUI final : public GameWnd {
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

    // The checks of a new account. Each tells the player when it refuses; texts are GBK.

    static bool CheckRegisterAccount(std::string_view account);
    static bool CheckRegisterPassword(std::string_view password);
    /// At the top of the screen.
    static void ShowMessageBox(const std::string& text);

    void UpDatedataM() override;
    void CloseM() override;

private:
    void SendPlatformLogin();
    void ShowPlatformAccount() const;
    void BuildForm();
    void SetUpField(std::string_view name, bool password);
    void FillInSavedAccount();
    static void BackToServerSelect();
    void RestartPlatformLogin();

    void SetLoginWndVisible(bool visible) const;
    void SetAutoLoginWndVisible(bool visible) const;
    /// The auto-login panel, or else the form.
    void ShowPanel(bool panel) const;
    void OfferAutoLogin();
    void UpdateCountdown();

    bool m_autoLogin = false;
    LoginRoad::Countdown m_countdown;
    // TODO(Register): own the account request object, and pass it the events of its connection as an IPayListener.
};

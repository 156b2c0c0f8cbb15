// The title screen, where the player chooses a server and a way to log in.
#pragma once

#include "Classes/Account/Register.h"
#include "Classes/Connection/IPayListener.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Login/LoginRoad.h"

class ServerSelect final : public GameWnd, public IPayListener {
public:
    explicit ServerSelect(const std::string& name);

    /// Starts a login by password, or the channel's login.
    void DoSelectServer(int index);
    static void DoQuite();

    // Logins through a platform (ServerSelect_Platforms.cpp)

    static void QQLogin();
    /// With the saved token, else by signing in.
    void WXLogin();
    /// Through the WeChat SDK, whose sign-in code the account service turns into a token.
    void WXAuthLogin();
    /// With the saved token.
    void PhoneLogin();
    /// Keeps what the account service granted for the login window, and looks for a gate.
    void Login(const std::string& account, const std::string& token, const std::string& platform);

    void UpDatedataM() override;
    void DrawPostM(ICanvas* canvas) override;

    bool IsListening() const override { return IsLiveM(); }
    void OnEstablish(SessionHandle session) { m_register.OnEstablish(session); }
    /// Turns the account service's answer to a phone or WeChat token into a login.
    void OnRecv(SessionHandle session, const char* data, int length) override;
    void OnError(SessionHandle session, int code, int status) override;
    void OnTerminate(SessionHandle session) override { m_register.OnTerminate(session); }

private:
    /// The account service's answer that the window is waiting for.
    enum class Awaited { Nothing, WeChat, Phone };

    void BindLoginButtons();
    void BindLoginButton(std::string_view name, std::function<void()> login);
    void ChooseFirstStep();
    void SetLoginTypeSelectCtrlVisible(bool visible) const;
    static void SwitchArenaMode();
    void AnimateLogo();
    static void ShowMessageBox(const std::string& text);

    RDWnd2DBaseCL* GetAutoLoginWnd();
    void SetCheckAccoutWndVisible(bool visible);
    /// The panel, or else the login buttons.
    void ShowPanel(bool panel);
    void ShowLoginName();
    void ChangeAutoLoginWndContent(const std::string& hint, const std::string& buttonText, bool buttonVisible);
    void OfferPhoneLogin();
    void OnWechatAuth(int code, const std::string& text);
    void OpenPhoneLoginWnd();
    void ChangeAccount();
    void Await(Awaited answer);
    void UpdateAutoLogin();
    void UpdateCountdown(int loginType);
    void UpdateWaits();
    void OnPhoneTokenReply();
    void OnWeChatReply();
    void GiveUpRequest();

    bool m_usePlatformLogin;
    std::optional<uint32_t> m_choiceTick;  // while the server button is hidden

    uint32_t m_logoBaseImage = 0;
    int m_logoFrame = 0;
    uint32_t m_logoTick = 0;

    LoginRoad::Countdown m_countdown;
    std::optional<uint32_t> m_phoneOfferTick;  // while the player may still switch to another number
    Awaited m_awaited = Awaited::Nothing;
    uint32_t m_requestTick = 0;
    uint32_t m_waitLimit = 0;
    ::Register m_register{*this};
};

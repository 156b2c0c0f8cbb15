// What the account windows share: the build from their script, the account request that each owns, the messages,
// the way back to the login screen and the login that follows a registration, recovery or binding.
#pragma once

#include "Classes/Account/Register.h"
#include "Classes/Connection/IPayListener.h"
#include "Classes/Windows/Common/GameWnd.h"

class AccountWnd : public GameWnd, public IPayListener {
public:
    ~AccountWnd() override;

    bool IsListening() const override { return IsLiveM(); }
    void OnEstablish(SessionHandle session) { m_register.OnEstablish(session); }
    void OnRecv(SessionHandle session, const char* data, int length) override;
    void OnError(SessionHandle session, int code, int status) override;
    void OnTerminate(SessionHandle session) override;

    /// To the server selection's login, else to a new connection and the login window.
    static void BackToLogin();
    /// In the confirmation box; UTF-8.
    virtual void ShowMessageBox(const std::string& text);
    /// A line at the top of the screen; UTF-8.
    virtual void ShowPromptMessage(const std::string& text);
    void UpDatedataM() override { GameWnd::UpDatedataM(); }

protected:
    /// Where the window reads its replies: in the receive handler, or once the connection has ended.
    enum class ReplyIn { Recv, Terminate };

    AccountWnd(const std::string& name, const std::string& script, std::string root, ReplyIn replyIn);

    /// A reply has arrived; the window resets the request when done with it.
    virtual void OnReply() = 0;

    /// The window's root child, or a path below it.
    std::string Path(std::string_view child) const { return m_root + "\\" + std::string(child); }
    bool HasRoot() const { return Optional(m_root) != nullptr; }
    /// A descendant by a path, or null; unlike Child, its absence is no fault of the script.
    RDWnd2DBaseCL* Optional(std::string_view path) const { return dynamic_cast<RDWnd2DBaseCL*>(GetChildM(path)); }
    /// Binds the press of each path that exists; the others are skipped.
    template <class Handler>
    void TapEach(std::initializer_list<std::string_view> paths, Handler handler)
    {
        for (std::string_view path : paths) {
            if (Optional(path))
                OnTap(path, handler);
        }
    }
    /// A press on the edit hides its hint.
    void HideHintOnTap(std::string_view edit, std::string_view hint);
    void BackToLogin_OnLButtonUp();
    /// Logs in with the new account; `offer` lets the login window offer its automatic login.
    static void AutoLogin(const std::string& name, const std::string& password, bool offer);
    /// Tells the channel's analytics of a new account.
    void ReportRegistration() const;
    /// The "code" property of the pressed button, which the script's resend countdown reads.
    static void MarkCodeButton(const EventDataD& event, bool sent);
    /// The service refused the code request of the button at `path`: no text is on its way, so its countdown ends.
    void MarkCodeRefused(std::string_view path) const;
    /// The text of an edit that is the pressed control's sibling.
    static std::string SiblingText(const EventDataD& event, std::string_view name);

    Register m_register{*this};

private:
    std::string m_root;
    ReplyIn m_replyIn;
};

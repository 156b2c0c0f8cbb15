// Carries the player from the server list into the world, and back there after a lost connection or a server jump.
// It owns no window; it also keeps the saved account name and password.
#pragma once

#include "Classes/Account/Register.h"
#include "Classes/Connection/IPayListener.h"
#include "Foundation/Core/T_Singleton.h"
#include "GameData/Settings/GameSettingParse.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AutoLoginHandle final : public T_Singleton<AutoLoginHandle>, public IPayListener {
public:
    enum ReloginMode : int {
        kNoRelogin = 0,
        kReloginAccount = 1,  // the login was refused because the account was in the game
        kReloginRole = 2,     // log in and enter the selected role again
    };

    // Servers

    void InitServerList();
    /// The distinct names, in order of first appearance.
    const std::vector<std::string>& GetSeverList() const { return m_serverNames; }
    const std::vector<LoginServerInfo>& GetServerInfoList() const { return m_servers; }
    /// An index out of range stands for the first server. A channel build logs in through its SDK instead.
    void DoServerSelect(int index);
    /// After the channel's SDK reported another account: its login fields, and the login again.
    void SwitchAccount(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4);

    // The account request of a channel's token conversion

    Register& GetRegister() { return m_register; }
    void OnEstablish(SessionHandle session) { m_register.OnEstablish(session); }
    void OnRecv(SessionHandle session, const char* data, int length) override;
    void OnError(SessionHandle session, int code, int status) override;
    void OnTerminate(SessionHandle session) override;

    // Logging in

    /// For a platform login the password is its token. Does nothing while an earlier request is unanswered.
    void Login(const std::string& name, const std::string& password);
    /// With the stored name and password.
    void Login() { Login(m_userName, m_password); }
    /// Only sends, with the account as given. False, with nothing sent, for a token that is too long.
    static bool SendLoginReq3rd(const std::string& account, const std::string& token);
    void SetUserNameAndPwd(const std::string& name, const std::string& password);
    /// A pending login is sent as soon as the random key arrives. A login that the player asks for before the
    /// connection's key is in waits so too; a key that never comes ends the connection with its own message.
    void SetLoginPending(bool pending);
    bool IsLoginPending() const { return m_loginPending; }
    /// Logs in again from the saved digest, without the password. Before the connection's key is in, it waits for the
    /// random-key notice, which calls it again.
    void HandleConnectServer();
    /// Asks for the role list.
    void HandleLogin();
    /// Asks to enter the game; false when that has been asked for already.
    static bool SendEnterGSReq(uint64_t roleGuid);
    /// Asks for a new role with a GBK name; the callers check the name. `fifth` is the role's status.
    static void SendCreateRoleReq(const std::string& name, int job, int gender, int third, int fourth, int fifth);
    /// Enters the game, which ends a server jump.
    void HandleSelelctRole(uint64_t roleGuid);
    void HandleError();

    // Coming back

    /// Connects to the same gate again, if a name and a password are stored.
    void DoReLogin();
    /// Leaves the world, to log in and enter with the same role again. False without a local player.
    bool ReloginAsPlayerSelf();
    void SetDoReLogin(ReloginMode mode) { m_reloginMode = mode; }
    ReloginMode GetDoAutoRelogin() const { return m_reloginMode; }
    void SetSelectRoleGUID(uint64_t guid) { m_selectedRole = guid; }
    uint64_t GetSelectRoleGUID() const { return m_selectedRole; }
    /// Moves to another game server; without a host, through the same gate.
    void DoJumpServer(int handshakeValue, const std::string& host, int port);
    bool DOJumpServerState() const { return m_jumping; }

    // Saved credentials

    void SaveUserName(const std::string& name);
    void SaveUserName() { SaveUserName(m_userName); }
    void SavePassword(const std::string& password);
    void SavePassword() { SavePassword(m_password); }
    /// Empty when none is saved, or the saved one is damaged.
    std::string GetPwd() const;
    static std::string EnCryptPwd(const std::string& password);
    static std::string DeCryptPwd(const std::string& stored);

private:
    /// False for a build of the game's own accounts.
    bool StartChannelLogin();
    void FinishTokenConversion();
    void WaitForRandomKey();
    void GiveUpWaitingForRandomKey();

    bool m_loginPending = false;
    bool m_jumping = false;
    uint64_t m_selectedRole = 0;
    std::string m_userName;  // as typed
    std::string m_password;
    ReloginMode m_reloginMode = kNoRelogin;
    std::vector<std::string> m_serverNames;
    std::vector<LoginServerInfo> m_servers;
    Register m_register{*this};
};

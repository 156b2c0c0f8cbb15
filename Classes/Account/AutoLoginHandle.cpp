/*
 * Picks a server, sends the login and role requests, and reconnects. DoServerSelect hands over to
 * a channel login or starts the gate test itself. Login stores the credentials, waits for the
 * connection's random key where it needs one, and then sends its request. The digest that an
 * own-account login leaves in GameStatus lets HandleConnectServer log in again without the
 * password. DoReLogin and DoJumpServer only rebuild the connection; the login and role requests
 * are separate calls. These steps share their state through GameStatus, so their order matters.
 */
#include "Classes/Account/AutoLoginHandle.h"

#include "Classes/Account/PlatformSDK.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Crypto/ZBase64.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/KeyValueStore.h"
#include "Platform/Engine/Scheduler.h"

#include <thread>

namespace {

constexpr int kTextNoPassword = 73;
constexpr int kTextNoAccountName = 74;
constexpr int kTextConnectionLost = 351;

/// The timer of a login that waits for the connection's random key; its owner is this tag.
constexpr char kKeyWait[] = "random_key_wait";
constexpr float kKeyWaitSeconds = 10.0f;

// Bounds the sum of both lengths in bytes: 200 for the account and 55 for the password still pass,
// 200 and 56 do not.
constexpr size_t kMaxNameAndPasswordLength = 255;
constexpr size_t kMaxTokenLength = 16383;
constexpr uint8_t kEnterFlag = 2;
constexpr auto kJumpPause = std::chrono::milliseconds(300);

constexpr std::string_view kPasswordKey = "password";
/// An enciphered password begins with these; one from before the cipher is plain Base64.
constexpr std::string_view kCipherMark{"\0\0\0\0", 4};

// Without a zero byte find gives npos, and min then keeps the whole size. "ab\0cd" becomes "ab".
std::string UpToFirstZero(std::string text)
{
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

/// The MD5 of the saved digest and the connection's random key, which is also kept as the proof text.
std::string MakeProof()
{
    GameStatus& status = *GameStatus::GetInstance();
    // The digest goes in as raw bytes, not as hex text, with the key behind it.
    const std::string salted =
        std::string(status.m_savedDigest.begin(), status.m_savedDigest.end()) + status.m_randomKey;
    // The kept text has the hash in hex, a comma and the key, while the returned proof is the same
    // hash as raw bytes.
    status.m_proofText = MD5::HexOf(salted, true) + "," + status.m_randomKey;
    std::string proof(MD5::kDigestSize, '\0');
    MD5::MDData(salted.data(), salted.size(), reinterpret_cast<uint8_t*>(proof.data()));
    return proof;
}

// Leaves MD5(account + password) in m_savedDigest, from which MakeProof can answer a later
// connection's key. The account must be spelled as in the request, so Login passes the lower-case
// form to both.
std::string CreatePasswordMD5(const std::string& account, const std::string& password)
{
    const std::string secret = account + password;
    MD5::MDData(secret.data(), secret.size(), GameStatus::GetInstance()->m_savedDigest.data());
    return MakeProof();
}

void SendLoginReq(const std::string& account, const std::string& proof)
{
    auto request = MakeMessage<Proto::LoginReq>();
    request.account = account;
    request.passwordKey.Assign(request.keyLength, proof);
    request.deviceId = PlatformSDK::GetInstance()->GetDeviceUUID();
    CNetMgr::GetInstance()->SendPkg(request);
}

void ShowHint(int textNumber)
{
    MessageBoxCL::Show(Text(textNumber))->SetIsESCClose(true);
}

}  // namespace

// Several entries may share a name: entries A, B, A stay three in m_servers but give the names A,
// B. An index into the names is therefore no index into m_servers.
void AutoLoginHandle::InitServerList()
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    m_servers = ParseServerEntries(settings.GetServerList()->m_ServerInfo);
    m_serverNames.clear();
    for (const LoginServerInfo& server : m_servers) {
        if (std::ranges::find(m_serverNames, server.name) == m_serverNames.end())
            m_serverNames.push_back(server.name);
    }
}

void AutoLoginHandle::DoServerSelect(int index)
{
    // Comes first because both the channel login and the fallback to index 0 need at least one
    // name.
    if (m_serverNames.empty())
        return;
    // The channel's SDK has been asked, so the gate test is left to its answer.
    if (StartChannelLogin())
        return;
    // With three names, -1 and 3 both select the first.
    const std::string& name = m_serverNames[index >= 0 && index < std::ssize(m_serverNames) ? index : 0];
    GameStatus::GetInstance()->m_serverName = name;
    CNetMgr::GetInstance()->TestInitialize(name, CNetMgr::kTestRunning);
}

void AutoLoginHandle::OnRecv(SessionHandle session, const char* data, int length)
{
    m_register.OnRecv(session, data, length);
}

void AutoLoginHandle::OnError(SessionHandle session, int code, int status)
{
    m_register.OnError(session, code, status);
}

void AutoLoginHandle::OnTerminate(SessionHandle session)
{
    m_register.OnTerminate(session);
    // The result is evaluated when the session ends, not when the reply comes in. A session that
    // ends without a reply leaves the register as it is.
    if (!m_register.m_replyReceived)
        return;
    // Reads the register's m_state, so it must run before init.
    FinishTokenConversion();
    m_register.init();
}

void AutoLoginHandle::SetUserNameAndPwd(const std::string& name, const std::string& password)
{
    m_userName = name;
    m_password = password;
}

void AutoLoginHandle::Login(const std::string& name, const std::string& password)
{
    GameStatus& status = *GameStatus::GetInstance();
    // The count goes up once a request is sent, so a second press before the answer does nothing.
    if (status.m_loginRequests > 0)
        return;
    if (name.empty() || password.empty()) {
        // With both fields empty, the hint is about the account name.
        ShowHint(name.empty() ? kTextNoAccountName : kTextNoPassword);
        return;
    }
    // Stored before the wait for the key, so that the argument-free Login can send these same
    // values later.
    SetUserNameAndPwd(name, password);
    // The proof of an own account is salted with this connection's key; a platform token needs none.
    if (status.m_platformTag.empty() && !status.m_randomKeyArrived) {
        // A repeated attempt replaces the stored credentials but does not restart the running
        // timer.
        if (!m_loginPending)
            WaitForRandomKey();
        return;
    }

    // The hash, the request and m_lastLoginName use the lower-case form; m_userName keeps the name
    // as typed.
    const std::string account = StringHelper::StrToLower(name);
    if (!status.m_platformTag.empty()) {
        RDLog("第三方登录");
        // A refused token returns before the count goes up, so it does not block the next attempt.
        // The length check below returns early in the same way.
        if (!SendLoginReq3rd(account, password))
            return;
    } else {
        RDLog("正常登录");
        if (account.size() + password.size() > kMaxNameAndPasswordLength)
            return;
        SendLoginReq(account, CreatePasswordMD5(account, password));
    }
    RDLog("uuid = %s", PlatformSDK::GetInstance()->GetDeviceUUID());
    ++status.m_loginRequests;
    // HandleConnectServer sends this name with a proof from the saved digest, so the two must
    // belong to the same account.
    status.m_lastLoginName = account;
    // The account name can be a phone number: the log, which the debug console serves, has only its length.
    RDLog("登录请求： %s", PlatformServer::Masked(account));
}

bool AutoLoginHandle::SendLoginReq3rd(const std::string& account, const std::string& token)
{
    if (token.size() > kMaxTokenLength)
        return false;
    auto request = MakeMessage<Proto::LoginReq3rd>();
    request.account = account;
    request.token.Assign(request.tokenLength, token);
    request.platformInfo = GameStatus::GetInstance()->m_platformTag;
    request.deviceId = PlatformSDK::GetInstance()->GetDeviceUUID();
    CNetMgr::GetInstance()->SendPkg(request);
    return true;
}

// Clearing the flag also stops the timer. Setting it starts none: only WaitForRandomKey does that.
void AutoLoginHandle::SetLoginPending(bool pending)
{
    m_loginPending = pending;
    if (!pending)
        Engine::Scheduler::Get().Cancel(kKeyWait, kKeyWait);
}

void AutoLoginHandle::WaitForRandomKey()
{
    RDLog("the login waits for the random key");
    m_loginPending = true;
    Engine::Scheduler::Get().After(kKeyWait, kKeyWait, kKeyWaitSeconds,
                                   [] { AutoLoginHandle::GetInstance()->GiveUpWaitingForRandomKey(); });
}

/// The connection is up but says nothing: to the player it is as lost as one that broke.
void AutoLoginHandle::GiveUpWaitingForRandomKey()
{
    // The timer may fire after the key has come or the login has been dropped; the connection must
    // then stay up.
    if (!m_loginPending || GameStatus::GetInstance()->m_randomKeyArrived)
        return;
    RDLog("no random key came");
    m_loginPending = false;
    // Switched off before the disconnect, so that whatever reacts to the drop already finds it
    // off.
    GameStatus::GetInstance()->m_autoReconnect = false;
    CNetMgr::GetInstance()->Disconnect();
    MessageBoxCL::Show(Text(kTextConnectionLost), MessageBoxCL::kKicked);
}

void AutoLoginHandle::HandleConnectServer()
{
    if (!GameStatus::GetInstance()->m_randomKeyArrived)
        return;
    // Hashes the digest of the last own-account login with the new key. It uses neither m_password
    // nor the request count.
    SendLoginReq(GameStatus::GetInstance()->m_lastLoginName, MakeProof());
}

void AutoLoginHandle::HandleLogin()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::GetRoleListReq>());
}

bool AutoLoginHandle::SendEnterGSReq(uint64_t roleGuid)
{
    // Exchange sets the flag and yields its old value in one step, so the first call sends and
    // later ones return false until the flag is lowered elsewhere.
    if (std::exchange(GameStatus::GetInstance()->m_roleEntrySent, true))
        return false;
    auto request = MakeMessage<Proto::EnterGSReqEx>();
    request.roleId = roleGuid;
    request.enterFlag = kEnterFlag;
    CNetMgr::GetInstance()->SendPkg(request);
    return true;
}

void AutoLoginHandle::SendCreateRoleReq(const std::string& name, int job, int gender, int third, int fourth, int fifth)
{
    auto request = MakeMessage<Proto::CreateRoleReq>();
    request.role.roleName = name;
    // The arguments do not follow the field order: fifth goes to param1 and keeps 16 bits, the
    // other numbers keep 8. A third of 300 would arrive as 44.
    request.role.param1 = static_cast<uint16_t>(fifth);
    request.role.job = static_cast<uint8_t>(job);
    request.role.param3 = static_cast<uint8_t>(third);
    request.role.param4 = static_cast<uint8_t>(fourth);
    request.role.gender = static_cast<uint8_t>(gender);
    CNetMgr::GetInstance()->SendPkg(request);
}

void AutoLoginHandle::HandleSelelctRole(uint64_t roleGuid)
{
    // The jump state and the selection are cleared even if the entry had been requested before and
    // nothing is sent now.
    SendEnterGSReq(roleGuid);
    m_jumping = false;
    m_selectedRole = 0;
}

// Drops a running jump or relogin; the stored name and password stay for another attempt.
void AutoLoginHandle::HandleError()
{
    m_jumping = false;
    m_selectedRole = 0;
    m_reloginMode = kNoRelogin;
}

bool AutoLoginHandle::ReloginAsPlayerSelf()
{
    // Read before the game is marked as left; 0 means there is no local player.
    const uint64_t guid = Tools::GetPlayerSelfGUID();
    if (guid == 0)
        return false;
    GameStatus::GetInstance()->m_inGame = false;
    // Mode and role are set before the reconnect, so they are in place when the new connection
    // comes up.
    SetDoReLogin(kReloginRole);
    SetSelectRoleGUID(guid);
    DoReLogin();
    return true;
}

// Sends no login itself. Without stored credentials it returns before the disconnect, and the
// current connection stays.
void AutoLoginHandle::DoReLogin()
{
    if (m_userName.empty() || m_password.empty())
        return;
    CNetMgr& net = *CNetMgr::GetInstance();
    net.Disconnect();
    net.SetNetStatus(CNetMgr::kNetConnected);
    net.ConnectToServer(net.GetHost(), net.GetPort());
}

// Blocks the calling thread for 300 ms unless the clock is frozen. The handshake value goes to
// NetInit in both cases; with an empty host the port argument is ignored and the current host and
// port are used.
void AutoLoginHandle::DoJumpServer(int handshakeValue, const std::string& host, int port)
{
    GameStatus& status = *GameStatus::GetInstance();
    CNetMgr& net = *CNetMgr::GetInstance();
    m_jumping = true;
    status.m_autoReconnect = false;
    net.Disconnect();
    // The old server needs a moment to let go of the role.
    if (!Engine::Clock::IsFrozen())
        std::this_thread::sleep_for(kJumpPause);

    net.SetNetStatus(CNetMgr::kNetConnected);
    if (host.empty())
        net.NetInit(net.GetHost(), net.GetPort(), handshakeValue);
    else
        net.NetInit(host, port, handshakeValue);
    net.ConnectToServer(net.GetHost(), net.GetPort());
    status.m_jumping = true;
}

void AutoLoginHandle::SaveUserName(const std::string& name)
{
    GameStatus::GetInstance()->m_savedLoginName = name;
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    // Without a start setting the name is kept in GameStatus only.
    if (GameStartSetting* start = settings.GetGameStartSetting()) {
        start->m_SaveLoginName = true;
        start->m_LoginName = name;
    }
    settings.SaveGameStartSetting();
}

void AutoLoginHandle::SavePassword(const std::string& password)
{
    Engine::KeyValueStore::Set(kPasswordKey, EnCryptPwd(password));
}

std::string AutoLoginHandle::GetPwd() const
{
    const std::string stored = Engine::KeyValueStore::Get(kPasswordKey);
    const std::string decoded = ZBase64::Decode(stored);
    // The decoded bytes only tell the two formats apart: DeCryptPwd gets the stored text itself,
    // while an old entry is already readable after decoding.
    return decoded.starts_with(kCipherMark) ? DeCryptPwd(stored) : UpToFirstZero(decoded);
}

std::string AutoLoginHandle::EnCryptPwd(const std::string& password)
{
    return CSettingCrypt::EnCrypt(password, KeySettings::GetInstance()->m_savedPasswordKey);
}

std::string AutoLoginHandle::DeCryptPwd(const std::string& stored)
{
    // Must use the same key as EnCryptPwd. The cut at the first zero byte means that a password
    // cannot contain one.
    return UpToFirstZero(CSettingCrypt::DeCrypt(stored, KeySettings::GetInstance()->m_savedPasswordKey));
}

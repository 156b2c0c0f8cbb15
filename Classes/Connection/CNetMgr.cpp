// The game session: connecting, sending, receiving, the watchdog and reconnection.
#include "Classes/Connection/CNetMgr.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CPingTest.h"
#include "Classes/Connection/CProtocolMgr.h"
#include "Classes/Connection/IPayListener.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/PhoneLoginWnd.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Crypto/KeySettings.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/CheckedForm.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Transport/CSelectNetManager.h"
#include "Network/Transport/Handshake.h"
#include "Platform/Engine/Events.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scheduler.h"

#include <bit>
#include <utility>

namespace {

constexpr int kTextConnectionLost = 351;
constexpr int kSecondBufferSize = 0x10000;
constexpr int kDefaultTurns = -1;
constexpr uint8_t kExitToServerSelection = 1;

void ShowConnectionLost()
{
    MessageBoxCL::Show(Text(kTextConnectionLost), MessageBoxCL::kKicked);
}

void CloseWindowsBeforeLogin()
{
    CloseWnd<ServerSelect>();
    CloseWnd<PhoneLoginWnd>();
}

}  // namespace

CNetMgr::CNetMgr() = default;

CNetMgr::~CNetMgr()
{
    // Calls scheduled under this object must not fire once it is gone.
    Engine::Scheduler::Get().CancelAll(this);
    m_pingTest.reset();  // closes its connections through us
}

int CNetMgr::InitNetManager()
{
    // A second call keeps the transport that exists, and with it the connections open on it.
    if (m_transport)
        return 1;
    auto transport = std::make_unique<CSelectNetManager>();
    const int result = transport->Init(this);
    m_transport = std::move(transport);
    return result;
}

// Records the target and opens nothing: ConnectToServer makes the connection, and OnEstablish
// sends the handshake value kept here. Clearing m_reloginSent lets the keep-alives flow again and
// the watchdog count.
int CNetMgr::NetInit(const std::string& host, int port, int handshakeValue)
{
    m_host = host;
    m_port = port;
    m_handshakeValue = handshakeValue;
    m_reloginSent = false;
    GameStatus::GetInstance()->m_quitTick = 0;
    RDLog("初始化链接:%s: %d", m_host, m_port);
    return 1;
}

// Shared by the game session, the gate probes and the payment sockets, which differ in the receive
// limit: 0x20000 bytes (128 KiB) for a probe, 0x100000 (1 MiB) for the others.
SessionHandle CNetMgr::Open(const std::string& host, int port, int receiveLimit)
{
    if (!m_transport)
        return nullptr;
    return m_transport->Connect(host, static_cast<uint16_t>(port), receiveLimit, kSecondBufferSize, &m_parser);
}

int CNetMgr::ConnectToServer(const std::string& host, int port)
{
    // The caller sets kNetConnected beforehand, as ConnectToGate does. That status thus means that
    // a gate has been chosen, not that the link is up; m_linkState follows the link itself.
    if (m_NetStatus != kNetConnected || m_session)
        return 0;
    m_session = Open(host, port, kGameReceiveLimit);
    if (!m_session)
        return 0;
    // A proof salted with an earlier connection's key is refused; the logins wait for this one's.
    GameStatus& status = *GameStatus::GetInstance();
    status.m_randomKey.clear();
    status.m_randomKeyArrived = false;
    return 1;
}

void CNetMgr::CloseConnection(SessionHandle session)
{
    if (m_transport)
        m_transport->DisConnect(session);
}

void CNetMgr::CloseMainSession()
{
    // The member is emptied before the transport hears of the close. An OnTerminate raised from
    // within it then no longer matches m_session, and is not taken for a lost connection that
    // calls for a reconnect.
    CloseConnection(std::exchange(m_session, nullptr));
}

void CNetMgr::ResetLink()
{
    m_NetStatus = NETSTATE_INI;
    m_linkState = LinkState::None;
}

void CNetMgr::Disconnect(SessionHandle session)
{
    GameStatus::GetInstance()->m_loginRequests = 0;
    if (session) {
        RDLog("Disconect Session");
        CloseConnection(session);
        m_reloginSent = false;
        return;
    }

    RDLog("Disconect All");
    if (m_session) {
        // The goodbye has to precede the close, as SendPkg sends nothing once m_session is null.
        SayGoodbye();
        CloseMainSession();
        DiscardProbes(m_backupProbes);
    }
    RDLog("m_NetStatus = NETSTATE_INI = 2");
    ResetLink();
}

void CNetMgr::SayGoodbye()
{
    if (GameStatus::GetInstance()->m_enteredGameServer) {
        SendExitGS(kExitToServerSelection);
        RDLog("发送退出包2");
    } else {
        SendPkg(MakeMessage<Proto::LogoutRpt>());
        RDLog("发送退出包1");
        RDLog("on Disconnect 与服务器断开连接");
    }
}

// Nothing is connected here. In mode 0 RetryConnect only sets up probes; TestRun judges them in
// later passes, and ConnectToGate then opens the session.
void CNetMgr::DoReconnet()
{
    if (GameStatus::GetInstance()->m_quitting)
        return;
    CloseMainSession();
    if (m_reconnectPromptMode == 0)
        RetryConnect();
    else
        ShowConnectionLost();
}

// Keeps m_randomKey of the lost connection in m_reloginKey before ConnectToServer clears it;
// SendPendingRelogin shows that old key to the server.
void CNetMgr::RetryConnect()
{
    RDLog("RetryConnect");
    ResetLink();
    // The new connection will bring a key of its own.
    m_reloginKey = GameStatus::GetInstance()->m_randomKey;
    if (m_gates.empty())
        return;
    DiscardProbes(m_gateProbes);
    m_gateProbes = MakeGateProbes();
    // This status has two readers: NetTestting, which lets TestRun work on the probes, and
    // ConnectToGate, which takes it as the sign that a relogin must follow.
    m_NetStatus = kNetRetesting;
}

int CNetMgr::SendPkg(const Proto::Message& message)
{
    if (!m_session)
        return 0;
    const std::string_view body = CProtocolMgr::GetInstance()->BuildPkg(message);
    // The framed size must stay below the limit: a body that reaches kMaxMessageSize exactly with
    // its header is refused as well.
    if (body.empty() || body.size() + kPacketHeaderSize >= Proto::kMaxMessageSize)
        return 0;
    const std::string packet = FramePacket(body);
    return m_transport->Send(m_session, packet.data(), static_cast<int>(packet.size()));
}

// The wrapper goes out through SendPkg, so the size limit applies to the wrapped whole.
int CNetMgr::SendDummyPkg(const Proto::Message& message)
{
    const Proto::DummyPackage* package = CProtocolMgr::GetInstance()->BuildDummyPkg(message, 0);
    return package ? SendPkg(*package) : 0;
}

int CNetMgr::SendSubmitForm(const Proto::SubmitForm& form)
{
    const GameStatus::CheckBlock& check = GameStatus::GetInstance()->m_formCheck;
    // A block equal to a freshly made one counts as no block, and the form goes out plain.
    if (check == GameStatus::CheckBlock{})
        return SendPkg(form);
    return SendPkg(Proto::MakeCheckedForm(form, check, KeySettings::GetInstance()->m_formCheckKey));
}

int CNetMgr::SendExitGS(uint8_t exitType)
{
    auto request = MakeMessage<Proto::ExitGSReq>();
    request.exitType = exitType;
    return SendPkg(request);
}

int CNetMgr::SendBuffer(SessionHandle session, const void* bytes, int length)
{
    return m_transport ? m_transport->Send(session, bytes, length) : 0;
}

// Through m_inGame this and SendKeepDBAlive exclude each other, so at most one of them sends at a
// time. Both pause while m_reloginSent holds.
void CNetMgr::SendKeepAlive()
{
    if (IsLinked() && !m_reloginSent && GameStatus::GetInstance()->m_inGame)
        SendPkg(MakeMessage<Proto::ClientKeepAlive>());
}

void CNetMgr::SendKeepDBAlive()
{
    if (IsLinked() && !m_reloginSent && !GameStatus::GetInstance()->m_inGame)
        SendPkg(MakeMessage<Proto::HeartBeatReq>());
}

void CNetMgr::NoteLinkAlive()
{
    // A call that comes after the link has dropped must not arm the watchdog.
    if (IsLinked())
        m_lastReceiveTime = SystemUtil::getTime();
}

// The transport runs last, so what its callbacks change is acted on in the next pass. A handshake
// reply read now sets Linked, and SendPendingRelogin sends the relogin one pass later.
void CNetMgr::Run()
{
    RunWatchdog();
    SendPendingRelogin();
    TestRun();
    PayTestRun();
    DLSvrListRun();
    BackupTestRun();
    if (m_transport)
        m_transport->Run(kDefaultTurns);
}

void CNetMgr::RunWatchdog()
{
    const GameStatus& status = *GameStatus::GetInstance();
    const uint32_t now = SystemUtil::getTime();
    // Outside the game, after a relogin or while quitting, the mark moves along with the clock.
    // Silence there never adds up, and the count starts afresh when the game is entered.
    if (!status.m_inGame || m_reloginSent || status.m_quitting)
        m_lastReceiveTime = now;
    // A silence of 8300 ms still passes, 8301 ms does not. The unsigned difference stays right
    // when the 32-bit time wraps: from 4294967000 to 704 it gives 1000 ms.
    if (!m_lastReceiveTime || now - *m_lastReceiveTime <= kSilenceLimitMs)
        return;
    if (status.m_autoReconnect)
        DoReconnet();
    // Disarmed even when auto-reconnect is off, so that one silence is acted on once. In the game,
    // the next message on the linked session arms it again.
    m_lastReceiveTime.reset();
}

// ConnectToGate sets the pending flag when it ends a retest; the request then waits here until the
// handshake of the new connection is done.
void CNetMgr::SendPendingRelogin()
{
    if (!m_reloginPending || !IsLinked())
        return;
    const uint32_t userId = GameStatus::GetInstance()->m_userId;
    RDLog("重连包UserID:%d", userId);
    // With no user id there is nobody to log in again: nothing is sent, and the pending flag is
    // still cleared below, so it is not tried again in each pass.
    if (userId != 0) {
        RDLog("发送重连包:");
        auto request = MakeMessage<Proto::ReLoginReq>();
        request.userId = userId;
        request.key = m_reloginKey;
        SendPkg(request);
        m_reloginSent = true;
    }
    m_reloginPending = false;
    m_lastReceiveTime.reset();
}

// Events go by whose session it is, so that a payment gate that is slow to answer never holds up the game's.
void CNetMgr::OnEstablish(SessionHandle session, SessionHandle)
{
    RDLog("net mgr onEstablish function = %p", session.GetNumber());
    if (TestNetGate* probe = FindGateProbe(session)) {
        probe->OnEstablish();
    } else if (TestNetGate* payProbe = FindProbe(m_payProbes, session)) {
        payProbe->OnPayGateEstablish();
    } else if (m_NetStatus == kNetConnected && session == m_session) {
        RDLog("网络连接OnEstablish:%s : %d", m_host, m_port);
        const std::string handshake = HandshakeRequest{.value = m_handshakeValue}.ToPacket();
        SendBuffer(session, handshake.data(), static_cast<int>(handshake.size()));
        // From here on OnMainPacket reads what arrives as the handshake reply, not as a message.
        m_linkState = LinkState::HandshakeSent;
    } else if (m_NetStatus == kNetConnected && m_pingTest) {
        m_pingTest->OnEstablish(session);
    }
}

// The game session and the gate probes get the body without its packet header, while a payment
// listener gets the bytes as they came. A payment probe is told only that something arrived.
void CNetMgr::OnRecv(SessionHandle session, const char* data, int length)
{
    if (session == m_session)
        OnMainPacket(PacketBody(data, length));
    else if (TestNetGate* probe = FindGateProbe(session))
        probe->OnRecvData(PacketBody(data, length));
    else if (TestNetGate* payProbe = FindProbe(m_payProbes, session))
        payProbe->OnPayRecvData();
    else if (IPayListener* owner = FindPayListener(session))
        owner->OnRecv(session, data, length);
}

// The link state decides how a packet is read: as the handshake reply after HandshakeSent, as a
// message once Linked. In the state None it is dropped.
void CNetMgr::OnMainPacket(std::string_view body)
{
    if (m_linkState == LinkState::Linked) {
        if (!CProtocolMgr::GetInstance()->HandlePkg(body))
            ReportUnhandled(body);
        // Even a message that nobody handles is a sign of life. The flag is read after the
        // handling, so the message that enters the game already counts.
        if (GameStatus::GetInstance()->m_inGame)
            m_lastReceiveTime = SystemUtil::getTime();
    } else if (m_linkState == LinkState::HandshakeSent) {
        // Only a result of 0 links the session. A refusal or a malformed reply is logged and
        // leaves the state at HandshakeSent, so the next packet is again tried as a reply.
        const auto reply = HandshakeReply::FromBody(body);
        if (reply && reply->result == 0)
            OnLinked();
        else if (reply)
            LogWarning("The server refused the connection: its handshake reply holds result %d.", int(reply->result));
        else
            LogWarning("The server's answer to the handshake is no reply of 16 bytes, but %zu bytes.", body.size());
    }
}

void CNetMgr::ReportUnhandled(std::string_view body)
{
    // Reads two bytes, low byte first: 05 01 gives 0x0105, which is 261. The casts to uint8_t keep
    // bytes from 0x80 up from turning negative. A word that the body does not fully hold reads as
    // 0, so a body of three bytes has a module but the id 0.
    const auto word = [&](size_t at) {
        return body.size() < at + 2
                   ? uint16_t{0}
                   : static_cast<uint16_t>(static_cast<uint8_t>(body[at]) | static_cast<uint8_t>(body[at + 1]) << 8);
    };
    const uint16_t module = word(0);
    const uint16_t id = word(2);
    // A warning, not an error: the game plays on without the message, and a server of another version sends many.
    if (m_unhandled.contains({module, id}))
        return;
    if (m_unhandled.size() < kMaxReportedKinds) {
        m_unhandled.emplace(module, id);
        LogWarning("Dropped a message of module %u, id %u, %zu bytes: no module knows it, or it does not decode. The "
                   "server may speak another version of the protocol.",
                   unsigned{module}, unsigned{id}, body.size());
        return;
    }
    // Past the kinds that are named one by one, a line now and then keeps the log and the memory small.
    ++m_unreported;
    // A single set bit means a power of two, so lines come at 1, 2, 4, 8 and so on: 1000 such
    // messages make 10 lines.
    if (std::has_single_bit(m_unreported))
        LogWarning(
            "Dropped %llu more messages of kinds beyond the first %zu that no module knows, without a line each.",
            static_cast<unsigned long long>(m_unreported), kMaxReportedKinds);
}

void CNetMgr::OnLinked()
{
    // Set before the event is raised, so that its handlers find the link up.
    m_linkState = LinkState::Linked;
    Engine::Events::Get().Raise("create_session");

    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    // The order of the cases matters: a server jump goes first, then an automatic relogin, which
    // needs no login window. A reconnect in the middle of the game matches none of them and shows
    // nothing; Run sends its relogin.
    if (login.DOJumpServerState()) {
        login.HandleConnectServer();
    } else if (login.GetDoAutoRelogin() != AutoLoginHandle::kNoRelogin) {
        CloseWindowsBeforeLogin();
    } else if (!GameStatus::GetInstance()->m_inGame && !login.IsLoginPending()) {
        CloseWindowsBeforeLogin();
        ShowWnd<LoginGUI>();
    }
}

// For the game session an error is only logged; its state changes in OnTerminate.
void CNetMgr::OnError(SessionHandle session, SessionHandle, int code, int status)
{
    if (session == m_session)
        RDLog("网络连接OnError:%s:%d", m_host, m_port);
    else if (IPayListener* owner = FindPayListener(session))
        owner->OnError(session, code, status);
}

void CNetMgr::OnTerminate(SessionHandle session)
{
    RDLog("%p OnTerminate : %d", session.GetNumber(), m_NetStatus);
    if (session != m_session) {
        IPayListener* owner = FindPayListener(session);
        // The owner is looked up first, since erasing loses it, and told last, when the map no
        // longer holds the ended session. The entry also goes when its listener has stopped
        // listening.
        m_payListeners.erase(session);
        if (owner)
            owner->OnTerminate(session);
        return;
    }

    if (m_NetStatus == kNetConnected) {
        if (GameStatus::GetInstance()->m_autoReconnect) {
            DoReconnet();
        } else {
            ShowConnectionLost();
            Disconnect();
            // A login that waited for this connection's key is over with it.
            AutoLoginHandle::GetInstance()->SetLoginPending(false);
        }
    }
    // Still needed where DoReconnet returned early because the game is quitting, or where the
    // status was not kNetConnected. It cannot wipe a new session, as RetryConnect starts only
    // probes.
    m_session = nullptr;
}

/*
 * Keeps a table of TCP sockets on one libuv loop and passes their events to a session manager.
 * Connect makes a socket and marks its session as connecting; callbacks during Pump move it to
 * established, deliver packets and finally destroy it. Init must come first for events to be
 * heard, and nothing happens between calls to Pump, since the loop turns only there. Public calls
 * look a session up among the established ones, so a stale handle finds nothing.
 */
#include "Network/Transport/CSelectNetManager.h"

#include "Network/Transport/CSelSocket.h"
#include "Platform/Engine/Log.h"

#include <csignal>
#include <utility>

namespace {

constexpr int kDefaultTurns = 10;

}  // namespace

CSelectNetManager::CSelectNetManager() : m_loop(std::make_unique<uv_loop_t>())
{
    // Writing to a connection that the peer has reset must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Without a loop the object stays usable but inert: Init and Connect fail, and Pump returns at
    // once.
    if (uv_loop_init(m_loop.get()) != 0)
        m_loop.reset();
}

CSelectNetManager::~CSelectNetManager()
{
    if (!m_loop)
        return;
    // Dropping the session manager first keeps the closings below from being reported.
    UnInit();
    for (const auto& [session, socket] : m_sockets)
        socket->Close();
    // Runs until no handle is left, so each socket's closing callback has removed it before the
    // loop itself is closed.
    uv_run(m_loop.get(), UV_RUN_DEFAULT);
    uv_loop_close(m_loop.get());
}

int CSelectNetManager::Init(ISessionManager* sessionManager)
{
    if (!sessionManager || !m_loop)
        return 0;
    // The pointer is borrowed, so the session manager must live until UnInit or the destructor has
    // cleared it.
    m_sessionManager = sessionManager;
    return 1;
}

void CSelectNetManager::Release()
{
    delete this;
}

CSelSocket* CSelectNetManager::OpenSocket(int receiveLimit, int secondSize, IPacketParser& parser)
{
    auto created = std::make_unique<CSelSocket>(*this, receiveLimit, secondSize, parser);
    CSelSocket* socket = created.get();
    // A socket that failed to open is freed here by its unique_ptr; once opened, it belongs to
    // m_sockets until OnSocketTerminate.
    if (!m_loop || !socket->Open(m_loop.get()))
        return nullptr;
    m_sockets.emplace(socket->GetSession(), std::move(created));
    return socket;
}

SessionHandle CSelectNetManager::Connect(const std::string& host, uint16_t port, int receiveLimit, int secondSize,
                                         IPacketParser* parser)
{
    CSelSocket* socket = parser ? OpenSocket(receiveLimit, secondSize, *parser) : nullptr;
    if (!socket)
        return nullptr;
    if (!socket->Connect(host, port)) {
        // The handle is already open, so the socket must close through the loop. Its session is in
        // neither set, which is why OnSocketTerminate then reports nothing.
        socket->Close();
        return nullptr;
    }
    m_connecting.insert(socket->GetSession());
    return socket->GetSession();
}

int CSelectNetManager::Send(SessionHandle session, const void* data, int length)
{
    // The check comes first because at() throws for an unknown session; an established one has its
    // entry in m_sockets until OnSocketTerminate removes both.
    return IsEstablished(session) && m_sockets.at(session)->Send(data, length);
}

void CSelectNetManager::DisConnect(SessionHandle session)
{
    if (!IsEstablished(session) && !m_connecting.contains(session))
        return;
    m_sockets.at(session)->Stop();
    // The session stays established or connecting, so its getters still answer and its end is
    // reported. A repeated call changes nothing, as this is a set.
    m_closing.insert(session);
}

int CSelectNetManager::SetSessionUserData(SessionHandle session, void* data)
{
    if (!IsEstablished(session))
        return 0;
    m_sockets.at(session)->SetUserData(data);
    return 1;
}

void* CSelectNetManager::GetSessionUserData(SessionHandle session)
{
    return IsEstablished(session) ? m_sockets.at(session)->GetUserData() : nullptr;
}

std::string CSelectNetManager::GetPeerIP(SessionHandle session)
{
    return IsEstablished(session) ? m_sockets.at(session)->GetPeer().ip : std::string();
}

int CSelectNetManager::GetPeerPort(SessionHandle session)
{
    // On a little-endian machine port 80 comes out as 20480, for the bytes are not swapped.
    return IsEstablished(session) ? m_sockets.at(session)->GetPeer().port : 0;
}

std::string CSelectNetManager::GetLocalIP(SessionHandle session)
{
    return IsEstablished(session) ? m_sockets.at(session)->GetLocal().ip : std::string();
}

int CSelectNetManager::GetLocalPort(SessionHandle session)
{
    return IsEstablished(session) ? m_sockets.at(session)->GetLocal().port : 0;
}

int CSelectNetManager::Run(int count)
{
    Pump(count < 1 ? kDefaultTurns : count, false);
    return 1;
}

void CSelectNetManager::Pump(int turns, bool wait)
{
    // The loop cannot be entered from one of its own callbacks.
    if (!m_loop || std::exchange(m_pumping, true))
        return;
    for (int turn = 0; turn < turns; ++turn) {
        // Zero means that nothing is active any more, so further turns would be idle.
        if (uv_run(m_loop.get(), wait ? UV_RUN_ONCE : UV_RUN_NOWAIT) == 0)
            break;
    }
    // A disconnect made by a handler during the turns above is closed here too, but its
    // OnTerminate needs a later turn.
    for (const SessionHandle session : m_closing)
        m_sockets.at(session)->Close();
    m_closing.clear();
    m_pumping = false;
}

/// We are inside libuv's C frames here, which an exception must not unwind.
template <class... Args>
void CSelectNetManager::Report(void (ISessionManager::*event)(Args...), std::type_identity_t<Args>... args)
{
    if (!m_sessionManager)
        return;
    try {
        (m_sessionManager->*event)(args...);
    } catch (const std::exception& error) {
        LogError("A network handler threw: %s", error.what());
    } catch (...) {
        LogError("A network handler threw");
    }
}

void CSelectNetManager::OnSocketEstablish(CSelSocket* socket)
{
    const SessionHandle session = socket->GetSession();
    RemoveFromConnectingSocketSet(session);
    // The session counts as established before the report, so the handler can already send or set
    // user data.
    m_established.insert(session);
    Report(&ISessionManager::OnEstablish, session, session);
    // Reading starts only after the handler has returned; if it disconnected, Start does nothing.
    socket->Start();
}

void CSelectNetManager::OnSocketRecv(CSelSocket* socket, const char* data, int length)
{
    Report(&ISessionManager::OnRecv, socket->GetSession(), data, length);
}

void CSelectNetManager::OnSocketError(CSelSocket* socket, int code, int status)
{
    // Closing cancels what is pending; those cancellations are no news.
    if (socket->IsHandleClosing())
        return;
    Report(&ISessionManager::OnError, socket->GetSession(), socket->GetSession(), code, status);
    socket->Close();
}

void CSelectNetManager::OnSocketTerminate(CSelSocket* socket)
{
    // A copy, because the socket is destroyed at the end while the handle is still needed.
    const SessionHandle session = socket->GetSession();
    m_closing.erase(session);
    // Leaving the set before the report makes the session unknown inside OnTerminate: its user
    // data reads as null and a DisConnect is ignored.
    if (m_established.erase(session) > 0 || RemoveFromConnectingSocketSet(session))
        Report(&ISessionManager::OnTerminate, session);
    m_sockets.erase(session);
}

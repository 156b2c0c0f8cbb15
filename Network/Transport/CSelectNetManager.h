// The client's transport: outgoing connections on a libuv loop of its own.
#pragma once

#include "Network/Transport/INetManager.h"

#include <map>
#include <memory>
#include <set>
#include <span>

class CSelSocket;
struct uv_loop_s;

class CSelectNetManager : public INetManager {
public:
    CSelectNetManager();
    /// Closes every connection without reporting it.
    ~CSelectNetManager() override;

    int Init(ISessionManager* sessionManager);
    void UnInit() { m_sessionManager = nullptr; }

    SessionHandle Connect(const std::string& host, uint16_t port, int receiveLimit, int secondSize,
                          IPacketParser* parser) override;
    int Send(SessionHandle session, const void* data, int length) override;
    /// Also cancels a session that is still connecting: it ends with OnTerminate alone.
    void DisConnect(SessionHandle session) override;
    int SetSessionUserData(SessionHandle session, void* data) override;
    void* GetSessionUserData(SessionHandle session) override;
    std::string GetPeerIP(SessionHandle session) override;
    int GetPeerPort(SessionHandle session) override;
    std::string GetLocalIP(SessionHandle session) override;
    int GetLocalPort(SessionHandle session) override;
    int Run(int count) override;
    void Release() override;

    // A client has no use for these.
    int Listen(const std::string&, uint16_t, int, int, IPacketParser*) override { return 0; }
    void CloseNetHandle(SessionHandle) override {}
    int Session2Socket(SessionHandle) override { return -1; }
    int SetNetHandleUserData(SessionHandle, void*) override { return 0; }
    void* GetNetHandleUserData(SessionHandle) override { return nullptr; }
    void SetDelayOpt(SessionHandle, bool) override {}
    int GetFreeSendCacheSize(SessionHandle) override { return 0; }

protected:
    uv_loop_s* GetLoop() const { return m_loop.get(); }
    /// Null when no handle can be had.
    CSelSocket* OpenSocket(int receiveLimit, int secondSize, IPacketParser& parser);
    /// Turns the loop up to `turns` times, each of which may `wait` for an event, then closes what was disconnected.
    void Pump(int turns, bool wait);

private:
    friend class CSelSocket;

    static constexpr size_t kReadBlockSize = 64 * 1024;

    /// Where a socket reads to, as long as it takes to hand on what it read.
    std::span<char> GetReadBlock() { return {m_readBlock.get(), kReadBlockSize}; }
    void OnSocketEstablish(CSelSocket* socket);
    void OnSocketRecv(CSelSocket* socket, const char* data, int length);
    void OnSocketError(CSelSocket* socket, int code, int status);
    /// Destroys the socket.
    void OnSocketTerminate(CSelSocket* socket);
    bool RemoveFromConnectingSocketSet(SessionHandle session) { return m_connecting.erase(session) > 0; }

    bool IsEstablished(SessionHandle session) const { return m_established.contains(session); }
    template <class... Args>
    void Report(void (ISessionManager::*event)(Args...), std::type_identity_t<Args>... args);

    std::unique_ptr<uv_loop_s> m_loop;  // null when the system refused one
    ISessionManager* m_sessionManager = nullptr;
    std::map<SessionHandle, std::unique_ptr<CSelSocket>> m_sockets;
    std::set<SessionHandle> m_established;
    std::set<SessionHandle> m_connecting;
    std::set<SessionHandle> m_closing;  // these stay in one of the other two sets until they terminate
    bool m_pumping = false;
    std::unique_ptr<char[]> m_readBlock = std::make_unique_for_overwrite<char[]>(kReadBlockSize);
};

// One TCP connection of a CSelectNetManager: its libuv handle, its requests and what it has received of a packet.
// Private to the transport; everyone else knows it only as a SessionHandle.
#pragma once

#include "Network/Transport/ISessionManager.h"

#include <cstdint>
#include <string>
#include <uv.h>

class CSelectNetManager;
class IPacketParser;

/// Once opened, a socket may be destroyed only by OnSocketTerminate, which Close brings about.
class CSelSocket {
public:
    struct Endpoint {
        std::string ip;
        uint16_t port = 0;  // network byte order
    };

    CSelSocket(CSelectNetManager& manager, int receiveLimit, int secondSize, IPacketParser& parser);
    CSelSocket(const CSelSocket&) = delete;
    CSelSocket& operator=(const CSelSocket&) = delete;

    bool Open(uv_loop_t* loop);
    /// Starts to resolve and connect; false when it cannot.
    bool Connect(const std::string& host, uint16_t port);
    /// Takes a waiting connection and reports it as established; false when it cannot.
    bool Accept(uv_stream_t* listener);
    /// Begins to read, unless stopped.
    void Start();
    bool Send(const void* data, int length);
    /// From now on nothing is sent or delivered.
    void Stop();
    void Close();
    bool IsHandleClosing() const { return uv_is_closing(reinterpret_cast<const uv_handle_t*>(&m_tcp)); }

    SessionHandle GetSession() const { return m_session; }
    const Endpoint& GetLocal() const { return m_local; }
    const Endpoint& GetPeer() const { return m_peer; }
    int GetSecondSize() const { return m_secondSize; }
    void* GetUserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }

private:
    uv_stream_t* Stream() { return reinterpret_cast<uv_stream_t*>(&m_tcp); }
    bool Configure();
    bool Resolve(const std::string& host, uint16_t port);
    int ConnectTo(const sockaddr* address);
    void OnResolved(int status, const addrinfo* addresses);
    void OnConnected(int status);
    void Recv(const char* data, size_t length);

    const SessionHandle m_session;
    CSelectNetManager& m_manager;
    IPacketParser& m_parser;
    const size_t m_receiveLimit;
    const int m_secondSize;
    void* m_userData = nullptr;

    uv_tcp_t m_tcp{};
    uv_connect_t m_connect{};
    uv_getaddrinfo_t* m_lookup = nullptr;  // frees itself: a lookup under way can outlast the socket
    Endpoint m_local;
    Endpoint m_peer;
    std::string m_received;  // the front of a packet that has not wholly arrived
    bool m_closing = false;
};

/// The address of an IPv4 or IPv6 literal; false for anything else.
bool ParseAddress(const std::string& host, uint16_t port, sockaddr_storage& address);

/// One end of a connection, as `query` (uv_tcp_getsockname or uv_tcp_getpeername) gives it.
CSelSocket::Endpoint QueryEndpoint(const uv_tcp_t& tcp, int (*query)(const uv_tcp_t*, sockaddr*, int*));

// The transport for the other end of the wire: it also accepts connections, and can wait for events.
// For servers and tests; the client does not use it.
#pragma once

#include "Network/Transport/CSelectNetManager.h"

struct uv_tcp_s;
struct uv_timer_s;

/// An accepted connection is a session like any other, first heard of in OnEstablish.
class CListenNetManager final : public CSelectNetManager {
public:
    CListenNetManager();

    /// Listens on one address, given as an IP literal, in place of any earlier one. Port 0 takes any free port.
    int Listen(const std::string& host, uint16_t port, int receiveLimit, int secondSize,
               IPacketParser* parser) override;
    /// Refuses new connections; the accepted ones stay.
    void StopListening() { m_listener.reset(); }
    /// In host byte order; 0 when not listening.
    uint16_t GetListenPort() const;

    /// One turn of the loop, which sleeps until something happens or the time is up.
    void RunWaiting(uint32_t timeoutMs);

private:
    /// A libuv handle must stay in place until the loop has closed it.
    struct CloseHandle {
        void operator()(uv_tcp_s* handle) const;
        void operator()(uv_timer_s* handle) const;
    };

    void AcceptConnection();

    std::unique_ptr<uv_tcp_s, CloseHandle> m_listener;
    std::unique_ptr<uv_timer_s, CloseHandle> m_alarm;
    int m_receiveLimit = 0;
    int m_secondSize = 0;
    IPacketParser* m_parser = nullptr;
};

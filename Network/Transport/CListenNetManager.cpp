/*
 * Accepts connections as sessions and lets a caller sleep on the loop for a limited time. Listen
 * binds a libuv handle and keeps the limits and the parser, which AcceptConnection hands to the
 * socket it opens for a connection. Both the listener and the alarm are released through
 * CloseAndDelete.
 */
#include "Network/Transport/CListenNetManager.h"

#include "Network/Transport/CSelSocket.h"

namespace {

template <class Handle>
Handle* NewHandle(uv_loop_t* loop, int (*init)(uv_loop_t*, Handle*))
{
    // Until init succeeds this is plain memory that unique_ptr may delete; afterwards the loop
    // knows the handle, and it must be closed first.
    auto handle = std::make_unique<Handle>();
    return loop && init(loop, handle.get()) == 0 ? handle.release() : nullptr;
}

template <class Handle>
void CloseAndDelete(Handle* handle)
{
    // uv_close only begins the closing, so the memory has to last until this callback.
    uv_close(reinterpret_cast<uv_handle_t*>(handle),
             [](uv_handle_t* closed) noexcept { delete reinterpret_cast<Handle*>(closed); });
}

}  // namespace

void CListenNetManager::CloseHandle::operator()(uv_tcp_s* handle) const
{
    CloseAndDelete(handle);
}

void CListenNetManager::CloseHandle::operator()(uv_timer_s* handle) const
{
    CloseAndDelete(handle);
}

CListenNetManager::CListenNetManager() : m_alarm(NewHandle(GetLoop(), uv_timer_init)) {}

int CListenNetManager::Listen(const std::string& host, uint16_t port, int receiveLimit, int secondSize,
                              IPacketParser* parser)
{
    sockaddr_storage address;
    if (!parser || !ParseAddress(host, port, address))
        return 0;
    // Closes an earlier listener; a bad address or a null parser has returned before this and left
    // it listening.
    m_listener.reset(NewHandle(GetLoop(), uv_tcp_init));
    if (!m_listener)
        return 0;
    m_listener->data = this;
    m_receiveLimit = receiveLimit;
    m_secondSize = secondSize;
    m_parser = parser;

    const auto onConnection = [](uv_stream_t* listener, int status) noexcept {
        if (status == 0)
            static_cast<CListenNetManager*>(listener->data)->AcceptConnection();
    };
    if (uv_tcp_bind(m_listener.get(), reinterpret_cast<const sockaddr*>(&address), 0) != 0 ||
        uv_listen(reinterpret_cast<uv_stream_t*>(m_listener.get()), SOMAXCONN, onConnection) != 0)
        StopListening();
    return m_listener != nullptr;
}

uint16_t CListenNetManager::GetListenPort() const
{
    return m_listener ? ntohs(QueryEndpoint(*m_listener, uv_tcp_getsockname).port) : 0;
}

void CListenNetManager::AcceptConnection()
{
    CSelSocket* socket = OpenSocket(m_receiveLimit, m_secondSize, *m_parser);
    if (socket && !socket->Accept(reinterpret_cast<uv_stream_t*>(m_listener.get())))
        socket->Close();
}

void CListenNetManager::RunWaiting(uint32_t timeoutMs)
{
    if (!m_alarm)
        return;
    // The alarm repeats, because one that rings before the loop has gone to sleep would not wake it.
    uv_update_time(GetLoop());
    const uv_timer_cb wake = [](uv_timer_t*) noexcept {};
    // The timer counts from the loop's cached time, hence the update above: with a clock 30 ms
    // behind, a 50 ms alarm would ring after 20.
    uv_timer_start(m_alarm.get(), wake, timeoutMs, timeoutMs);
    Pump(1, timeoutMs > 0);
    uv_timer_stop(m_alarm.get());
}

/*
 * Runs one TCP session on a libuv loop and reports its events to the manager. An outgoing socket
 * goes through Connect, with a name lookup if the host is no IP literal, and an accepted one
 * through Accept; both meet in OnConnected. Start then feeds reads to Recv, which cuts them into
 * packets. Callbacks find the socket through the `data` pointers, so it must outlive them: Close
 * ends in OnSocketTerminate, once libuv has let go of the handle.
 */
#include "Network/Transport/CSelSocket.h"

#include "Network/Transport/CSelectNetManager.h"
#include "Network/Transport/IPacketParser.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr unsigned kKeepAliveSeconds = 60;

// The request and the bytes it sends share one heap block, as libuv needs both in place until the
// write is done.
struct PendingWrite {
    uv_write_t request;
    std::string bytes;
};

/// The socket behind one of its libuv handles or requests.
CSelSocket& Owner(const auto* handle)
{
    return *static_cast<CSelSocket*>(handle->data);
}

SessionHandle NextSession()
{
    // Shared by the whole process and raised before use, so the first session is 1.
    static std::atomic<uint64_t> count = 0;
    return SessionHandle(++count);
}

}  // namespace

bool ParseAddress(const std::string& host, uint16_t port, sockaddr_storage& address)
{
    // Takes literals only, IPv4 before IPv6; a host name gives false, which Connect takes as the
    // cue for a lookup.
    return uv_ip4_addr(host.c_str(), port, reinterpret_cast<sockaddr_in*>(&address)) == 0 ||
           uv_ip6_addr(host.c_str(), port, reinterpret_cast<sockaddr_in6*>(&address)) == 0;
}

CSelSocket::Endpoint QueryEndpoint(const uv_tcp_t& tcp, int (*query)(const uv_tcp_t*, sockaddr*, int*))
{
    union {
        sockaddr any;
        sockaddr_in v4;
        sockaddr_in6 v6;
    } address;
    int length = sizeof address;
    if (query(&tcp, &address.any, &length) != 0)
        return {};
    char ip[INET6_ADDRSTRLEN] = {};
    // The length that the query wrote back tells the two families apart. The port stays in network
    // byte order.
    if (length == sizeof address.v4) {
        uv_ip4_name(&address.v4, ip, sizeof ip);
        return {ip, address.v4.sin_port};
    }
    uv_ip6_name(&address.v6, ip, sizeof ip);
    return {ip, address.v6.sin6_port};
}

// A negative limit becomes 0, under which a packet that does not arrive whole in one read breaks
// the limit.
CSelSocket::CSelSocket(CSelectNetManager& manager, int receiveLimit, int secondSize, IPacketParser& parser)
    : m_session(NextSession()), m_manager(manager), m_parser(parser), m_receiveLimit(std::max(receiveLimit, 0)),
      m_secondSize(secondSize)
{}

bool CSelSocket::Open(uv_loop_t* loop)
{
    m_tcp.data = m_connect.data = this;
    return uv_tcp_init(loop, &m_tcp) == 0;
}

bool CSelSocket::Configure()
{
    // Without Nagle's delay small packets leave at once; keep-alive probes begin after the
    // connection has been idle for the given time.
    return uv_tcp_nodelay(&m_tcp, true) == 0 && uv_tcp_keepalive(&m_tcp, true, kKeepAliveSeconds) == 0;
}

bool CSelSocket::Connect(const std::string& host, uint16_t port)
{
    if (!Configure())
        return false;
    // Keeps the host as the caller wrote it, and the port in network order like the endpoints from
    // QueryEndpoint.
    m_peer = {host, htons(port)};
    sockaddr_storage address;
    if (ParseAddress(host, port, address))
        return ConnectTo(reinterpret_cast<const sockaddr*>(&address)) == 0;
    return Resolve(host, port);
}

bool CSelSocket::Resolve(const std::string& host, uint16_t port)
{
    const auto onResolved = [](uv_getaddrinfo_t* request, int status, addrinfo* addresses) noexcept {
        const std::unique_ptr<uv_getaddrinfo_t> lookup(request);
        // Close clears `data`, because the lookup can end after the socket is gone; the request
        // and the addresses are freed either way.
        if (lookup->data)
            Owner(request).OnResolved(status, addresses);
        uv_freeaddrinfo(addresses);
    };
    auto lookup = std::make_unique<uv_getaddrinfo_t>();
    lookup->data = this;
    if (uv_getaddrinfo(m_tcp.loop, lookup.get(), onResolved, host.c_str(), std::to_string(port).c_str(), nullptr) != 0)
        return false;
    // From here the callback owns the request; m_lookup only lets Close reach it.
    m_lookup = lookup.release();
    return true;
}

void CSelSocket::OnResolved(int status, const addrinfo* addresses)
{
    m_lookup = nullptr;
    if (m_closing)
        return;
    // Only the first address found is tried. A connect that fails at once is reported like a
    // failed lookup, since Connect has long returned true.
    if (status == 0)
        status = ConnectTo(addresses->ai_addr);
    if (status != 0)
        m_manager.OnSocketError(this, kNetConnectFailed, status);
}

int CSelSocket::ConnectTo(const sockaddr* address)
{
    return uv_tcp_connect(&m_connect, &m_tcp, address,
                          [](uv_connect_t* request, int status) noexcept { Owner(request).OnConnected(status); });
}

void CSelSocket::OnConnected(int status)
{
    // Closing the handle also ends a pending connect, with an error that nobody needs to hear of.
    if (m_closing)
        return;
    if (status != 0) {
        m_manager.OnSocketError(this, kNetConnectFailed, status);
        return;
    }
    m_local = QueryEndpoint(m_tcp, uv_tcp_getsockname);
    m_manager.OnSocketEstablish(this);
}

bool CSelSocket::Accept(uv_stream_t* listener)
{
    if (uv_accept(listener, Stream()) != 0 || !Configure())
        return false;
    m_peer = QueryEndpoint(m_tcp, uv_tcp_getpeername);
    // An accepted socket is already connected, so it joins the path of an outgoing one here, after
    // its peer is known.
    OnConnected(0);
    return true;
}

void CSelSocket::Start()
{
    // libuv reads into the block and hands it back at once, one socket at a time, so the manager's one block serves
    // all.
    const auto lendBlock = [](uv_handle_t* handle, size_t, uv_buf_t* buffer) noexcept {
        const std::span<char> block = Owner(handle).m_manager.GetReadBlock();
        *buffer = uv_buf_init(block.data(), static_cast<unsigned>(block.size()));
    };
    const auto onRead = [](uv_stream_t* stream, ssize_t count, const uv_buf_t* buffer) noexcept {
        CSelSocket& socket = Owner(stream);
        // A negative count covers the peer's orderly end of the stream as well as errors.
        if (count < 0)
            socket.m_manager.OnSocketError(&socket, kNetReadWriteFailed, 0);
        else
            socket.Recv(buffer->base, count);
    };
    if (!m_closing && uv_read_start(Stream(), lendBlock, onRead) != 0)
        m_manager.OnSocketError(this, kNetReadWriteFailed, 0);
}

void CSelSocket::Recv(const char* data, size_t length)
{
    // The packets are cut where they were read, unless the front of one was left from an earlier read.
    std::string_view waiting(data, length);
    const bool joined = !m_received.empty();
    if (joined) {
        m_received.append(data, length);
        waiting = m_received;
    }
    // A handler that disconnects hears nothing of the packets behind its own.
    while (!m_closing) {
        // Say a read brings 14 bytes, a packet of 10 and 4 bytes of the next: the first pass
        // delivers 10, the second gets 0 and leaves 4 waiting.
        const int packetLength = m_parser.ParsePacket(waiting.data(), static_cast<int>(waiting.size()));
        if (packetLength < 0)
            m_manager.OnSocketError(this, kNetMalformedStream, 0);
        else if (packetLength == 0 && waiting.size() > m_receiveLimit)
            m_manager.OnSocketError(this, kNetReceiveLimit, 0);
        if (packetLength <= 0)
            break;
        m_manager.OnSocketRecv(this, waiting.data(), packetLength);
        waiting.remove_prefix(packetLength);
    }
    // Here `waiting` is a view into m_received, so the used front is erased instead of assigning
    // the string from itself: of 14 bytes with 4 waiting, 10 go.
    if (joined)
        m_received.erase(0, m_received.size() - waiting.size());
    else
        m_received.assign(waiting);
}

// True means that the bytes were taken or queued, not that they arrived; a later failure comes
// through OnSocketError.
bool CSelSocket::Send(const void* data, int length)
{
    if (m_closing || length < 0)
        return false;
    // What the socket takes at once needs no copy; libuv refuses this while earlier bytes wait, so the order holds.
    uv_buf_t direct = uv_buf_init(const_cast<char*>(static_cast<const char*>(data)), static_cast<unsigned>(length));
    // Of 1000 bytes the socket may take 600, and the 400 left are copied and queued below. An
    // error here is not final: uv_write tries again.
    if (const int written = length > 0 ? uv_try_write(Stream(), &direct, 1) : 0; written > 0) {
        data = static_cast<const char*>(data) + written;
        length -= written;
        if (length == 0)
            return true;
    }
    const auto onWritten = [](uv_write_t* request, int status) noexcept {
        const std::unique_ptr<PendingWrite> write(static_cast<PendingWrite*>(request->data));
        // The socket still exists here even when closing cancels the write, as libuv finishes
        // queued writes before it calls the close callback.
        CSelSocket& socket = Owner(request->handle);
        if (status != 0)
            socket.m_manager.OnSocketError(&socket, kNetReadWriteFailed, status);
    };
    auto write = std::make_unique<PendingWrite>();
    write->bytes.assign(static_cast<const char*>(data), length);
    write->request.data = write.get();
    const uv_buf_t buffer = uv_buf_init(write->bytes.data(), length);
    if (uv_write(&write->request, Stream(), &buffer, 1, onWritten) != 0)
        return false;
    write.release();  // to onWritten
    return true;
}

void CSelSocket::Stop()
{
    // Ends reading and sending but leaves the handle open; Close must still follow to release it.
    m_closing = true;
    uv_read_stop(Stream());
}

void CSelSocket::Close()
{
    // Asks the handle and not m_closing, which Stop may have set already; a second uv_close on one
    // handle is not allowed.
    if (IsHandleClosing())
        return;
    m_closing = true;
    if (m_lookup) {
        // uv_cancel fails once the lookup is running, so the cleared pointer is what keeps its
        // callback off this socket.
        m_lookup->data = nullptr;
        uv_cancel(reinterpret_cast<uv_req_t*>(m_lookup));
    }
    uv_close(reinterpret_cast<uv_handle_t*>(&m_tcp), [](uv_handle_t* handle) noexcept {
        CSelSocket& socket = Owner(handle);
        socket.m_manager.OnSocketTerminate(&socket);
    });
}

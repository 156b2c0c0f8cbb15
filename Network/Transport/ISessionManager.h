// How the transport reports what happens to its connections.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

/// Names one connection, or none. No two connections ever share one, so a handle that has outlived its connection
/// matches nothing and closes nothing.
class SessionHandle {
public:
    SessionHandle(std::nullptr_t = nullptr) {}
    explicit SessionHandle(uint64_t number) : m_number(number) {}

    explicit operator bool() const { return m_number != 0; }
    auto operator<=>(const SessionHandle&) const = default;
    /// For the log.
    uint64_t GetNumber() const { return m_number; }

private:
    uint64_t m_number = 0;
};

/// The codes of OnError.
enum NetError : int {
    kNetMalformedStream = -1,
    kNetReceiveLimit = -2,
    kNetReadWriteFailed = -4,  // also when the peer hangs up
    kNetConnectFailed = -5,
};

/// Every call comes from inside INetManager::Run, and may connect, send and disconnect.
class ISessionManager {
public:
    /// `netHandle` is the session again, here and in OnError.
    virtual void OnEstablish(SessionHandle session, SessionHandle netHandle) = 0;
    /// The last word about every session, whether or not it was ever established.
    virtual void OnTerminate(SessionHandle session) = 0;
    /// At most once for a session, which then closes. `status` is libuv's, or 0.
    virtual void OnError(SessionHandle session, SessionHandle netHandle, int code, int status) = 0;
    /// One whole packet, its length field included; the bytes last only for the call.
    virtual void OnRecv(SessionHandle session, const char* data, int length) = 0;

    virtual ~ISessionManager() = default;
};

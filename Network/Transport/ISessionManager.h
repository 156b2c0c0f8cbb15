// How the transport reports what happens to its connections.
#pragma once

class CSelSocket;

/// Names one connection until its OnTerminate. Keep and compare it; never dereference it.
using SessionHandle = CSelSocket*;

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

// The owner of a payment or registration connection; see CNetMgr::CreatePaySocket.
#pragma once

#include "Network/Transport/ISessionManager.h"

/// An owner learns that its connection works from the server's first packet.
class IPayListener {
public:
    /// Closes the connections that the owner still has.
    virtual ~IPayListener();

    /// A window says false once it is closed; its events are then dropped.
    virtual bool IsListening() const { return true; }
    /// A whole packet, with its length field.
    virtual void OnRecv(SessionHandle session, const char* data, int length) = 0;
    virtual void OnError(SessionHandle session, int code, int status) = 0;
    virtual void OnTerminate(SessionHandle session) = 0;
};

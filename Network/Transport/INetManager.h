// TCP connections that deliver whole packets, pumped from the main loop.
#pragma once

#include "Network/Transport/ISessionManager.h"

#include <cstdint>
#include <string>

class IPacketParser;

/// An int result is 1 for success and 0 for failure unless it says otherwise. "Unknown" sessions are those that are
/// not established.
class INetManager {
public:
    /// Gives the session at once; OnEstablish or OnError follows. Null, and no report, when it cannot even start.
    /// `receiveLimit` bounds the bytes that may wait without forming a packet. The parser must outlive the session.
    virtual SessionHandle Connect(const std::string& host, uint16_t port, int receiveLimit, int secondSize,
                                  IPacketParser* parser) = 0;
    virtual int Listen(const std::string& host, uint16_t port, int receiveLimit, int secondSize,
                       IPacketParser* parser) = 0;
    /// Queues a copy of the bytes.
    virtual int Send(SessionHandle session, const void* data, int length) = 0;
    /// Nothing more is sent or delivered. The next Run closes the connection, and the one after reports OnTerminate.
    virtual void DisConnect(SessionHandle session) = 0;
    virtual void CloseNetHandle(SessionHandle netHandle) = 0;
    virtual int Session2Socket(SessionHandle session) = 0;
    virtual int SetSessionUserData(SessionHandle session, void* data) = 0;
    virtual void* GetSessionUserData(SessionHandle session) = 0;
    virtual int SetNetHandleUserData(SessionHandle netHandle, void* data) = 0;
    virtual void* GetNetHandleUserData(SessionHandle netHandle) = 0;
    /// The host as it was given to Connect. Addresses are empty for an unknown session.
    virtual std::string GetPeerIP(SessionHandle session) = 0;
    /// Ports are in network byte order, and 0 for an unknown session.
    virtual int GetPeerPort(SessionHandle session) = 0;
    virtual std::string GetLocalIP(SessionHandle session) = 0;
    virtual int GetLocalPort(SessionHandle session) = 0;
    /// Does what can be done without waiting, in up to `count` turns of the loop (10 when below 1).
    virtual int Run(int count) = 0;
    /// Destroys a manager that was made with new. Not to be called from inside Run.
    virtual void Release() = 0;
    virtual void SetDelayOpt(SessionHandle session, bool delay) = 0;
    virtual int GetFreeSendCacheSize(SessionHandle session) = 0;

    virtual ~INetManager() = default;
};

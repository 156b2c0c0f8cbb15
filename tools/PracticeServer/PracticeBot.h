// A second player that speaks only the protocol: it logs in, enters the world, sends what it is told to, and keeps
// what it receives. A scenario makes one with TestClient::AddBot.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Transport/CPacketParser.h"
#include "Network/Transport/CSelectNetManager.h"

#include <array>
#include <functional>
#include <vector>

namespace Practice {
struct Account;
}

class PracticeBot final : private ISessionManager {
public:
    /// The account must outlive the bot.
    PracticeBot(uint16_t port, const Practice::Account& account, uint64_t roleGuid);

    void Pump();
    bool IsInWorld() const { return m_inWorld; }
    uint64_t Guid() const { return m_roleGuid; }
    /// A script form goes with the check value of the check data that the bot holds, as the client sends it.
    void Send(const Proto::Message& message);

    /// By the message's name, such as "MoveAck".
    int CountReceived(std::string_view name) const;
    /// Null when none came; valid until the next call.
    template <class T>
    const T* LastReceived()
    {
        return static_cast<const T*>(LastReceived(Proto::IdOf<T>::kHeader));
    }
    /// Passes `visit` every message received since the last call, oldest first.
    void ReadNew(const std::function<void(const Proto::Message&)>& visit);

private:
    struct Received {
        Proto::Message header;
        std::string body;
    };

    void OnEstablish(SessionHandle session, SessionHandle netHandle) override;
    void OnTerminate(SessionHandle) override { m_inWorld = false; }
    void OnError(SessionHandle, SessionHandle, int, int) override {}
    void OnRecv(SessionHandle session, const char* data, int length) override;

    void Answer(const Proto::Message* message);
    /// As the client keeps it: talk pages void it first, and the later ones and form answers bring new data.
    void KeepCheckData(const Proto::Message* message);
    void SendPacket(const std::string& packet);
    const Proto::Message* LastReceived(const Proto::Message& header);

    const Practice::Account& m_account;
    uint64_t m_roleGuid;
    CPacketParser m_parser;
    CSelectNetManager m_transport;
    SessionHandle m_session;
    bool m_greeted = false;
    bool m_inWorld = false;
    std::array<uint8_t, 32> m_checkData{};
    std::vector<Received> m_received;
    size_t m_readCount = 0;
    Proto::RecordMemory m_decodeArea;
    Proto::RecordMemory m_inspectArea;
};

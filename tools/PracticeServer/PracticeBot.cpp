/*
 * Plays a client through callbacks: the transport, run by Pump, reports the connection and each
 * packet, and OnRecv decodes, stores and answers them. The login is a chain in which each server
 * message triggers the next request: random key, login, entry into the world. Nothing moves
 * between pumps, so a scenario has to keep pumping until IsInWorld turns true. Stored messages
 * stay for the bot's whole life, and the query methods decode them again on demand.
 */
#include "tools/PracticeServer/PracticeBot.h"

#include "Foundation/Crypto/KeySettings.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/CheckedForm.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Transport/Handshake.h"
#include "tools/PracticeServer/Accounts.h"

#include <ranges>
#include <utility>

namespace {

constexpr int kReceiveLimit = 0x100000;
constexpr int kTurnsPerPump = 2;

}  // namespace

PracticeBot::PracticeBot(uint16_t port, const Practice::Account& account, uint64_t roleGuid)
    : m_account(account), m_roleGuid(roleGuid)
{
    m_transport.Init(this);
    m_session = m_transport.Connect("127.0.0.1", port, kReceiveLimit, 0, &m_parser);
}

void PracticeBot::Pump()
{
    m_transport.Run(kTurnsPerPump);
}

void PracticeBot::Send(const Proto::Message& message)
{
    // All-zero check data counts as none held, and the form then goes out unchanged, like any
    // other message.
    const auto* form = Proto::MessageCast<Proto::SubmitForm>(&message);
    if (form && m_checkData != decltype(m_checkData){}) {
        const auto checked = Proto::MakeCheckedForm(*form, m_checkData, KeySettings::GetInstance()->m_formCheckKey);
        return SendPacket(FramePacket(Proto::EncodeMessage(*checked)));
    }
    SendPacket(FramePacket(Proto::EncodeMessage(message)));
}

void PracticeBot::SendPacket(const std::string& packet)
{
    m_transport.Send(m_session, packet.data(), static_cast<int>(packet.size()));
}

void PracticeBot::OnEstablish(SessionHandle, SessionHandle)
{
    // This has to be the first packet: PracticeServer::Greet disconnects a link whose first body
    // is not a handshake of its protocol version.
    SendPacket(HandshakeRequest().ToPacket());
}

void PracticeBot::OnRecv(SessionHandle, const char* data, int length)
{
    // The first packet is the server's handshake answer, not a catalogue message, so it only sets
    // the flag and is dropped.
    if (!std::exchange(m_greeted, true))
        return;
    const std::string_view body = PacketBody(data, length);
    if (const Proto::Message* message = Proto::DecodeMessage(body, m_decodeArea)) {
        // The header alone serves for counting and searching; the body is copied because the
        // packet's bytes and m_decodeArea serve later packets too.
        m_received.push_back({*message, std::string(body)});
        KeepCheckData(message);
        Answer(message);
    }
}

void PracticeBot::Answer(const Proto::Message* message)
{
    if (const auto* key = Proto::MessageCast<Proto::RandKeyNtf>(message)) {
        auto login = MakeMessage<Proto::LoginReq>();
        login.account = m_account.name;
        login.passwordKey.Assign(login.keyLength, m_account.Proof(key->key.Chars(key->keyLength)));
        Send(login);
    } else if (const auto* loggedIn = Proto::MessageCast<Proto::LoginAck>(message); loggedIn && loggedIn->result == 0) {
        auto entry = MakeMessage<Proto::EnterGSReqEx>();
        entry.roleId = m_roleGuid;
        Send(entry);
    } else if (const auto* entered = Proto::MessageCast<Proto::EnterGSAck>(message)) {
        // A refused entry leaves this false, and OnTerminate clears it when the connection ends.
        m_inWorld = entered->result == 0;
    }
}

void PracticeBot::KeepCheckData(const Proto::Message* message)
{
    if (Proto::MessageCast<Proto::NpcTalkAck>(message) || Proto::MessageCast<Proto::NpcTalkAckEx>(message) ||
        Proto::MessageCast<Proto::EnterGSAck>(message))
        m_checkData = {};
    else if (const auto* page = Proto::MessageCast<Proto::NpcTalkAck3>(message))
        m_checkData = page->checkBytes;
    else if (const auto* pageEx = Proto::MessageCast<Proto::NpcTalkAckEx3>(message))
        m_checkData = pageEx->checkBytes;
    else if (const auto* answer = Proto::MessageCast<Proto::SubmitFormAck2>(message))
        m_checkData = answer->checkData;
}

int PracticeBot::CountReceived(std::string_view name) const
{
    // A name that matches no received message, even a misspelt one, gives 0 and no error.
    const auto isNamed = [&](const Received& received) { return Proto::FindMessage(received.header)->name == name; };
    return static_cast<int>(std::ranges::count_if(m_received, isNamed));
}

const Proto::Message* PracticeBot::LastReceived(const Proto::Message& header)
{
    // Searches from the newest back. Decoding into m_inspectArea keeps the result apart from
    // packets that arrive later, but ReadNew uses the same area.
    for (const Received& received : m_received | std::views::reverse) {
        if (received.header.moduleId == header.moduleId && received.header.msgId == header.msgId)
            return Proto::DecodeMessage(received.body, m_inspectArea);
    }
    return nullptr;
}

void PracticeBot::ReadNew(const std::function<void(const Proto::Message&)>& visit)
{
    // With 5 messages stored and m_readCount at 3, this visits indexes 3 and 4 and stops at 5. The
    // count rises only after a visit returns, so a message whose visit throws comes again next
    // time.
    for (; m_readCount < m_received.size(); ++m_readCount)
        visit(*Proto::DecodeMessage(m_received[m_readCount].body, m_inspectArea));
}

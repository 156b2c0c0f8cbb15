#include "tools/PracticeServer/PracticeServer.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/Log.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/World.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <ranges>
#include <utility>

using Practice::Account;

namespace {

constexpr int kReceiveLimit = 0x100000;

/// Sets a flag for as long as it lives, and gives it back its value, however the scope ends.
class FlagSet {
public:
    explicit FlagSet(bool& flag) : m_flag(flag), m_was(std::exchange(flag, true)) {}
    ~FlagSet() { m_flag = m_was; }
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

std::string MakeRandomKey()
{
    std::random_device source;
    return Format("%08x%08x%08x%08x", source(), source(), source(), source());
}

bool HasHeader(std::string_view body, const Proto::Message& header)
{
    return body.starts_with({reinterpret_cast<const char*>(&header), sizeof header});
}

/// Holds what is sent back while it lives, so that a change leaves only after one write of all of it; gives the flag
/// back its value on every way out.
class HoldingSends {
public:
    explicit HoldingSends(bool& holding) : m_holding(holding), m_was(std::exchange(holding, true)) {}
    ~HoldingSends() { m_holding = m_was; }
    HoldingSends(const HoldingSends&) = delete;
    HoldingSends& operator=(const HoldingSends&) = delete;

    /// Whether an outer change held them already.
    bool WasHolding() const { return m_was; }

private:
    bool& m_holding;
    const bool m_was;
};

}  // namespace

PracticeServer::PracticeServer(Practice::Options options)
    : m_options(std::move(options)), m_store(std::make_unique<Practice::Store::Database>(m_options.world)),
      m_web(std::make_unique<Practice::WebServer>())
{
    m_transport.Init(this);
    m_accounts.Load(*m_store);
    Practice::AddAllRules(*this);
    {
        // What the features read back is as the file holds it.
        const Practice::Accounts::Loading loading(m_accounts);
        for (const auto& rules : m_rules)
            rules->OnLoad();
    }
    KeepWorld();
    m_store->CheckpointAndBegin();
    AddCommand("pump_figures", [this](Arguments) {
        const Practice::Store::Database& store = *m_store;
        return Format("longest_pump_ms %.3f syncs_on_pump %d longest_sync_on_pump_ms %.3f put_off %d",
                      static_cast<double>(TakeLongestPump()) / 1000, store.CountServerSyncs(),
                      static_cast<double>(m_store->TakeLongestServerSync()) / 1000, store.CountPutOff());
    });
}

PracticeServer::~PracticeServer()
{
    // What a command changed after the last pump; a lost world has said why it keeps nothing.
    try {
        if (!m_worldLost)
            KeepWorld();
    } catch (const Practice::Store::StoreError& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const std::exception& error) {
        // A fault of the server's own, such as a change that the audit found no mark for: said, where a destructor
        // cannot throw it on.
        LogError("%s", error.what());
    }
    // Later rules stand on earlier ones.
    while (!m_rules.empty())
        m_rules.pop_back();
}

bool PracticeServer::Start(uint16_t port, uint16_t webPort, uint16_t payPort)
{
    m_web->SetContentDir(m_options.resourceDir);
    if (!m_web->Start(webPort))
        return false;
    if (!m_transport.Listen("127.0.0.1", port != 0 ? port : m_port, kReceiveLimit, 0, &m_parser))
        return false;
    m_port = m_transport.GetListenPort();
    // The payment gate listens beside it: on the next port, or where it listened before.
    auto& payGate = GetRules<Practice::PayGateRules>();
    if (payPort == 0)
        payPort = m_payPort != 0 ? m_payPort : port != 0 ? static_cast<uint16_t>(port + 1) : 0;
    if (!payGate.Listen(payPort))
        return false;
    m_payPort = payGate.GetPort();
    m_web->SetAgentKey(payGate.GetAgentKey());
    return true;
}

void PracticeServer::Stop()
{
    m_transport.StopListening();
    GetRules<Practice::PayGateRules>().StopListening();
    DropLinks();
}

void PracticeServer::Pump(uint32_t waitMs)
{
    m_arrived = 0;
    auto start = std::chrono::steady_clock::now();
    {
        // What arrives while the pump waits is answered with the rest: one write for all of it.
        const HoldingSends holding(m_pumping);
        if (waitMs > 0) {
            m_transport.RunWaiting(waitMs);
            start = std::chrono::steady_clock::now();
        }
        m_transport.Run(0);
        const uint32_t now = SystemUtil::getTime();
        for (const auto& rules : m_rules)
            rules->OnTick(now);
    }
    Flush();
    if (!m_worldLost) {
        // After the answers have left: whoever waits for the next one would wait for this too.
        try {
            m_store->CheckpointIfDue(m_arrived == 0);
        } catch (const Practice::Store::StoreError& error) {
            // The log still holds all of it, and the next pump tries again.
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    m_longestPump = std::max<int64_t>(m_longestPump, took);
}

int64_t PracticeServer::TakeLongestPump()
{
    return std::exchange(m_longestPump, 0);
}

bool PracticeServer::KeepWorld(bool mayPutOff)
{
    // Each feature puts what its marks say changed; the players in the world are named too, whose avatars, reached
    // from the maps, mark their own kept parts.
    m_accounts.Keep(GetPlayers());
    for (const auto& rules : m_rules)
        rules->OnKeep();
    // The tables hold what was put until it is written, so the marks go whether or not the write succeeds.
    m_accounts.Kept();
    if (!m_store->WriteBack(mayPutOff))
        return false;
    if (m_options.auditKeep)
        AuditKeep();
    return true;
}

void PracticeServer::MarkWhole(Role& role)
{
    role.MarkWhole();
    Practice::World::PlayerOf(role).MarkKept();
    role.State<Practice::Hero>().MarkKept();
}

void PracticeServer::AuditKeep()
{
    // What was just written is put again whole, as if every mark had been taken, and compared.
    m_accounts.MarkAccounts();
    // A snapshot: the keep below adds none, since every role that it puts was put already.
    for (Role* role : std::vector<Role*>(m_accounts.KeptSinceStart()))
        MarkWhole(*role);
    m_store->MarkKepts();
    m_accounts.Keep(GetPlayers());
    for (const auto& rules : m_rules)
        rules->OnKeep();
    m_accounts.Kept();
    m_store->Audit();
}

void PracticeServer::OnEstablish(SessionHandle session, SessionHandle)
{
    Link& link = m_links[session];
    link.session = session;
    m_linksByNumber.Put(session.GetNumber(), &link);
}

void PracticeServer::OnTerminate(SessionHandle session)
{
    if (const Link* link = FindLink(session); link && link->account) {
        Account& account = *link->account;
        Attach(account, nullptr);
        if (account.playing) {
            for (const auto& rules : m_rules)
                rules->OnLinkLost(*account.playing);
        }
    }
    // What waited to leave on it goes with it.
    m_links.erase(session);
    m_linksByNumber.Erase(session.GetNumber());
}

void PracticeServer::OnRecv(SessionHandle session, const char* data, int length)
{
    Link* link = FindLink(session);
    if (!link || link->silenced)
        return;
    const std::string_view body = PacketBody(data, length);
    if (!link->greeted) {
        // A handshake tells nothing of the world: it leaves even while the world's file cannot be written, or is lost,
        // so that a player who connects again meanwhile is told why the answers wait.
        const FlagSet aside(m_aside);
        Greet(*link, body);
        return;
    }

    const Proto::Message* message = Proto::DecodeMessage(body, m_decodeArea);
    if (!message)
        return;
    ++m_arrived;
    const bool login = Proto::MessageCast<Proto::LoginReq>(message) || Proto::MessageCast<Proto::LoginReq3rd>(message);
    if (login && !m_worldLost) {
        // A login changes nothing that is written: a file gone meanwhile is looked for here.
        try {
            m_store->CheckFile();
        } catch (const Practice::Store::KeepError& error) {
            if (error.IsLost())
                Unkept(error);
        }
    }
    if (m_worldLost)
        return TurnAway(*link, *message);
    if (m_options.keepReceived)
        m_received.emplace_back(body);
    if (const Handler* handler = FindHandler(*message))
        (*handler)(*link, *message);
}

PracticeServer::Handler& PracticeServer::HandlerOf(const Proto::Message& header)
{
    if (header.moduleId >= m_handlers.size())
        m_handlers.resize(header.moduleId + 1);
    std::vector<Handler>& module = m_handlers[header.moduleId];
    if (header.msgId >= module.size())
        module.resize(header.msgId + 1);
    return module[header.msgId];
}

const PracticeServer::Handler* PracticeServer::FindHandler(const Proto::Message& header) const
{
    if (header.moduleId >= m_handlers.size() || header.msgId >= m_handlers[header.moduleId].size())
        return nullptr;
    const Handler& handler = m_handlers[header.moduleId][header.msgId];
    return handler ? &handler : nullptr;
}

void PracticeServer::Greet(Link& link, std::string_view body)
{
    const auto request = HandshakeRequest::FromBody(body);
    if (!request || request->version != HandshakeRequest::kProtocolVersion) {
        m_transport.DisConnect(link.session);
        return;
    }
    SendBytes(link, m_options.gate.ToPacket(), SystemUtil::getTime());
    if (m_options.gate.result != 0)
        return;

    link.greeted = true;
    link.handshakeValue = request->value;
    link.randomKey = MakeRandomKey();
    auto notice = MakeMessage<Proto::RandKeyNtf>();
    notice.key.Assign(notice.keyLength, link.randomKey);
    Send(link, notice);
}

void PracticeServer::TurnAway(Link& link, const Proto::Message& message)
{
    // Every player online has been told why. One who logs in now is told at the login, one who leaves the world that
    // the stay is over, which sends the client back to log in, where the server says it is closed; both are let go.
    const FlagSet aside(m_aside);
    if (Proto::MessageCast<Proto::LoginReq>(&message) || Proto::MessageCast<Proto::LoginReq3rd>(&message)) {
        auto answer = MakeMessage<Proto::LoginAck>();
        answer.result = Proto::LoginAck::kRefusedWithText;
        answer.errMsg = "The server is closed: it cannot keep the world any more.";
        Send(link, answer);
        link.hangingUp = true;
    } else if (Proto::MessageCast<Proto::ExitGSReq>(&message)) {
        // Nothing of the leave can be kept, so the role stays as the file last held it.
        auto answer = MakeMessage<Proto::ExitGSAck>();
        answer.exitType = Proto::ExitGSAck::kStayEnded;
        Send(link, answer);
        link.hangingUp = true;
    }
}

void PracticeServer::Send(Link& link, const Proto::Message& message)
{
    SendBytes(link, Encode(message), SystemUtil::getTime());
}

void PracticeServer::Send(const Role& role, const Proto::Message& message)
{
    Link* link = FindLink(role.account.link);
    if (link && role.account.playing == &role)
        Send(*link, message);
}

void PracticeServer::SendAside(Link& link, const Proto::Message& message)
{
    const FlagSet aside(m_aside);
    Send(link, message);
}

void PracticeServer::SendAside(const Role& role, const Proto::Message& message)
{
    const FlagSet aside(m_aside);
    Send(role, message);
}

void PracticeServer::Send(std::span<const Role* const> roles, const Proto::Message& message, const Role* except)
{
    SendShared(
        [&](const auto& add) {
            for (const Role* role : roles) {
                if (role == except || role->account.playing != role)
                    continue;
                if (Link* link = FindLink(role->account.link))
                    add(*link);
            }
        },
        [&] { return Encode(message); });
}

std::string_view PracticeServer::Encode(const Proto::Message& message)
{
    ++m_encoded;
    // Written where it is framed; a message that cannot be encoded leaves as a packet without a body, as it always has.
    char* packet = m_packetArea.Get();
    const int length =
        Proto::EncodeMessage(message, packet + kPacketHeaderSize, static_cast<int>(Proto::kMaxMessageSize));
    return FramePacketInPlace(packet, static_cast<size_t>(std::max(length, 0)));
}

template <class EachLink, class Bytes>
void PracticeServer::SendShared(const EachLink& eachLink, const Bytes& bytes)
{
    std::string_view shared;
    bool made = false;
    bool wasHolding = false;
    const uint32_t now = SystemUtil::getTime();
    {
        // Nothing leaves, and nothing is kept or encoded, until every connection has its copy: a keep outside a pump
        // could send, and so encode, in the middle of them.
        const HoldingSends holding(m_pumping);
        wasHolding = holding.WasHolding();
        eachLink([&](Link& link) {
            if (link.silenced)
                return;
            if (!made) {
                shared = bytes();
                made = true;
            }
            link.outbox.Add(shared, now, m_aside);
        });
    }
    if (made && !wasHolding && !m_aside)
        Flush();
}

void PracticeServer::SendBytes(Link& link, std::string_view bytes, uint32_t now)
{
    if (link.silenced)
        return;
    // Kept answers leave first, those that wait for the file after them.
    link.outbox.Add(bytes, now, m_aside);
    if (!m_aside && !m_pumping)
        Flush();
}

void PracticeServer::Flush()
{
    // Nothing leaves that the world's file does not hold yet, whether its write failed or was put off; what waits for
    // a file that is lost never will.
    m_allKept = Keep();
    if (m_allKept) {
        for (auto& [session, link] : m_links)
            link.outbox.KeepAll();
    } else if (m_worldLost) {
        for (auto& [session, link] : m_links)
            link.outbox.DropWaiting();
    } else {
        CloseOverfullLinks();
    }
    const uint32_t now = SystemUtil::getTime();
    if (m_options.byteIntervalMs != 0)
        Trickle(now);
    else
        Release(now);
    for (auto& [session, link] : m_links) {
        if (link.hangingUp && !link.outbox.HasKept()) {
            link.hangingUp = false;
            m_transport.DisConnect(session);
        }
    }
}

bool PracticeServer::Keep()
{
    if (m_worldLost)
        return false;
    try {
        // A pump, or a command, does not wait for the disk: what it cannot write now, the next pump writes, and its
        // answers wait.
        if (!KeepWorld(true))
            return false;
    } catch (const Practice::Store::KeepError& error) {
        Unkept(error);
        return false;
    }
    if (!m_unkeptReason.empty()) {
        m_unkeptReason.clear();
        std::fprintf(stderr, "The world %s is kept again.\n", m_store->GetPath().c_str());
        TellPlayers("The server keeps your changes again.");
    }
    return true;
}

size_t PracticeServer::CountUnkeptMessages() const
{
    size_t count = 0;
    for (const auto& [session, link] : m_links)
        count += link.outbox.CountWaiting();
    return count;
}

void PracticeServer::Unkept(const Practice::Store::KeepError& error)
{
    const bool news = error.GetReason() != m_unkeptReason;
    m_unkeptReason = error.GetReason();
    m_worldLost = error.IsLost();
    if (m_worldLost) {
        std::fprintf(stderr, "%s The server takes no more changes: stop it.\n", error.what());
        TellPlayers("The server cannot keep your changes any more: " + m_unkeptReason +
                    ". It takes no more of them; nothing that you do now is kept.");
    } else if (news) {
        std::fprintf(stderr, "%s The server holds its answers, and tries again.\n", error.what());
        TellPlayers("The server cannot keep your changes: " + m_unkeptReason +
                    ". It holds its answers until it can, and tries again.");
    }
}

void PracticeServer::CloseOverfullLinks()
{
    // What a connection holds is dropped with it: none of it is kept, so none of it may leave. Its role waits for a
    // login again, as after any lost connection, and what it changed is kept once the file can be written.
    for (auto& [session, link] : m_links) {
        const size_t held = link.outbox.CountWaitingBytes();
        if (link.silenced || held <= m_options.mostHeldBytes)
            continue;
        const std::string who = link.account ? "Account " + link.account->name + "'s connection" : "A connection";
        std::fprintf(stderr,
                     "%s holds %zu bytes of answers that wait for the world's file, more than %zu: it is closed.\n",
                     who.c_str(), held, m_options.mostHeldBytes);
        link.outbox.DropWaiting();
        link.silenced = true;
        m_transport.DisConnect(session);
    }
}

void PracticeServer::TellPlayers(std::string_view line)
{
    const FlagSet aside(m_aside);
    for (Role* role : GetPlayers())
        GetRules<Practice::ChatRules>().TellSystemLine(Practice::World::PlayerOf(*role), line);
}

void PracticeServer::Release(uint32_t now)
{
    // One write to each connection: the bytes of all its messages due, in order.
    for (auto& [session, link] : m_links) {
        const std::string_view due = link.outbox.Due(now, m_options.replyDelayMs);
        if (due.empty())
            continue;
        m_transport.Send(session, due.data(), static_cast<int>(due.size()));
        link.outbox.Sent(due.size());
    }
}

void PracticeServer::Trickle(uint32_t now)
{
    // Of each link, some bytes of its first message, in order.
    const uint32_t interval = m_options.byteIntervalMs;
    for (auto& [session, link] : m_links) {
        if (link.silenced) {
            link.outbox.Clear();
            continue;
        }
        const std::string_view rest = link.outbox.FirstDue(now, m_options.replyDelayMs);
        if (rest.empty())
            continue;
        // A link that was idle starts with one byte, not with all that it could have sent meanwhile.
        if (now - link.lastByteTime > 2 * interval)
            link.lastByteTime = now - interval;
        const size_t due = std::min<size_t>((now - link.lastByteTime) / interval, rest.size());
        if (due == 0)
            continue;
        link.lastByteTime += static_cast<uint32_t>(due) * interval;
        m_transport.Send(session, rest.data(), static_cast<int>(due));
        link.outbox.Sent(due);
    }
}

Practice::Link* PracticeServer::FindLink(SessionHandle session)
{
    return m_linksByNumber.Find(session.GetNumber());
}

void PracticeServer::Attach(Account& account, Link* link)
{
    if (Link* former = FindLink(account.link))
        former->account = nullptr;
    if (!link) {
        account.link = nullptr;
        account.linkLostTime = SystemUtil::getTime();
        return;
    }
    if (link->account)
        Attach(*link->account, nullptr);
    link->account = &account;
    account.link = link->session;
    account.lastKey = link->randomKey;
}

std::vector<Practice::Role*> PracticeServer::GetPlayers()
{
    std::vector<Role*> players;
    players.reserve(m_playing.size());
    for (const auto& [userId, role] : m_playing)
        players.push_back(role);
    return players;
}

void PracticeServer::EnterWorld(Role& role)
{
    // Put whole once, with what its features hold of it without having been told, such as a starter quick bar: from
    // now on its marks say what changes.
    MarkWhole(role);
    role.account.playing = &role;
    m_playing[role.account.userId] = &role;
    role.account.SetLastPlayed(role.Guid());
    for (const auto& rules : m_rules)
        rules->OnEnter(role);
}

void PracticeServer::ResumeWorld(Account& account)
{
    if (!account.playing)
        return;
    for (const auto& rules : m_rules)
        rules->OnResume(*account.playing);
}

void PracticeServer::LeaveWorld(Account& account)
{
    if (!account.playing)
        return;
    for (const auto& rules : m_rules | std::views::reverse)
        rules->OnLeave(*account.playing);
    // What it did in the world, to the last step, is kept once more.
    MarkWhole(*account.playing);
    account.playing = nullptr;
    m_playing.erase(account.userId);
}

void PracticeServer::AddCommand(const std::string& name, Command command)
{
    m_commands[name] = std::move(command);
}

std::string PracticeServer::RunCommand(const std::string& name, Arguments arguments)
{
    // Every word names or tells something in the content's GBK, and a zero byte would end it early.
    for (size_t i = 0; i <= arguments.size(); ++i) {
        const std::string& word = i == 0 ? name : arguments[i - 1];
        const std::string which = "The command's word " + std::to_string(i + 1);
        if (word.find('\0') != std::string::npos)
            throw std::runtime_error(which + " holds a zero byte.");
        if (!StringHelper::isUTF8(word) ||
            StringHelper::convertGBKToUTF8(StringHelper::convertUTF8ToGBK(word), true) != word)
            throw std::runtime_error(which + " is not UTF-8 text of characters that GBK has.");
    }
    const auto found = m_commands.find(name);
    if (found == m_commands.end())
        throw std::runtime_error("The practice server has no command " + name);
    if (m_worldLost)
        throw std::runtime_error("The server takes no more changes, since it cannot keep them: " + m_unkeptReason);
    // One change, as a pump's: what it tells waits for one write of all that it did.
    std::string answer;
    bool inPump = false;
    {
        const HoldingSends holding(m_pumping);
        inPump = holding.WasHolding();
        answer = found->second(arguments);
    }
    if (!inPump)
        Flush();
    return answer;
}

void PracticeServer::PrintLine(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

auto PracticeServer::EachGreeted()
{
    return [this](const auto& add) {
        for (auto& [session, link] : m_links) {
            if (link.greeted)
                add(link);
        }
    };
}

std::vector<Practice::Link*> PracticeServer::GetLinks()
{
    std::vector<Link*> links;
    for (auto& [session, link] : m_links) {
        if (link.greeted)
            links.push_back(&link);
    }
    return links;
}

void PracticeServer::SendToAll(const Proto::Message& message)
{
    SendShared(EachGreeted(), [&] { return Encode(message); });
}

void PracticeServer::SendBytesToAll(std::string_view bytes)
{
    SendShared(EachGreeted(), [&] { return bytes; });
}

void PracticeServer::DropLinks()
{
    for (const auto& [session, link] : m_links)
        m_transport.DisConnect(session);
    m_transport.Run(1);  // closes them now, even if nobody pumps again
}

void PracticeServer::SilenceLinks()
{
    for (auto& [session, link] : m_links)
        link.silenced = true;
}

int PracticeServer::CountReceived(const Proto::Message& header) const
{
    return static_cast<int>(
        std::ranges::count_if(m_received, [&](const std::string& body) { return HasHeader(body, header); }));
}

const Proto::Message* PracticeServer::LastReceived(const Proto::Message& header)
{
    for (const std::string& body : m_received | std::views::reverse) {
        if (HasHeader(body, header))
            return Proto::DecodeMessage(body, m_inspectArea);
    }
    return nullptr;
}

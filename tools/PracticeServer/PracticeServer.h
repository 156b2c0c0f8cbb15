// A small game server on loopback for trying and testing the client: the real protocol, its world kept in a file.
// This is its core, which knows connections and who is in the world; what messages mean is up to its Rules.
// Every pump ends in one transaction that keeps what it changed, and only then do its answers leave: while the file
// cannot be written they wait, and the players online are told why.
#pragma once

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Message.h"
#include "Network/Transport/CListenNetManager.h"
#include "Network/Transport/CPacketParser.h"
#include "Network/Transport/Handshake.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/NumberIndex.h"
#include "tools/PracticeServer/Outbox.h"
#include "tools/PracticeServer/Rules.h"
#include "tools/PracticeServer/Store/Database.h"
#include "tools/PracticeServer/Web/WebServer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Practice {

/// One connection.
struct Link {
    SessionHandle session = nullptr;
    bool greeted = false;  // the handshake is over
    bool silenced = false;
    bool hangingUp = false;  // closes once what it was told has left
    int32_t handshakeValue = 0;
    std::string randomKey;
    Account* account = nullptr;  // once logged in
    uint32_t lastByteTime = 0;   // of a trickling link
    Outbox outbox;
};

struct Options {
    std::string resourceDir;  // the built content, with a trailing slash, for rules that read files
    uint32_t replyDelayMs = 0;
    /// Not 0: what is sent leaves one byte every so many milliseconds, as on a bad mobile link.
    uint32_t byteIntervalMs = 0;
    HandshakeReply gate;  // what every handshake is answered with
    bool keepReceived = true;
    uint32_t seed = 1;         // of the world's dice; read once, at construction
    bool printCodes = false;   // the payment gate prints the codes of its text messages
    bool timedNotices = true;  // the world's notices on their schedule; "notices on" and "notices off" switch them
    /// The world's file, read once, at construction; by default a world that ends with the server.
    std::string world = std::string(Store::Database::kInMemory);
    /// Of the answers held on one connection while the world's file cannot be written: past it, the connection is
    /// closed and they go unsent, so that a long outage or a flood meanwhile does not grow the server without end.
    size_t mostHeldBytes = 32 * 1024 * 1024;
    /// After each keep, everything is put again whole and compared with what was written: a difference is a change
    /// that no mark said, and std::logic_error names its table and row. For the tests; it costs a whole keep.
    bool auditKeep = false;
};

}  // namespace Practice

class PracticeServer final : private ISessionManager {
public:
    using Link = Practice::Link;
    using Role = Practice::Role;
    using Arguments = std::span<const std::string>;
    /// Gives its answer as text, and throws std::runtime_error when it cannot be done.
    using Command = std::function<std::string(Arguments)>;

    /// A word of a command that must be a whole number of T; a command fails on any other.
    template <std::integral T = int>
    static T NumberOf(std::string_view word)
    {
        const std::optional<T> value = StringHelper::ParseNumber<T>(word);
        if (!value)
            throw std::runtime_error(std::string(word) + " is not a number, or is out of range");
        return *value;
    }

    /// Throws Practice::Store::StoreError when the world's file cannot be used.
    explicit PracticeServer(Practice::Options options = {});
    ~PracticeServer() override;

    /// Port 0 takes any free one or, after Stop, the same again. The web services start on the first Start, on
    /// `webPort` (0 for any free one), and run until the server is destroyed. The payment gate listens on `payPort`, or
    /// without one beside the game's port.
    bool Start(uint16_t port = 0, uint16_t webPort = 0, uint16_t payPort = 0);
    /// Drops every connection and refuses new ones. Accounts and the world stay.
    void Stop();
    uint16_t GetPort() const { return m_port; }
    /// The payment gate's, which Start opens too.
    uint16_t GetPayPort() const { return m_payPort; }
    /// Handles what has arrived, ticks the rules and sends what is due; waits up to `waitMs` for something to arrive.
    void Pump(uint32_t waitMs = 0);

    /// The longest that a pump has taken since the last call, in microseconds, without its wait for something to
    /// arrive: what a player's answer may wait beyond the network. Also told, with the server's waits for the disk,
    /// by the command "pump_figures".
    int64_t TakeLongestPump();
    /// May be changed at any time.
    Practice::Options& GetOptions() { return m_options; }
    Practice::Accounts& GetAccounts() { return m_accounts; }
    Practice::Store::Database& GetStore() { return *m_store; }
    /// Writes what has changed since the last pump; a pump does so itself before its answers leave. Throws
    /// Practice::Store::KeepError when it cannot. With `mayPutOff`, as a pump and a command keep it, it may leave it to
    /// the next pump rather than wait for the disk, and says false; without, it waits for the copy of the log.
    bool KeepWorld(bool mayPutOff = false);
    /// Why what changed since the last write is not in the file yet, such as "the disk is full"; empty while all of it
    /// is, or while a write was only put off. Meanwhile the answers wait, and are sent once a pump has written it.
    const std::string& GetUnkeptReason() const { return m_unkeptReason; }
    /// Whether the world's file held every change when the last pump or command wrote, or put off, what it changed:
    /// the one rule of every answer, a player's and a command's, which leaves only then, those after it after it.
    bool IsAllKept() const { return m_allKept; }
    /// The path no longer leads to the world's file that was opened: the server takes no more changes, since none of
    /// them could be kept, and drops the messages that waited for the file, once the players are told.
    bool IsWorldLost() const { return m_worldLost; }
    /// Messages that wait for the world's file to hold what they tell.
    size_t CountUnkeptMessages() const;
    Practice::WebServer& GetWeb() { return *m_web; }

    // For rules

    template <class T>
    void AddRules()
    {
        m_rules.push_back(std::make_unique<T>(*this));
    }

    /// Another feature; from a constructor, only one that is earlier in the list. Handlers ask for one at every
    /// message, so where each kind was found is remembered: the list only grows, but for its end.
    template <class T>
    T& GetRules() const
    {
        const size_t kind = RulesKind<T>();
        if (kind < m_rulesFound.size()) {
            const size_t at = m_rulesFound[kind];
            if (at < m_rules.size() && m_rules[at])
                return static_cast<T&>(*m_rules[at]);
        }
        for (size_t at = 0; at < m_rules.size(); ++at) {
            if (auto* wanted = dynamic_cast<T*>(m_rules[at].get())) {
                if (kind >= m_rulesFound.size())
                    m_rulesFound.resize(kind + 1, SIZE_MAX);
                m_rulesFound[kind] = at;
                return *wanted;
            }
        }
        throw std::logic_error(std::string("The practice server has no ") + typeid(T).name());
    }

    /// `handler(Link&, const T&)` answers T on any connection, in place of any earlier handler.
    template <class T, class Handler>
    void OnLink(Handler handler)
    {
        HandlerOf(Proto::IdOf<T>::kHeader) = [handler](Link& link, const Proto::Message& message) {
            handler(link, static_cast<const T&>(message));
        };
    }

    /// `handler(Role&, const T&)` answers T from a role in the world; from anyone else it is dropped.
    template <class T, class Handler>
    void On(Handler handler)
    {
        OnLink<T>([handler](Link& link, const T& message) {
            if (link.account && link.account->playing)
                handler(*link.account->playing, message);
        });
    }

    /// The same for a member function: `server.On(this, &ChatRules::OnChat)`.
    template <class Owner, class T>
    void On(Owner* owner, void (Owner::*handler)(Role&, const T&))
    {
        On<T>(std::bind_front(handler, owner));
    }

    template <class Owner, class T>
    void On(Owner* owner, void (Owner::*handler)(Link&, const T&))
    {
        OnLink<T>(std::bind_front(handler, owner));
    }

    void Send(Link& link, const Proto::Message& message);
    /// Lost while the role's connection is.
    void Send(const Role& role, const Proto::Message& message);
    /// A message that tells nothing of the world, as the answer to the link's keep-alive: it leaves with the pump's
    /// answers even while the world's file cannot be written, ahead of those that wait for it, so that a client that
    /// gives up on a silent server stays.
    void SendAside(Link& link, const Proto::Message& message);
    void SendAside(const Role& role, const Proto::Message& message);
    /// The same to each of `roles` but `except`, encoded once, and its bytes appended to each connection's.
    void Send(std::span<const Role* const> roles, const Proto::Message& message, const Role* except = nullptr);
    /// How many messages have been encoded since the start: a message sent to many is encoded once.
    uint64_t CountEncoded() const { return m_encoded; }

    /// The roles in the world, those that wait for a relogin included.
    std::vector<Role*> GetPlayers();
    void EnterWorld(Role& role);
    void ResumeWorld(Practice::Account& account);
    void LeaveWorld(Practice::Account& account);
    /// Makes `link` the account's connection; with null, leaves it none.
    void Attach(Practice::Account& account, Link* link);
    Link* FindLink(SessionHandle session);

    /// Something that scenarios can ask for by name.
    void AddCommand(const std::string& name, Command command);
    /// Throws std::runtime_error for an unknown command or a failed one, and for any once the world is lost. What it
    /// changed is kept, in one transaction, before what it tells leaves; when that write fails or is put off, the
    /// answer is given, and must wait as the messages do, until IsAllKept says so again.
    std::string RunCommand(const std::string& name, Arguments arguments = {});
    /// A line for whoever runs the server, on its standard output: written through at once, since a pipe would
    /// otherwise hold it until the server ends.
    static void PrintLine(std::string_view line);

    // For tests

    /// To every connection whose handshake is over, encoded once as `Send` to roles is.
    void SendToAll(const Proto::Message& message);
    /// The same for bytes that need not be a packet.
    void SendBytesToAll(std::string_view bytes);
    void DropLinks();
    /// The present connections stay open, but are neither heard nor spoken to any more.
    void SilenceLinks();
    std::vector<Link*> GetLinks();

    /// The bodies of the messages received, oldest first.
    const std::vector<std::string>& GetReceived() const { return m_received; }
    void ClearReceived() { m_received.clear(); }
    int CountReceived(const Proto::Message& header) const;

    template <class T>
    int CountReceived() const
    {
        return CountReceived(Proto::IdOf<T>::kHeader);
    }

    /// Null when none came; valid until the next call.
    template <class T>
    const T* LastReceived()
    {
        return static_cast<const T*>(LastReceived(Proto::IdOf<T>::kHeader));
    }

private:
    /// A number for each kind of rules that is asked for, from 0 up: its place in `m_rulesFound`.
    static size_t NextRulesKind()
    {
        static std::atomic<size_t> next{0};
        return next++;
    }
    template <class T>
    static size_t RulesKind()
    {
        static const size_t kind = NextRulesKind();
        return kind;
    }

    /// Its states and its avatars' kept parts, to be put again whole at the next keep.
    void MarkWhole(Role& role);
    /// With `Options::auditKeep`, after a keep: every account, every shared state and every role kept since the start,
    /// not only those of this keep, put again whole and compared without writing: a change that nothing marked is found
    /// at the first keep after it, also in a role that has left the world since.
    void AuditKeep();
    using Handler = std::function<void(Link&, const Proto::Message&)>;
    /// The place of the handler of a message with this header, empty until one is set.
    Handler& HandlerOf(const Proto::Message& header);
    /// Null when none is set.
    const Handler* FindHandler(const Proto::Message& header) const;

    void OnEstablish(SessionHandle session, SessionHandle netHandle) override;
    void OnTerminate(SessionHandle session) override;
    void OnError(SessionHandle, SessionHandle, int, int) override {}
    void OnRecv(SessionHandle session, const char* data, int length) override;

    void Greet(Link& link, std::string_view body);
    void TurnAway(Link& link, const Proto::Message& message);
    void Unkept(const Practice::Store::KeepError& error);
    /// The message's packet, valid until the next one is encoded.
    std::string_view Encode(const Proto::Message& message);
    /// To each connection that `eachLink(add)` hands to `add`: `bytes()` is made once, and only when one of them is to
    /// have it, and stays as it is until the last has its copy.
    template <class EachLink, class Bytes>
    void SendShared(const EachLink& eachLink, const Bytes& bytes);
    /// For SendShared: the connections whose handshake is over.
    auto EachGreeted();
    void SendBytes(Link& link, std::string_view bytes, uint32_t now);
    /// Keeps the world, and sends what is kept and due.
    void Flush();
    bool Keep();
    /// Tells the players online, ahead of the answers that wait.
    void TellPlayers(std::string_view line);
    void CloseOverfullLinks();
    void Release(uint32_t now);
    void Trickle(uint32_t now);
    const Proto::Message* LastReceived(const Proto::Message& header);

    Practice::Options m_options;
    std::unique_ptr<Practice::Store::Database> m_store;
    Practice::Accounts m_accounts;
    bool m_pumping = false;  // what is sent meanwhile waits for the pump's write-back
    bool m_aside = false;    // what is sent meanwhile tells of the file, and needs no write
    std::string m_unkeptReason;
    bool m_allKept = true;  // as the last write found it
    bool m_worldLost = false;
    int m_arrived = 0;  // messages in this pump
    uint64_t m_encoded = 0;
    int64_t m_longestPump = 0;
    CPacketParser m_parser;
    CListenNetManager m_transport;
    uint16_t m_port = 0;
    uint16_t m_payPort = 0;
    std::map<SessionHandle, Link> m_links;
    /// The same, to find one at once: a message to a crowd finds each of its connections.
    Practice::NumberIndex<Link> m_linksByNumber;
    std::map<uint32_t, Role*> m_playing;  // by user id, as the accounts come
    std::vector<std::string> m_received;
    Proto::RecordMemory m_decodeArea;
    Proto::RecordMemory m_inspectArea;
    Proto::RecordMemory m_packetArea{kPacketHeaderSize + Proto::kMaxMessageSize};
    std::vector<std::vector<Handler>> m_handlers;  // by module id, then message id
    std::map<std::string, Command> m_commands;
    std::vector<std::unique_ptr<Practice::Rules>> m_rules;
    mutable std::vector<size_t> m_rulesFound;  // by RulesKind: where in m_rules it is, or SIZE_MAX
    std::unique_ptr<Practice::WebServer> m_web;
};

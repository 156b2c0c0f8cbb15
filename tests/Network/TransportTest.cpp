// The transport against real loopback sockets.
#include "Network/Transport/CListenNetManager.h"
#include "Network/Transport/CPacketParser.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/tcp.h>
#include <thread>
#include <unistd.h>

using testing::ElementsAre;

namespace {

// Counts the four-byte length as well as the body, so a packet's front may hold up to 60 bytes
// after its length.
constexpr int kReceiveLimit = 64;
constexpr char kLoopback[] = "127.0.0.1";

/// Writes down what it hears: "open", each packet's body, "error <code>" and "end".
struct Recorder final : ISessionManager {
    std::vector<std::string> events;
    // Called after the event has been written down, so an exception thrown from here does not lose
    // the event.
    std::function<void(SessionHandle, const std::string& event)> react;
    int lastStatus = 0;

    void OnEstablish(SessionHandle session, SessionHandle) override { Note(session, "open"); }
    void OnTerminate(SessionHandle session) override { Note(session, "end"); }
    void OnRecv(SessionHandle session, const char* data, int length) override
    {
        Note(session, std::string(PacketBody(data, length)));
    }
    void OnError(SessionHandle session, SessionHandle, int code, int status) override
    {
        // Set before Note, so that react already sees the status of this error.
        lastStatus = status;
        Note(session, "error " + std::to_string(code));
    }
    void Note(SessionHandle session, const std::string& event)
    {
        events.push_back(event);
        if (react)
            react(session, event);
    }
};

/// The far end as plain sockets, so that a test decides every byte and how the connection ends.
class RawPeer {
public:
    RawPeer()
    {
        // With the port left at 0, bind picks a free one, which getsockname then reports. The port
        // is thereby taken, though nothing listens on it yet.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~RawPeer()
    {
        HangUp();
        close(m_listener);
    }

    uint16_t Port() const { return m_port; }
    /// Until this is called, the port refuses connections.
    void Listen() { listen(m_listener, 8); }
    void Accept()
    {
        // Drops the connection of an earlier round, so one test can open several in turn.
        HangUp();
        m_socket = accept(m_listener, nullptr, nullptr);
        // Without this, the system may hold back a small write to join it with the next, and the
        // cuts a test makes would be lost.
        const int on = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    void Write(std::string_view bytes) { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Read(size_t count)
    {
        std::string bytes(count, '\0');
        size_t got = 0;
        // Starts at 1 just to enter the loop. It stops at the wanted count, at the end of the
        // stream (0) or on an error (-1), which adds nothing to the total.
        for (ssize_t part = 1; got < count && part > 0; got += static_cast<size_t>(std::max<ssize_t>(part, 0)))
            part = recv(m_socket, bytes.data() + got, count - got, 0);
        bytes.resize(got);
        return bytes;
    }
    // MSG_WAITALL blocks until 256 bytes have come or the connection has ended, so a shorter
    // result also shows that the other side closed.
    std::string ReadToEnd()
    {
        std::string bytes(256, '\0');
        bytes.resize(std::max<ssize_t>(recv(m_socket, bytes.data(), bytes.size(), MSG_WAITALL), 0));
        return bytes;
    }
    // Leaves -1 behind, so calling it again cannot close a descriptor that has since been given to
    // someone else.
    void HangUp() { close(std::exchange(m_socket, -1)); }
    void Reset()
    {
        // Lingering for zero seconds makes close send a reset instead of an orderly end.
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        HangUp();
    }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_socket = -1;
    uint16_t m_port = 0;
};

// Joins the manager under test to a raw peer on loopback. Everything runs on the test's own
// thread, so callbacks come only while the manager is being called.
class Transport : public testing::Test {
protected:
    Transport() { m_net.Init(&m_heard); }

    SessionHandle Connect(const std::string& host = kLoopback)
    {
        return m_net.Connect(host, m_peer.Port(), kReceiveLimit, 0, &m_parser);
    }

    /// An established session, with nothing heard yet.
    SessionHandle Open()
    {
        m_peer.Listen();
        m_heard.events.clear();
        const SessionHandle session = Connect();
        // The system completes the handshake from the listen queue, so the session opens before
        // the peer accepts it.
        RunUntil("open");
        m_peer.Accept();
        m_heard.events.clear();
        return session;
    }

    // Returns at once if the event is already in the list, so tests clear the list before waiting
    // for a repeated one. On a timeout the assertion leaves only this function, and the calling
    // test goes on.
    void RunUntil(std::string_view event, const std::function<void()>& alsoRun = std::this_thread::yield)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::ranges::find(m_heard.events, event) == m_heard.events.end()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never heard " << event;
            m_net.Run(-1);
            alsoRun();
        }
    }

    CPacketParser m_parser;
    Recorder m_heard;
    RawPeer m_peer;
    // Declared last and so destroyed first, while the recorder and the parser it was given
    // pointers to still exist.
    CSelectNetManager m_net;
};

TEST_F(Transport, AStreamCutAtAnyByteGivesTheSamePackets)
{
    Open();
    // Each length includes its own four bytes: 7 is "one", 4 is an empty body and 9 is "three".
    // The 20 bytes allow 21 cuts, of which the first and the last leave one of the writes empty.
    const std::string stream = Hex("07000000 6f6e65  04000000  09000000 7468726565");
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        m_heard.events.clear();
        m_peer.Write(stream.substr(0, cut));
        // Lets the manager read the first part by itself before the rest is written.
        m_net.Run(-1);
        m_peer.Write(stream.substr(cut));
        RunUntil("three");
        EXPECT_THAT(m_heard.events, ElementsAre("one", "", "three")) << "cut at " << cut;
    }
}

TEST_F(Transport, ABadStreamGivesItsErrorAndThenEnds)
{
    const std::string good = FramePacket("good");
    // Lengths of -1, 1 and 3 are below the four bytes of the length itself and give -1. A length
    // of 0 is not refused that way: it gives -2 once too much has piled up. The last two announce
    // 256 bytes: 4 + 61 = 65 passes the limit of 64, while 4 + 60 just reaches it.
    const struct {
        std::string stream;
        std::string error;
    } cases[] = {
        {Hex("ffffffff") + good, "error -1"},
        {Hex("01000000") + good, "error -1"},
        {Hex("03000000"), "error -1"},
        {Hex("00000000") + good + std::string(kReceiveLimit, 'x'), "error -2"},
        {Hex("00010000") + std::string(kReceiveLimit - 3, 'x'), "error -2"},
        {Hex("00010000") + std::string(kReceiveLimit - 4, 'x'), "error -4"},  // at the limit: only the hang-up ends it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stream));
        Open();
        // The good packet in front has to be delivered even though the bytes behind it are bad.
        m_peer.Write(good + c.stream);
        m_peer.HangUp();
        RunUntil("end");
        EXPECT_THAT(m_heard.events, ElementsAre("good", c.error, "end"));
        EXPECT_EQ(m_heard.lastStatus, 0);
    }
}

TEST_F(Transport, AConnectionThatFailsEndsWithoutOpening)
{
    // A label of more than 63 letters fails without a name server being asked.
    for (const std::string& host : {std::string(kLoopback), std::string(70, 'x') + ".invalid"}) {
        m_heard.events.clear();
        // Connect returns a handle even for a host that cannot be reached; the failure arrives
        // later as events. The loopback case fails because the peer is not listening.
        ASSERT_TRUE(Connect(host));
        RunUntil("end");
        EXPECT_THAT(m_heard.events, ElementsAre("error -5", "end"));
        EXPECT_LT(m_heard.lastStatus, 0);
    }
}

TEST_F(Transport, AResetIsReportedOnceHoweverManyWritesFail)
{
    // With 0 writes the reset is noticed without sending; with 3, failing sends come first. Both
    // have to end in the same two events.
    for (const int writes : {0, 3}) {
        const SessionHandle session = Open();
        m_peer.Reset();
        for (int i = 0; i < writes; ++i)
            m_net.Send(session, "x", 1);  // from the second on, these raise SIGPIPE
        RunUntil("end");
        EXPECT_THAT(m_heard.events, ElementsAre("error -4", "end"));
        // Once "end" has been heard the handle is stale, and Send answers 0.
        EXPECT_EQ(m_net.Send(session, "x", 1), 0);
    }
}

TEST_F(Transport, DisconnectingSendsWhatWasQueuedAndNothingMore)
{
    const SessionHandle session = Open();
    std::string bytes = "bye";
    EXPECT_EQ(m_net.Send(session, bytes.data(), 3), 1);
    // Changing the buffer after Send shows that the queued bytes do not depend on the caller's
    // memory. The "xxx" comes after DisConnect and must not reach the peer.
    bytes = "xxx";
    m_net.DisConnect(session);
    EXPECT_EQ(m_net.Send(session, bytes.data(), 3), 0);
    RunUntil("end");
    // An end that this side asked for comes without an error.
    EXPECT_THAT(m_heard.events, ElementsAre("end"));
    EXPECT_EQ(m_peer.ReadToEnd(), "bye");
}

TEST_F(Transport, WhatTheSocketCannotTakeAtOnceLeavesWholeAndAheadOfLaterBytes)
{
    const SessionHandle session = Open();
    std::string first(16 << 20, 'a');  // far more than a loopback socket takes at once
    // Marks the last byte, so that the border with "later" can be checked exactly.
    first.back() = 'z';
    EXPECT_EQ(m_net.Send(session, first.data(), static_cast<int>(first.size())), 1);
    EXPECT_EQ(m_net.Send(session, "later", 5), 1);
    first.assign(first.size(), 'x');  // the caller's bytes are its own again
    std::atomic<bool> done = false;
    std::string heard;
    // Read blocks until everything has come, while the manager must keep running to send it, so
    // the two need separate threads.
    std::thread reader([&] {
        heard = m_peer.Read(first.size() + 5);
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < deadline)
        m_net.Run(-1);
    if (!done)
        m_peer.HangUp();  // a hang, which lets the reader go
    reader.join();
    ASSERT_EQ(heard.size(), first.size() + 5);
    // The first byte that is not 'a' must be the 'z' at index 16777215. An 'x' would mean the
    // caller's changed buffer was sent, and an earlier 'l' that "later" overtook the rest.
    EXPECT_EQ(heard.find_first_not_of('a'), first.size() - 1);
    EXPECT_EQ(heard.substr(first.size() - 1), "zlater");
}

TEST_F(Transport, DisconnectingCancelsAConnectionOrLookupUnderWay)
{
    m_peer.Listen();
    // The numeric address leaves a connection under way, and the name a lookup.
    for (const auto* host : {kLoopback, "localhost"}) {
        m_heard.events.clear();
        // Disconnects before the manager has run, so neither "open" nor an error may be heard.
        m_net.DisConnect(Connect(host));
        RunUntil("end");
        EXPECT_THAT(m_heard.events, ElementsAre("end"));
    }
    // These two are left to the destructor.
    Connect();
    Connect("localhost");
}

TEST_F(Transport, AHandlerMayReconnectPumpAndThrow)
{
    Open();
    m_heard.react = [&](SessionHandle session, const std::string& event) {
        // The session has to survive the exception, since "jump" comes behind it on the same
        // connection.
        if (event == "throw")
            throw std::runtime_error("on purpose");
        if (event == "jump") {
            // The "too late" packet is sent in the same write and may already be buffered, yet
            // must not be delivered after this call.
            m_net.DisConnect(session);
            Connect();
            // Runs the manager from inside its own callback, while the session being handled is
            // already closing.
            m_net.Run(1);
        }
    };
    const ExpectedErrors errors("on purpose");
    m_peer.Write(FramePacket("throw") + FramePacket("jump") + FramePacket("too late"));
    // The new session's "open" and the old one's "end" may come in either order, so both are
    // awaited and the final comparison ignores order.
    RunUntil("open");
    RunUntil("end");
    m_peer.Accept();
    m_peer.Write(FramePacket("again"));
    RunUntil("again");
    EXPECT_THAT(m_heard.events, testing::UnorderedElementsAre("throw", "jump", "open", "end", "again"));
}

TEST_F(Transport, OnlyAnEstablishedSessionHasAddressesAndUserData)
{
    m_peer.Listen();
    // Not a literal, so it goes through the resolver, and yet has one possible answer.
    const SessionHandle session = Connect("127.1");
    // Before "open" the handle exists, but these calls answer 0 or an empty string.
    EXPECT_EQ(m_net.SetSessionUserData(session, this), 0);
    EXPECT_EQ(m_net.Send(session, "x", 1), 0);
    EXPECT_EQ(m_net.GetPeerIP(session), "");
    RunUntil("open");
    EXPECT_EQ(m_net.SetSessionUserData(session, this), 1);
    EXPECT_EQ(m_net.GetSessionUserData(session), this);
    EXPECT_EQ(m_net.GetPeerIP(session), "127.1");
    // The port comes in network byte order, hence the htons.
    EXPECT_EQ(m_net.GetPeerPort(session), htons(m_peer.Port()));
    EXPECT_EQ(m_net.GetLocalIP(session), kLoopback);
    EXPECT_NE(m_net.GetLocalPort(session), 0);
}

TEST_F(Transport, AListenerEchoesAPacketOfManyReads)
{
    constexpr int kLargeLimit = 1 << 20;
    Recorder serverHeard;
    CListenNetManager server;
    server.Init(&serverHeard);
    // The peer has bound this port without listening on it, which is enough to make Listen fail.
    EXPECT_EQ(server.Listen(kLoopback, m_peer.Port(), kLargeLimit, 0, &m_parser), 0) << "the port is taken";
    ASSERT_EQ(server.Listen(kLoopback, 0, kLargeLimit, 0, &m_parser), 1);
    server.RunWaiting(1);  // returns although nothing happens

    // The closing "!" differs from the filler, so a lost or misplaced last byte would show.
    const std::string body = std::string(500'000, 'b') + "!";
    const std::string packet = FramePacket(body);
    const auto sendOn = [&](INetManager& net, std::string cue) {
        // The cue is copied because it is a parameter of sendOn and is gone once that returns; the
        // manager and the packet outlive the handler.
        return [&net, &packet, cue](SessionHandle session, const std::string& event) {
            if (event == cue)
                net.Send(session, packet.data(), static_cast<int>(packet.size()));
        };
    };
    // The client sends when its session opens, and the server sends the same packet back on
    // hearing the body.
    m_heard.react = sendOn(m_net, "open");
    serverHeard.react = sendOn(server, body);
    m_net.Connect(kLoopback, server.GetListenPort(), kLargeLimit, 0, &m_parser);
    // Both ends share this thread, so the server has to run between the client's turns or neither
    // would get further.
    RunUntil(body, [&] { server.RunWaiting(1); });
    // Both sides heard "open" and then the body. Comparing inside EXPECT_TRUE keeps half a
    // megabyte out of a failure message.
    EXPECT_TRUE(serverHeard.events == m_heard.events);
}

}  // namespace

TEST_F(Transport, PacketsCutOnManyConnectionsAtOnceComeWholeToEach)
{
    Recorder heard;
    CListenNetManager server;
    server.Init(&heard);
    ASSERT_EQ(server.Listen(kLoopback, 0, kReceiveLimit, 0, &m_parser), 1);
    // Gives up silently at the deadline; the comparison of events afterwards is what fails.
    const auto serveUntil = [&](size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (heard.events.size() < count && std::chrono::steady_clock::now() < deadline)
            server.RunWaiting(1);
    };
    const std::vector<std::string> bodies = {"the first", "a second one", "3"};
    std::vector<int> sockets;
    for (size_t i = 0; i < bodies.size(); ++i) {
        sockets.push_back(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(server.GetListenPort()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(sockets.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    // Waits for the three "open" events, so that all sessions exist before any packet is cut.
    serveUntil(bodies.size());
    heard.events.clear();

    // Each read of one connection's front comes between those of the others.
    for (size_t cut = 1; cut < 5; ++cut) {
        // Cuts 1 to 3 split the length itself, and cut 4 falls right behind it. Fronts kept in one
        // place for all connections would be mixed up here, as the three lengths differ.
        for (size_t i = 0; i < bodies.size(); ++i) {
            const std::string packet = FramePacket(bodies[i]);
            send(sockets[i], packet.data(), cut, MSG_NOSIGNAL);
            server.RunWaiting(0);
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            const std::string packet = FramePacket(bodies[i]);
            send(sockets[i], packet.data() + cut, packet.size() - cut, MSG_NOSIGNAL);
        }
        serveUntil(bodies.size());
        // Packets of different connections have no fixed order among themselves.
        EXPECT_THAT(heard.events, testing::UnorderedElementsAreArray(bodies)) << "cut at " << cut;
        heard.events.clear();
    }
    for (const int socket : sockets)
        close(socket);
}

// The client's network side without its scenes, and practice servers at the other end of real loopback sockets.
#pragma once

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <list>

class NetFixture : public testing::Test {
protected:
    NetFixture()
    {
        Engine::Clock::Freeze();
        Net().InitNetManager();
        ListGates({&AddServer()});
    }
    ~NetFixture() override { Engine::Clock::Unfreeze(); }

    static CNetMgr& Net() { return *CNetMgr::GetInstance(); }
    static GameStatus& Status() { return *GameStatus::GetInstance(); }
    static AutoLoginHandle& Flow() { return *AutoLoginHandle::GetInstance(); }
    static bool IsLinked() { return Net().GetLinkState() == CNetMgr::LinkState::Linked; }
    static std::vector<std::string>& ServerLines()
    {
        return GameSettingParse::GetInstance()->GetServerList()->m_ServerInfo;
    }
    static std::string LineOf(const PracticeServer& gate)
    {
        return "Practice|127.0.0.1|" + std::to_string(gate.GetPort()) + "|77";
    }

    PracticeServer& Server() { return m_servers.front(); }
    PracticeServer& AddServer(Practice::Options options = {})
    {
        options.auditKeep = true;
        EXPECT_TRUE(m_servers.emplace_back(options).Start());
        return m_servers.back();
    }

    static void ListGates(const std::vector<PracticeServer*>& gates)
    {
        ServerLines().clear();
        for (const PracticeServer* gate : gates)
            ServerLines().push_back(LineOf(*gate));
        GameSettingParse::GetInstance()->RebuildServerInfoList();
        Flow().InitServerList();
    }

    /// One pass of the client and of every server.
    void Pass()
    {
        Net().Run();
        for (PracticeServer& server : m_servers)
            server.Pump(1);
    }

    /// Passes until `done` holds, as many as the loopback sockets take however busy the machine is; false only after a
    /// minute of them, which is a hang.
    bool SettleUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Pass();
        }
        return true;
    }

    /// Until the client has answered a ping that `server` sends after all it sent before, and the server has heard the
    /// answer: each end has then taken in what the other sent ahead of it. Needs a link whose handshake is over.
    bool RoundTrip(PracticeServer& server)
    {
        const int answers = server.CountReceived<Proto::HeartBeatAck>();
        server.SendToAll(MakeMessage<Proto::HeartBeatReq>());
        return SettleUntil([&] { return server.CountReceived<Proto::HeartBeatAck>() > answers; });
    }
    bool RoundTrip() { return RoundTrip(Server()); }

    /// Until the server has taken in what the client sent before, and the client what the server answered to it in the
    /// pump that took it: a second ping leaves after those answers.
    bool Answered(PracticeServer& server) { return RoundTrip(server) && RoundTrip(server); }
    bool Answered() { return Answered(Server()); }

    /// How many times the client has heard one of its connections end.
    size_t Ends() const
    {
        size_t ends = 0;
        for (size_t at = m_log.find("OnTerminate"); at != std::string::npos; at = m_log.find("OnTerminate", at + 1))
            ++ends;
        return ends;
    }

    /// The encoded header of T, as the server keeps it among what it received.
    template <class T>
    static std::string EncodedHeader()
    {
        const auto header = Proto::IdOf<T>::kHeader;
        return {char(header.moduleId), char(header.moduleId >> 8), char(header.msgId), char(header.msgId >> 8)};
    }

    /// Steps the clock by `step` at a time, and lets each end act on what is due after each step. The passes after a
    /// step give the loopback sockets room to carry what it set off before the next, since the gate test measures its
    /// replies on this clock; what a test then holds it waits for by SettleUntil or RoundTrip.
    void Wait(int milliseconds, int step = 100)
    {
        constexpr int kPassesPerStep = 20;
        const auto passes = [this] {
            for (int pass = 0; pass < kPassesPerStep; ++pass)
                Pass();
        };
        passes();
        for (; milliseconds > 0; milliseconds -= step) {
            Engine::Clock::Advance(std::min(step, milliseconds));
            passes();
        }
    }

    void Connect()
    {
        Flow().DoServerSelect(0);
        EXPECT_TRUE(SettleUntil(IsLinked));
    }

    void LogIn()
    {
        Connect();
        Flow().Login("Tester", "secret123");
        EXPECT_TRUE(SettleUntil([] { return Status().m_loggedIn; }));
    }

    /// Both ends believe that a role is playing, though no world is loaded.
    Practice::Role& Play()
    {
        LogIn();
        Practice::Account& account = *Server().GetAccounts().Find("tester");
        account.playing = &Server().GetAccounts().AddRole(account, "Ann");
        Status().m_inGame = Status().m_enteredGameServer = Status().m_autoReconnect = true;
        return *account.playing;
    }

    WorkPath m_workPath;
    std::list<PracticeServer> m_servers;
    std::string m_log;
    Engine::LogListener m_logListener{[this](Engine::LogLevel, std::string_view line) { m_log += line; }};
};

// The client's network side without its scenes, and practice servers at the other end of real loopback sockets.
#pragma once

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tools/PracticeServer/PracticeServer.h"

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

    /// Lets every exchange that needs no time run to its end.
    void Settle()
    {
        constexpr int kPasses = 20;
        for (int pass = 0; pass < kPasses; ++pass) {
            Net().Run();
            for (PracticeServer& server : m_servers)
                server.Pump();
        }
    }

    void Wait(int milliseconds, int step = 100)
    {
        Settle();
        for (; milliseconds > 0; milliseconds -= step) {
            Engine::Clock::Advance(std::min(step, milliseconds));
            Settle();
        }
    }

    void Connect()
    {
        Flow().DoServerSelect(0);
        Settle();
        EXPECT_TRUE(IsLinked());
    }

    void LogIn()
    {
        Connect();
        Flow().Login("Tester", "secret123");
        Settle();
        EXPECT_TRUE(Status().m_loggedIn);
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

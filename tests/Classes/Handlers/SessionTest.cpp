/*
 * Plays the life of a session against the practice server: entry, map changes, delay requests, and
 * the ways in which it ends. The tests send one server message at a time, step the client, and
 * then read the scene, the global status, the message box on screen and the requests that the
 * server got. The fixture enters the world first, so each test begins with a character in play.
 * The last test restarts the server and goes through the login windows again, which needs long
 * waits instead of a few steps.
 */
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

class Session : public testing::Test {
protected:
    void Receive(const Proto::Message& message)
    {
        client.Server().SendToAll(message);
        client.Step(4);
    }

    void EnterMap(std::string_view key)
    {
        auto notice = MakeMessage<Proto::EnterMapNtf>();
        notice.mapName = key;
        Receive(notice);
    }

    // Gives -1 both when no box of the default name exists and when that window is of another
    // class, as the cast yields null in either case.
    static int ShownBoxType()
    {
        const auto* box = dynamic_cast<MessageBoxCL*>(FindWindow(MessageBoxCL::kDefaultName));
        return box ? box->GetMessageBoxType() : -1;
    }

    // The order of these members matters: the client must exist before EnterWorld runs, and the
    // scene and status are fetched only after the entry.
    TestClient client;
    const uint64_t guid = client.EnterWorld();
    GameSence& scene = *GameSence::GetInstance();
    GameStatus& status = *GameStatus::GetInstance();
};

TEST_F(Session, EntersWithANamedPlayerAndKeepsItsIdOverAJump)
{
    auto entry = MakeMessage<Proto::EnterGSAck>();
    entry.roleId = guid;
    // The entry message carries only the id, so the name has to be in this map before the message
    // arrives.
    NetDataDB::m_RoleNameMap[guid] = "Ann";
    client.Wait(100);  // the first entry's request is still on its way
    client.Server().ClearReceived();
    Receive(entry);
    // The smart pointer keeps the first player alive over the jump. Otherwise the new player could
    // be given the same address, and the comparison below would fail by chance.
    const RDSmartPtr<CPlayer> first = scene.GetSelfRole();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPlayerName(), "Ann");
    EXPECT_TRUE(status.m_autoReconnect);

    // No role id is set here, so the new player can only get its id from the session that is
    // already running.
    auto jump = MakeMessage<Proto::EnterGSAck>();
    jump.reenter = 1;
    Receive(jump);
    EXPECT_NE(scene.GetSelfRole(), first.get());
    EXPECT_EQ(scene.GetSelfRole()->GetID(), guid);
    EXPECT_FALSE(status.m_mapEntered);
    // One request for each of the two entries; the wait and the clearing above keep the fixture's
    // own request out of the count.
    EXPECT_EQ(client.Server().CountReceived<Proto::AgentKeyReq>(), 2);
}

TEST_F(Session, LoadsAKnownMapAndOnlyClearsForAnUnknownOne)
{
    client.Eval("GameEvent.On('EnterMap', 'Test', function(key) Entered = key end)");
    client.Wait(5100);
    client.Server().ClearReceived();
    EnterMap("forest");
    EXPECT_EQ(scene.GetMapKeyName(), "forest");
    EXPECT_TRUE(scene.GetTerrain());
    EXPECT_NE(status.m_miniMapImageId, 0);

    // An unknown map clears the terrain and the small map, but the scripts hear nothing: Entered
    // keeps the earlier key.
    EnterMap("nowhere");
    EXPECT_FALSE(scene.GetTerrain());
    EXPECT_EQ(status.m_miniMapImageId, 0);
    EXPECT_EQ(client.Eval("Entered").GetString(), "forest");
    EXPECT_LE(client.Server().CountReceived<Proto::QuestQueryCanAccept>(), 1);
}

TEST_F(Session, ReportsDelaysFromTheSecondRequestOn)
{
    auto request = MakeMessage<Proto::NetDelayReq>();
    request.value1 = 11;
    request.value3 = 33;
    request.startPing = 1;
    Receive(request);
    // The request with startPing set only begins the measuring and gets no answer; the next one is
    // answered with its value1 and value3 sent back.
    EXPECT_EQ(client.Server().CountReceived<Proto::NetDelayAck>(), 0);
    request.startPing = 0;
    Receive(request);
    const auto* answer = client.Server().LastReceived<Proto::NetDelayAck>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(std::pair(answer->value3, answer->value1), std::pair(33, 11));
    EXPECT_FALSE(CNetMgr::GetInstance()->GetPingTest());
}

TEST_F(Session, AKickAsksToLeaveAndDoesNotReconnect)
{
    auto kick = MakeMessage<Proto::KickRoleNtf>();
    kick.reason = "Maintenance";
    Receive(kick);
    // Both flags must be false. With m_autoReconnect still set, the client could come back by
    // itself after the kick.
    EXPECT_FALSE(status.m_inGame || status.m_autoReconnect);
    EXPECT_EQ(ShownBoxType(), MessageBoxCL::kKicked);
}

TEST_F(Session, ARefusedEntryAsksToLeave)
{
    auto refusal = MakeMessage<Proto::EnterGSAck>();
    // A result other than 0 refuses the entry, and the player sees the same kind of box as after a
    // kick.
    refusal.result = 1;
    refusal.reason = "Full";
    Receive(refusal);
    EXPECT_FALSE(status.m_autoReconnect);
    EXPECT_EQ(ShownBoxType(), MessageBoxCL::kKicked);
}

TEST_F(Session, AnExitToTheRolesLeavesTheWorld)
{
    auto exit = MakeMessage<Proto::ExitGSAck>();
    exit.exitType = 2;
    Receive(exit);
    EXPECT_FALSE(status.m_inGame);
    EXPECT_FALSE(scene.GetSelfRole());
}

TEST_F(Session, ARestartThatLostTheRoleLeavesThePlayerAtTheAccountsRoles)
{
    GameSettingParse::GetInstance()->GetAccountSetting()->m_LastLoginAccoutType = AccountSetting::kPasswordLogin;
    // A failed ASSERT leaves only this lambda, not the test, so the steps after a call still run.
    const auto relogin = [this] {
        ASSERT_TRUE(client.WaitUntil([] { return ShownBoxType() == MessageBoxCL::kRelogin; }, 30'000));
        EXPECT_FALSE(IsShown(FindWindow("MessageBox/GUICheck")));
        client.Tap("MessageBox/MessageBox_OK");
    };
    const auto shows = [this](const char* window) {
        return client.WaitUntil([window] { return IsShown(FindWindow(window)); }, 30'000);
    };

    // The fresh server knows another role of the account, not the one that played; another account's role comes first,
    // so that the new role does not get the number of the old one.
    client.RestartServer();
    Practice::Accounts& accounts = client.Server().GetAccounts();
    accounts.AddRole(*accounts.Find("bob"), "Bors");
    accounts.AddRole(*accounts.Find("tester"), "Lyra");
    relogin();
    ASSERT_TRUE(shows("SelectRole/PlayerName0"));
    EXPECT_EQ(FindWindow("SelectRole/PlayerName0")->GetTextM(), "Lyra");
    // The old character must be gone as well: being offered Lyra does not yet put the player into
    // the world.
    EXPECT_FALSE(status.m_inGame || status.m_autoReconnect);
    EXPECT_FALSE(scene.GetSelfRole());

    // It knows none: the way goes on to a new one.
    client.EnterWorld({.name = "Lyra"});
    // The restart also forgets the roles added above, so the account now has none and the
    // selection must be skipped.
    client.RestartServer();
    relogin();
    EXPECT_TRUE(shows("CreateRole"));
    EXPECT_FALSE(IsShown(FindWindow("SelectRole")));
}

}  // namespace

// Where several callers send one request through its one function, each keeps the fields that are its own.
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace {

struct Caller {
    std::string_view name;
    std::function<void(TestClient&)> send;
    std::function<void(PracticeServer&)> check;
};

template <class Request>
const Request& Last(PracticeServer& server)
{
    const Request* request = server.LastReceived<Request>();
    if (!request)
        throw std::runtime_error("nothing arrived");
    return *request;
}

void ExpectRole(PracticeServer& server, std::array<int, 5> jobGenderThirdFourthFifth)
{
    const Proto::ROLE_BRIEF_INFO& role = Last<Proto::CreateRoleReq>(server).role;
    EXPECT_EQ((std::array<int, 5>{role.job, role.gender, role.param3, role.param4, role.param1}),
              jobGenderThirdFourthFifth);
}

// In the world; the ways out come last.
const Caller kCallers[] = {
    {"the lobby's private line goes as a friend's line",
     [](TestClient&) { ShowWnd<MOBALobbyChatWindow>()->SendChatMessage("Bob", "hi", kChannelPrivate); },
     [](PracticeServer& server) {
         const auto& line = Last<Proto::PrivateChatNtf>(server);
         EXPECT_EQ(line.channel, kWireFriendChat);
         EXPECT_EQ(line.msg.senderName.View(), "Bob");
     }},
    {"the chat window's whisper goes as a private line",
     [](TestClient& client) { client.Eval(R"(CL:ChatWindowSendMessage("/Bob hello", 7))"); },
     [](PracticeServer& server) {
         const auto& line = Last<Proto::PrivateChatNtf>(server);
         EXPECT_EQ(line.channel, kWirePrivateChat);
         EXPECT_EQ(line.msg.senderName.View(), "Bob");
     }},
    {"role creation sends what it is given", [](TestClient&) { GameWndLibAPI::CreateRole("Maker", 3, 2, 4, 5, 6); },
     [](PracticeServer& server) {
         ExpectRole(server, {3, 2, 4, 5, 6});
     }},
    {"the lobby's character is the first of every kind",
     [](TestClient& client) { client.Eval(R"(CL:CreateMOBAChara("Mobber", "Test", "Heard"))"); },
     [](PracticeServer& server) {
         ExpectRole(server, {1, 1, 1, 1, 1});
     }},
    {"the server selection leaves for itself", [](TestClient&) { ServerSelect::DoQuite(); },
     [](PracticeServer& server) { EXPECT_EQ(Last<Proto::ExitGSReq>(server).exitType, 1); }},
    {"quitting to the login window says so", [](TestClient&) { GameWndLibAPI::DoQuiteToLogin(); },
     [](PracticeServer& server) { EXPECT_EQ(Last<Proto::ExitGSReq>(server).exitType, 2); }},
};

TEST(RequestCallers, EachCallerSendsItsOwnFields)
{
    TestClient client;
    client.EnterWorld();
    client.Eval("function Heard() end");
    for (const Caller& caller : kCallers) {
        SCOPED_TRACE(caller.name);
        client.Wait(1100);  // chat lines come at most once a second
        client.Server().ClearReceived();
        caller.send(client);
        client.Wait(200);
        caller.check(client.Server());
    }
}

}  // namespace

// Where several callers send one request through its one function, each keeps the fields that are its own.
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Activity/QuestionWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Item/HeroOther.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/RoleOther.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"
#include "Network/Protocol/Records/CaptchaRecords.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// One case: `send` makes the client act as a certain caller would, and `check` then reads what
// reached the server. They are separate because the test has to let time pass between the two.
struct Caller {
    std::string_view name;
    std::function<void(TestClient&)> send;
    std::function<void(PracticeServer&)> check;
};

// The server's record is cleared before each caller, so what is found here was sent by the caller
// under test and not by an earlier one.
template <class Request>
const Request& Last(PracticeServer& server)
{
    const Request* request = server.LastReceived<Request>();
    // An ASSERT cannot be used in a function that returns a value. GoogleTest reports the
    // exception as a failure of the test and ends it there, so the callers after this one are not
    // tried in that run.
    if (!request)
        throw std::runtime_error("nothing arrived");
    return *request;
}

/// What the hero sent in its last wrapper, if that is a Request; the wrapper's bytes stay the server's.
template <class Request>
const Request* LastThroughHero(PracticeServer& server, Proto::RecordMemory& area)
{
    const Proto::DummyPackage* wrapper = server.LastReceived<Proto::DummyPackage>();
    if (!wrapper)
        return nullptr;
    // The decoded message uses the caller's `area`, which must outlive the use of the returned
    // pointer. A wrapper around some other message gives null, just as no wrapper does.
    return Proto::MessageCast<Request>(Proto::DecodeMessage(wrapper->innerBody.Chars(wrapper->innerLength), area));
}

/// The request came over the player's own connection, or through the hero and not otherwise.
template <class Request>
void ExpectSentBy(PracticeServer& server, bool hero)
{
    Proto::RecordMemory area;
    // Both ways are checked each time. With `hero` true, the bare request must be absent and the
    // wrapped one present, so a request sent twice, once by each way, fails too.
    EXPECT_EQ(server.LastReceived<Request>() != nullptr, !hero);
    EXPECT_EQ(LastThroughHero<Request>(server, area) != nullptr, hero);
}

void ExpectArranged(PracticeServer& server, bool hero, uint8_t container)
{
    ExpectSentBy<Proto::ItemArrange>(server, hero);
    // A second area is needed, because the one inside ExpectSentBy is gone when that function
    // returns.
    Proto::RecordMemory area;
    const Proto::ItemArrange* sorted =
        hero ? LastThroughHero<Proto::ItemArrange>(server, area) : server.LastReceived<Proto::ItemArrange>();
    // Leaves the function before the pointer is read, in case the request did not arrive by the
    // expected way.
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted->arrangeType, container);
}

void ExpectTitle(PracticeServer& server, int title, std::string_view name)
{
    const auto& change = Last<Proto::FamilyTitleModifyReq>(server);
    // Comparing the number and the name as a pair shows both in one failure. The braces widen the
    // number to int without allowing a narrowing.
    EXPECT_EQ(std::pair(int{change.titleId}, change.titleName.View()), std::pair(title, name));
}

/// A page that asks as it is made, shown for a moment.
void Open(RDWnd2DBaseCL* page)
{
    page->AttachNode();
    page->CloseM();
}

/// The picture question, open with a fresh time limit.
QuestionWnd* AskQuestion()
{
    auto* window = ShowWnd<QuestionWnd>();
    window->SetDrawBitImageInfo(77, 0, nullptr, 30);
    return window;
}

void ExpectRole(PracticeServer& server, std::array<int, 5> jobGenderThirdFourthFifth)
{
    const Proto::ROLE_BRIEF_INFO& role = Last<Proto::CreateRoleReq>(server).role;
    // The last three values are not in the order of the field names: the fifth is found in param1.
    // CreateRole("Maker", 3, 2, 4, 5, 6) has to arrive as job 3, gender 2, param3 4, param4 5 and
    // param1 6.
    EXPECT_EQ((std::array<int, 5>{role.job, role.gender, role.param3, role.param4, role.param1}),
              jobGenderThirdFourthFifth);
}

// In the world; the ways out come last.
const Caller kCallers[] = {
    {"the lobby's private line goes as a friend's line",
     [](TestClient&) { ShowWnd<MOBALobbyChatWindow>()->SendChatMessage("Bob", "hi", kChannelPrivate); },
     [](PracticeServer& server) {
         const auto& line = Last<Proto::PrivateChatNtf>(server);
         // The window is given kChannelPrivate, yet the line must arrive as kChatFriend. The
         // whisper in the next case shows the contrast, as it stays kChatPrivate.
         EXPECT_EQ(line.channel, Proto::kChatFriend);
         EXPECT_EQ(line.msg.senderName.View(), "Bob");
     }},
    {"the chat window's whisper goes as a private line",
     [](TestClient& client) { client.Eval(R"(CL:ChatWindowSendMessage("/Bob hello", 7))"); },
     [](PracticeServer& server) {
         const auto& line = Last<Proto::PrivateChatNtf>(server);
         EXPECT_EQ(line.channel, Proto::kChatPrivate);
         EXPECT_EQ(line.msg.senderName.View(), "Bob");
     }},
    {"role creation sends what it is given", [](TestClient&) { GameWndLibAPI::CreateRole("Maker", 3, 2, 4, 5, 6); },
     [](PracticeServer& server) {
         ExpectRole(server, {3, 2, 4, 5, 6});
     }},
    {"the lobby's character is the first of every kind",
     [](TestClient& client) { client.Eval(R"(CL:CreateMOBAChara("Mobber", "Test", "Heard"))"); },
     [](PracticeServer& server) {
         // The script passes three texts and no numbers, so all five values are the client's own
         // choice.
         ExpectRole(server, {1, 1, 1, 1, 1});
     }},
    {"the package sorts over the player's connection", [](TestClient&) { Package::RearrangePackage(); },
     [](PracticeServer& server) { ExpectArranged(server, false, Proto::ItemArrange::kPackage); }},
    {"a warehouse sorts over the player's connection",
     [](TestClient&) { GameItemData::ArrangeItems(Proto::ItemArrange::kWareHouse); },
     [](PracticeServer& server) { ExpectArranged(server, false, Proto::ItemArrange::kWareHouse); }},
    {"the hero's package sorts through the hero", [](TestClient&) { HeroPackage::SettlePackage_OnLButtonUp(); },
     [](PracticeServer& server) { ExpectArranged(server, true, Proto::ItemArrange::kPackage); }},
    {"the role's page asks for the player's custom values",
     [](TestClient&) { Open(new RoleOther("RoleOther", RDGetWndDeskTop())); },
     [](PracticeServer& server) { ExpectSentBy<Proto::PlayerCustomReq>(server, false); }},
    {"the hero's page asks through the hero", [](TestClient&) { Open(new HeroOther("HeroOther", RDGetWndDeskTop())); },
     [](PracticeServer& server) { ExpectSentBy<Proto::PlayerCustomReq>(server, true); }},
    {"a new family title takes the first free number",
     [](TestClient&) { CFamilyDataMgr::GetInstance()->FamilyTitleCreateReq(" Guard "); },
     [](PracticeServer& server) { ExpectTitle(server, CFamilyDataMgr::kFirstFreeTitle, "Guard"); }},
    {"a renamed family title keeps its number",
     [](TestClient&) { CFamilyDataMgr::GetInstance()->FamilyTitleEditReq(3, "Elder"); },
     [](PracticeServer& server) { ExpectTitle(server, 3, "Elder"); }},
    {"a deleted family title goes without a name",
     [](TestClient&) { CFamilyDataMgr::GetInstance()->FamilyTitleDelReq(5); },
     [](PracticeServer& server) { ExpectTitle(server, 5, ""); }},
    {"the question's answer carries the chosen cells and, after its mark, two points",
     [](TestClient& client) {
         AskQuestion();
         // Two touches are needed for the two cells of the answer. Both hit the same control at
         // the same place, which is why the check can expect equal cells.
         client.Tap("QuestionWnd/BitImage");
         client.Tap("QuestionWnd/BitImage");
         client.Tap("QuestionWnd/Send");
     },
     [](PracticeServer& server) {
         const auto& answer = Last<Proto::CaptchaAck>(server);
         EXPECT_EQ(answer.cell1, answer.cell2);  // both touches fell on one cell
         // A cell of kCaptchaNewPicture would turn the answer into a request for another picture,
         // as the next case sends it.
         EXPECT_LT(answer.cell1, Proto::kCaptchaNewPicture);
         const std::string_view bytes = answer.answer.Chars(answer.answerLength);
         // One byte for the mark and two points of two 32-bit coordinates make 1 + 4 * 4 = 17
         // bytes. The ASSERT has to precede the reading of the first byte.
         ASSERT_EQ(bytes.size(), 1u + 4 * sizeof(int32_t));
         EXPECT_EQ(static_cast<uint8_t>(bytes[0]), Proto::kCaptchaAnswerMark);
     }},
    {"the question's other picture is asked with both cells unset and no answer",
     [](TestClient& client) {
         AskQuestion();
         client.Tap("QuestionWnd/Change");
         CloseWnd<QuestionWnd>();
     },
     [](PracticeServer& server) {
         const auto& change = Last<Proto::CaptchaAck>(server);
         EXPECT_EQ(std::tuple(change.cell1, change.cell2, int{change.answerLength}),
                   std::tuple(Proto::kCaptchaNewPicture, Proto::kCaptchaNewPicture, 0));
     }},
    {"a script hands a quest in with the second value 0, where the quest dialog says no reward",
     [](TestClient& client) { client.Eval("CL:SubmitQuestByID(1)"); },
     [](PracticeServer& server) {
         const auto& handedIn = Last<Proto::QuestAccomplish>(server);
         EXPECT_EQ(std::pair(int{handedIn.questId}, int{handedIn.param1}), std::pair(1, 0));
     }},
    {"the server selection leaves for itself", [](TestClient&) { ServerSelect::DoQuite(); },
     [](PracticeServer& server) { EXPECT_EQ(Last<Proto::ExitGSReq>(server).exitType, 1); }},
    {"quitting to the login window says so", [](TestClient&) { GameWndLibAPI::DoQuiteToLogin(); },
     [](PracticeServer& server) { EXPECT_EQ(Last<Proto::ExitGSReq>(server).exitType, 2); }},
};

// All callers share one client and one world, so what a caller leaves behind is still there for
// the next, and the order of the table matters.
TEST(RequestCallers, EachCallerSendsItsOwnFields)
{
    ItemStage stage;
    // The cases that go through the hero need one present; without it there would be no wrapper to
    // find.
    stage.SummonHero();
    TestClient& client = stage.client;
    // The case of the lobby's character hands the script function name "Heard" to the client, so
    // an empty function of that name is defined beforehand.
    client.Eval("function Heard() end");
    for (const Caller& caller : kCallers) {
        SCOPED_TRACE(caller.name);
        client.Wait(1100);  // chat lines come at most once a second
        // Clearing comes after the wait, so that anything the previous caller sent late is
        // discarded as well.
        client.Server().ClearReceived();
        caller.send(client);
        // Gives the request time to reach the server before its record is read.
        client.Wait(200);
        caller.check(client.Server());
    }
}

}  // namespace

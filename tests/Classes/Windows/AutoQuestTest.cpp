// Automatic questing on the starter chain of the practice server: what sets it going, and what ends it.
#include "Classes/Windows/Quest/AutoQuest.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/World/World.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr uint16_t kFirstQuest = 1;
constexpr uint16_t kSlimeTrouble = 2;
constexpr int kRoundTripMs = 300;
constexpr uint16_t kQuestWithoutTemplate = 999;
/// Longer than both of the runner's waits, the press of a dialog and the step to the next goal.
constexpr int kLongerThanTheWaitsMs = 20'000;

class AutoQuesting : public testing::Test {
protected:
    AutoQuesting()
    {
        EXPECT_TRUE(
            client.WaitUntil([] { return FindWindow("singleEdit1")->GetTextM().find("(New)") != std::string::npos; }));
        client.Wait(600);  // the tracker's links rest for half a second
    }

    static CPlayerSelfCL& Player() { return *GameSence::GetInstance()->GetPlayerSelf(); }
    static AutoQuest& Runner() { return GameMain::GetInstance()->GetAutoQuest(); }
    template <class Request>
    int Sent()
    {
        return client.Server().CountReceived<Request>();
    }

    /// The one tap that sets the chain going.
    void TurnOn() { client.Tap("TaskWindow/singleBtn1"); }
    void TapStop() { client.Click(CenterOf(*FindWindow("SkillBar/AutoFightImage"))); }

    template <class Notice>
    void Tell(uint16_t questId)
    {
        auto notice = MakeMessage<Notice>();
        notice.questId = questId;
        if constexpr (std::is_same_v<Notice, Proto::QuestAddNtf>)
            notice.traceFlag = 1;
        client.Server().SendToAll(notice);
        client.Step(4);
    }

    /// Nothing that the player did not ask for happens for longer than the runner ever waits: no step, no press of
    /// the dialog, which stays as it was.
    void ExpectStillFor(int milliseconds)
    {
        const int moves = Sent<Proto::MoveReq>();
        const int accepts = Sent<Proto::QuestAccept>();
        const int handIns = Sent<Proto::QuestAccomplish>();
        const bool dialog = GetWnd<TaskOperationDlg>() != nullptr;
        client.Wait(milliseconds);
        EXPECT_EQ(Sent<Proto::MoveReq>(), moves) << "steps";
        EXPECT_EQ(Sent<Proto::QuestAccept>(), accepts);
        EXPECT_EQ(Sent<Proto::QuestAccomplish>(), handIns);
        EXPECT_EQ(GetWnd<TaskOperationDlg>() != nullptr, dialog);
        EXPECT_FALSE(Runner().IsAutoQuesting());
        EXPECT_FALSE(Player().IsPlayingByItself());
    }

    /// What the runner sends as it goes on: a step, an acceptance or a hand-in.
    int Progress() { return Sent<Proto::MoveReq>() + Sent<Proto::QuestAccept>() + Sent<Proto::QuestAccomplish>(); }
    /// Within its waits the runner either sends something more or lets the button read Auto again.
    [[nodiscard]] bool GoesOnOrStopsVisibly()
    {
        const int before = Progress();
        return client.WaitUntil([&] { return Progress() > before || !Player().IsPlayingByItself(); },
                                kLongerThanTheWaitsMs);
    }

    TestClient client{{.sharedContent = true}};
    const uint64_t guid = client.EnterWorld();
};

TEST_F(AutoQuesting, StopEndsTheChainAtEachOfItsWaitsAndTheNextNewsOfTheQuestDoesNotTakeItUp)
{
    // Each moment is met in turn along the first quest, set going again with a tap on the tracker after each Stop.
    const struct {
        const char* moment;
        std::function<bool()> reached;
    } moments[] = {
        {"the step to the next goal waits",
         [&] { return Sent<Proto::QuestAccept>() == 1 && Runner().IsAutoQuesting() && !Player().IsWalking(); }},
        {"the path to the smith is under way", [&] { return Player().IsWalking() && Player().IsPlayingByItself(); }},
        {"the smith's dialog waits for its press",
         [] { return GetWnd<TaskOperationDlg>() && GetWnd<TaskOperationDlg>()->GetOperation() == kQuestFinish; }},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        TurnOn();
        ASSERT_TRUE(client.WaitUntil(m.reached, 30'000));
        ASSERT_TRUE(Player().IsPlayingByItself()) << "the button reads Stop";
        TapStop();
        client.Wait(1000);  // the step that was on its way
        EXPECT_FALSE(Player().IsWalking());
        Tell<Proto::QuestUpdateNtf>(kFirstQuest);
        Tell<Proto::QuestReadyNtf>(kFirstQuest);  // handed in by itself, and the quest that was followed
        Tell<Proto::QuestAddNtf>(kQuestWithoutTemplate);
        ExpectStillFor(kLongerThanTheWaitsMs);
    }
    EXPECT_EQ(Sent<Proto::QuestAccomplish>(), 0);
}

TEST_F(AutoQuesting, TheNextOfferThatAHandInShowsWaitsForThePlayerOrTheRunnersWholeWait)
{
    // The runner carries the player to the smith; the player hands in himself, and then reads the next offer while
    // the server's answers come: the hand-in's, the level's and the achievement's.
    TurnOn();
    for (const uint16_t questId : {kFirstQuest, kSlimeTrouble}) {
        SCOPED_TRACE(questId);
        ASSERT_TRUE(client.WaitUntil(
            [&] {
                const auto* dialog = GetWnd<TaskOperationDlg>();
                return dialog && dialog->GetOperation() == kQuestFinish && dialog->GetQuestID() == questId;
            },
            30'000));
        ASSERT_TRUE(client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Finish")); }));
        client.Wait(1500);  // the smith's answer to the walk's selection of him
        const int accepts = Sent<Proto::QuestAccept>();
        client.Click(CenterOf(*FindWindow("TaskOperationDlg/Finish")));
        ASSERT_TRUE(client.WaitUntil([&] { return Sent<Proto::QuestAccomplish>() == questId; }));

        client.Wait(9000);
        const auto* offer = GetWnd<TaskOperationDlg>();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->GetOperation(), kQuestOffer);
        EXPECT_EQ(offer->GetQuestID(), questId + 1u);
        EXPECT_EQ(Sent<Proto::QuestAccept>(), accepts);
        ASSERT_TRUE(client.WaitUntil([&] { return Sent<Proto::QuestAccept>() == accepts + 1; }, 3000))
            << "the runner's press";
        EXPECT_FALSE(GetWnd<TaskOperationDlg>());
        if (questId == kSlimeTrouble)
            break;

        // The slimes are squashed at once; the hand-in's experience then brings two levels and the first achievement.
        ASSERT_TRUE(client.WaitUntil([&] { return client.Server().CountReceived<Proto::QuestAccept>() == 2; }));
        client.Wait(kRoundTripMs);
        Practice::Player& hero =
            Practice::World::PlayerOf(*client.Server().GetAccounts().FindRole(std::string_view("Hero")));
        Practice::QuestJournal::Change(hero).taken.at(kSlimeTrouble).goals.at(0).current = 3;
        client.RunCommand({"give", "Hero", "health_potion_s", "1"});
    }
}

TEST_F(AutoQuesting, AClickOnAcceptAfterTheRunnerTookTheOfferThatItsOwnHandInShowedIsNotHeardByTheChat)
{
    // The runner hands the first quest in at the smith, which turns the dialog into the next offer, and takes that
    // offer after its wait; the player, who was reading it, clicks its Accept a little later.
    const auto chatShown = [] { return IsShown(FindWindow("ChatWindow/ChatInputEdit")); };
    TurnOn();
    ASSERT_TRUE(client.WaitUntil(
        [] {
            const auto* dialog = GetWnd<TaskOperationDlg>();
            return dialog && dialog->GetOperation() == kQuestOffer && dialog->GetQuestID() == kSlimeTrouble;
        },
        60'000));
    ASSERT_TRUE(client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Confirm")); }));
    const Engine::Vec2 accept = CenterOf(*FindWindow("TaskOperationDlg/Confirm"));
    ASSERT_TRUE(FindWindow("ChatWindowEXHide")->GetWindowRectM().Contains(int(accept.x), int(accept.y)));
    ASSERT_TRUE(client.WaitUntil([] { return !GetWnd<TaskOperationDlg>(); }, 11'000)) << "the runner's press";

    client.Wait(2200);
    client.Click(accept);
    client.Wait(kRoundTripMs);
    EXPECT_FALSE(chatShown()) << "the click meant for Accept";
    EXPECT_EQ(Sent<Proto::QuestAccomplish>(), 1) << "the runner's press of Hand in";
    EXPECT_EQ(Sent<Proto::QuestAccept>(), 2);
    client.Wait(1600);
    client.Click(accept);
    EXPECT_TRUE(client.WaitUntil(chatShown, 1000)) << "the click after";
}

TEST_F(AutoQuesting, AClickOnAcceptAfterANewLoginTookTheOfferAwayIsNotHeardByTheNewChat)
{
    // The connection is lost while the player reads the offer that the runner opened; OK on the notice logs him in
    // again, which closes the offer and makes the HUD anew, chat box and all. He clicks Accept a little later.
    GameSettingParse::GetInstance()->GetAccountSetting()->m_LastLoginAccoutType = AccountSetting::kPasswordLogin;
    const auto chatShown = [] { return IsShown(FindWindow("ChatWindow/ChatInputEdit")); };
    TurnOn();
    ASSERT_TRUE(client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Confirm")); }, 30'000));
    const Engine::Vec2 accept = CenterOf(*FindWindow("TaskOperationDlg/Confirm"));
    client.Wait(1000);  // read for a while
    client.RestartServer();
    Practice::Accounts& accounts = client.Server().GetAccounts();
    ASSERT_EQ(accounts.AddRole(*accounts.Find("tester"), "Hero").Guid(), guid);
    ASSERT_TRUE(client.WaitUntil(
        [] {
            const auto* box = dynamic_cast<MessageBoxCL*>(FindWindow(MessageBoxCL::kDefaultName));
            return box && box->GetMessageBoxType() == MessageBoxCL::kRelogin;
        },
        30'000));
    ASSERT_TRUE(GetWnd<TaskOperationDlg>()) << "the offer waits under the notice";
    client.Tap("MessageBox/MessageBox_OK");
    ASSERT_TRUE(client.WaitUntil([] { return !GetWnd<TaskOperationDlg>(); }, 30'000));
    ASSERT_TRUE(client.WaitUntil(
        [] { return GameStatus::GetInstance()->m_inGame && GameSence::GetInstance()->GetPlayerSelf(); }, 30'000));
    ASSERT_TRUE(FindWindow("ChatWindowEXHide")->GetWindowRectM().Contains(int(accept.x), int(accept.y)));

    client.Wait(2000);
    client.Click(accept);
    client.Wait(kRoundTripMs);
    EXPECT_FALSE(chatShown()) << "the click meant for Accept";
    client.Wait(1000);
    client.Click(accept);
    EXPECT_TRUE(client.WaitUntil(chatShown, 1000)) << "the click after";
}

TEST_F(AutoQuesting, ALoginAfterALostConnectionStartsWithNothingGoingByItself)
{
    GameSettingParse::GetInstance()->GetAccountSetting()->m_LastLoginAccoutType = AccountSetting::kPasswordLogin;
    TurnOn();
    ASSERT_TRUE(client.WaitUntil([&] { return Sent<Proto::QuestAccept>() == 1 && Runner().IsAutoQuesting(); }, 30'000));

    // The server starts again, knowing the role as a kept world does.
    client.RestartServer();
    Practice::Accounts& accounts = client.Server().GetAccounts();
    ASSERT_EQ(accounts.AddRole(*accounts.Find("tester"), "Hero").Guid(), guid);
    ASSERT_TRUE(client.WaitUntil(
        [] {
            const auto* box = dynamic_cast<MessageBoxCL*>(FindWindow(MessageBoxCL::kDefaultName));
            return box && box->GetMessageBoxType() == MessageBoxCL::kRelogin;
        },
        30'000));
    client.Tap("MessageBox/MessageBox_OK");
    ASSERT_TRUE(client.WaitUntil(
        [] { return GameStatus::GetInstance()->m_inGame && GameSence::GetInstance()->GetPlayerSelf(); }, 30'000));
    client.Wait(1000);
    Tell<Proto::QuestAddNtf>(kFirstQuest);  // the taken quest, as the entry into a kept world tells it
    ExpectStillFor(kLongerThanTheWaitsMs);
}

/// The chat opened over whatever the runner is doing is the window on top, and Escape closes it; the quest dialog that
/// the runner opened beneath stays for its press.
TEST_F(AutoQuesting, EscapeClosesTheChatOnTopAtEachOfTheRunnersWaits)
{
    const auto chatShown = [] { return IsShown(FindWindow("ChatWindow/ChatInputEdit")); };
    const struct {
        const char* moment;
        std::function<bool()> reached;
    } moments[] = {
        {"the step to the next goal waits",
         [&] { return Sent<Proto::QuestAccept>() == 1 && Runner().IsAutoQuesting() && !Player().IsWalking(); }},
        {"the path to the smith is under way", [&] { return Player().IsWalking() && Player().IsPlayingByItself(); }},
        {"the smith's dialog waits for its press",
         [] { return GetWnd<TaskOperationDlg>() && GetWnd<TaskOperationDlg>()->GetOperation() == kQuestFinish; }},
        {"the slimes are fought", [&] { return Player().IsAutoAttac() && Player().IsPlayingByItself(); }},
        {"the way back to the smith",
         [&] { return Sent<Proto::QuestAccept>() >= 2 && Player().IsWalking() && !Player().IsAutoAttac(); }},
    };
    TurnOn();
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        ASSERT_TRUE(client.WaitUntil(m.reached, 120'000));
        const RDRect box = FindWindow("ChatWindowEXHide")->GetWindowRectM();
        client.Click(Engine::Vec2(float(box.left + 40), float(box.bottom - 20)));
        ASSERT_TRUE(client.WaitUntil(chatShown));
        client.Press(Engine::Key::Escape);
        EXPECT_TRUE(client.WaitUntil([&] { return !chatShown(); }, 1000));
        EXPECT_TRUE(!GetWnd<TaskOperationDlg>() || IsShown(FindWindow("TaskOperationDlg"))) << "the dialog beneath";
        EXPECT_TRUE(Player().IsPlayingByItself()) << "still questing";
        EXPECT_TRUE(GoesOnOrStopsVisibly());
    }
}

/// The chat is opened at moments all along the chain and Escape pressed two seconds later, as a player does: the
/// runner's dialog may open over the chat meanwhile, and then it is the window on top that the Escape closes. Either
/// way the runner goes on, or the button reads Auto again; it never stands still under Stop.
TEST_F(AutoQuesting, AnEscapeTwoSecondsAfterTheChatOpensClosesTheWindowOnTopAndTheRunnerGoesOnOrVisiblyStops)
{
    const auto chatShown = [] { return IsShown(FindWindow("ChatWindow/ChatInputEdit")); };
    const auto dialogShown = [] { return GetWnd<TaskOperationDlg>() && IsShown(FindWindow("TaskOperationDlg")); };
    TurnOn();
    // Through the smith's two quests, the slimes and the spiders of the next map, to the hand-in that asks for a
    // choice, which the runner leaves to the player.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        client.Wait(700 * (round % 5));
        if (chatShown()) {  // a dialog took the last Escape
            client.Press(Engine::Key::Escape);
            client.Step(4);
        }
        if (!Player().IsPlayingByItself()) {
            TurnOn();
            client.Wait(12'000);  // past the press that the last Escape took away
        }
        const RDRect box = FindWindow("ChatWindowEXHide")->GetWindowRectM();
        client.Click(Engine::Vec2(float(box.left + 40), float(box.bottom - 20)));
        client.Wait(2000);
        const bool dialogBefore = dialogShown();
        const auto* dialog = GetWnd<TaskOperationDlg>();
        client.Press(Engine::Key::Escape);
        client.Step(4);
        if (GetWnd<TaskOperationDlg>() != dialog) {
            EXPECT_TRUE(dialogBefore) << "a dialog that was not in sight took the Escape";
        }
        EXPECT_TRUE(!chatShown() || (dialogBefore && GetWnd<TaskOperationDlg>() != dialog)) << "the Escape did nothing";
        ASSERT_TRUE(GoesOnOrStopsVisibly()) << "quest " << Runner().GetQuestID();
    }
}

}  // namespace

// The tracker, the quest dialog and the log in the real client, on quests of the tests' own.
#include "Classes/Actors/CNpc.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/AutoQuest.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Classes/Windows/Quest/QuestTracing.h"
#include "Classes/Windows/Quest/TaskOpDisplayDlg.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/QuestTemplate.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Platform/Engine/FileSystem.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/StrayPresses.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Game time that Settle lets pass before it starts to ping.
constexpr int kRoundTripMs = 300;
constexpr uint16_t kSmith = 3;

// Runs the real client against the practice server inside the test. Server news comes in through
// Tell and Offer, the player's input through Tap and Click, and the results are read from the
// windows by path and from the requests that the server counted. Quest templates are written
// straight into the client's table by Define, so a test controls texts, rewards and follow-up
// quests. Input or news must be followed by Settle before its effects are checked; Tell, Offer and
// Tap do that themselves, while m_client.Click and m_client.Tap do not.
class QuestWindows : public testing::Test {
protected:
    QuestWindows()
    {
        m_client.EnterWorld();
        Settle();
    }
    // Fails a test also when controls were noted as missing during its run. The body of a
    // destructor runs before the members go, so the client is still there.
    ~QuestWindows() override { EXPECT_THAT(MissingControls::Take(), IsEmpty()); }

    /// Lets the game's time of a round trip pass, and then waits until the server has heard all that the client sent,
    /// and the client the server's answers to it: a second ping leaves after those.
    void Settle()
    {
        m_client.Wait(kRoundTripMs);
        for (int trip = 0; trip < 2; ++trip) {
            // Counted before the ping leaves, so an earlier answer can't end the wait. A failed
            // ASSERT here leaves Settle but not the test that called it.
            const int answers = Sent<Proto::HeartBeatAck>();
            m_client.Server().SendToAll(MakeMessage<Proto::HeartBeatReq>());
            ASSERT_TRUE(m_client.AwaitTransfer([&] { return Sent<Proto::HeartBeatAck>() > answers; }));
        }
    }
    void Tap(std::string_view path)
    {
        m_client.Tap(path);
        Settle();
    }
    static bool Shown(std::string_view path) { return IsShown(FindWindow(path)); }
    // Reads through the pointer unchecked, so the path must name a window that exists.
    static std::string TextAt(std::string_view path) { return FindWindow(path)->GetTextM(); }

    template <class Notice>
    void Tell(uint16_t questId)
    {
        auto notice = MakeMessage<Notice>();
        notice.questId = questId;
        // Only the notice of a new quest has this flag, hence the choice at compile time. It asks
        // the client to track the quest.
        if constexpr (std::is_same_v<Notice, Proto::QuestAddNtf>)
            notice.traceFlag = 1;
        m_client.Server().SendToAll(notice);
        Settle();
    }

    // Replaces the list of quests that the player could accept. An empty list is a real message
    // too: the tests use it to clear the offer that the character starts with.
    void Offer(std::initializer_list<uint16_t> questIds)
    {
        auto notice = MakeMessage<Proto::QuestQueryCanAcceptNtf>();
        for (const uint16_t questId : questIds)
            notice.questIds.Append(notice.questCount, questId);
        m_client.Server().SendToAll(notice);
        Settle();
    }

    /// A side quest that the practice server never offers.
    static QuestHolder& Define(uint16_t id)
    {
        // Creates the entry or reuses it. A second call for the same id resets only the fields set
        // below, so a next_id or rewards given earlier stay. Take relies on that when it defines a
        // quest that a test has already furnished.
        QuestHolder& quest = QuestTemplate::sm_poInstance->quests[id];
        quest.id = id;
        quest.name = "Quest " + std::to_string(id);
        quest.progressing = "Do it";
        quest.accomplishing = "Report";
        // A level out of the character's reach is what keeps the practice server from offering the
        // quest by itself.
        quest.requirements.minLevel = 1000;
        return quest;
    }

    QuestHolder& Take(uint16_t id)
    {
        // The template comes before the notice, because the tracker gives no slot to a quest
        // without one.
        QuestHolder& quest = Define(id);
        Tell<Proto::QuestAddNtf>(id);
        return quest;
    }

    /// Quest 10's hand-in at the smith, which turns the dialog into quest 11's offer; where its Hand in stands.
    Engine::Vec2 OpenHandInBeforeAnOffer()
    {
        // The follow-up quest is what keeps the dialog open after the hand-in: it changes to the
        // offer of 11 in place of closing.
        Define(10).next_id = 11;
        Define(11);
        TaskOperationDlg::Open(10, kQuestFinish, kSmith);
        // Waits until the button has come to rest, since a position taken during an opening
        // movement would miss it later. A function that returns a value can't use ASSERT, hence
        // the EXPECT and the check for null below.
        EXPECT_TRUE(m_client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Finish")); }));
        const RDWnd2DBaseCL* finish = FindWindow("TaskOperationDlg/Finish");
        return finish ? CenterOf(*finish) : Engine::Vec2{};
    }

    template <class Request>
    int Sent()
    {
        // Counts since the connection began or the last ClearReceived, so tests that act more than
        // once compare with a count taken before.
        return m_client.Server().CountReceived<Request>();
    }

    TestClient m_client{{.sharedContent = true}};
};

// Slots are filled without gaps, from quests that have a template and are not cancelled by the
// player.
TEST_F(QuestWindows, TheTrackerShowsExactlyTheSlotsThatItFilled)
{
    // A new character starts with an offer from the elder in the first slot.
    EXPECT_THAT(TextAt("singleEdit1"), testing::AllOf(HasSubstr("(New)"), HasSubstr("Elder Rowan")));
    Offer({});
    EXPECT_TRUE(Shown("NoQuest"));

    Tell<Proto::QuestAddNtf>(999);  // has no template
    Take(10);
    Take(11);
    Take(12);
    EXPECT_FALSE(Shown("NoQuest"));
    // Of 999, 10, 11 and 12 the first has no template and 10 is now cancelled, so 11 takes slot 1,
    // 12 takes slot 2 and slot 3 stays hidden.
    QuestTracing::SetCancelled(10, true);
    Tell<Proto::QuestReadyNtf>(12);
    EXPECT_EQ(m_client.Eval("UI:Lua_TaskQueryAccepted(11) and LuaRet"), CLuaValue(true));
    EXPECT_EQ(m_client.Eval("UI:Lua_TaskQueryReady(11) and LuaRet"), CLuaValue(false));
    EXPECT_THAT(TextAt("singleEdit1"), HasSubstr("Quest 11"));
    // Being ready switches the line from the quest's progressing text to its accomplishing text,
    // and lights the finish effect of that slot alone.
    EXPECT_THAT(TextAt("singleEdit2"), HasSubstr("Report"));
    EXPECT_FALSE(Shown("singleFinishEffect1"));
    EXPECT_TRUE(Shown("singleFinishEffect2"));
    EXPECT_FALSE(Shown("singleTaskClipWnd3"));
    // Called for its side effect: it makes the slot of quest 12 the automatic one.
    TaskWindow::Find()->QuestIDToIdx(12);
    EXPECT_EQ(TaskWindow::Find()->GetAutoSlot(), 2);

    // The first tap folds the quests away and the second brings them back, which the tap on
    // singleBtn1 needs.
    Tap("MainBtn1");
    EXPECT_FALSE(Shown("singleBtn1"));
    Tap("MainBtn1");
    Tap("singleBtn1");  // a goal without a link
    // The goal leads nowhere, but tapping it still moves the automatic slot from 2 to 1.
    EXPECT_EQ(TaskWindow::Find()->GetAutoSlot(), 1);

    for (const uint16_t questId : {11, 12, 999})
        Tell<Proto::QuestCompleteNtf>(questId);
    // Quest 10 is still accepted at this point. The tracker counts as empty because the player
    // cancelled it there, and the automatic slot falls back to 0.
    EXPECT_TRUE(Shown("NoQuest"));
    EXPECT_EQ(TaskWindow::Find()->GetAutoSlot(), 0);
    EXPECT_FALSE(QuestData::GetInstance()->FindQuestTrace(999));
}

// The same sixteen seconds are waited twice. With the offer that the character starts with, no
// request goes out; once an empty offer has cleared it, exactly one does.
TEST_F(QuestWindows, TheTrackerAsksForOffersOnlyWhileItKnowsNoMainLine)
{
    const int before = Sent<Proto::QuestQueryCanAccept>();
    m_client.Wait(16'000);
    EXPECT_EQ(Sent<Proto::QuestQueryCanAccept>(), before);
    Offer({});
    m_client.Wait(16'000);
    EXPECT_EQ(Sent<Proto::QuestQueryCanAccept>(), before + 1);
}

TEST_F(QuestWindows, ALayoutsPagedListScrollsAndTakesTouchesOnlyOnLinks)
{
    // A layout file in the extra data folder is picked up by the next TaskWindow. This one has a
    // single scrolling text and two tabs in place of the separate slots.
    const std::string folder = GameStatus::GetInstance()->GetExteraDataPath() + "/GUILayout/";
    Engine::FileSystem::CreateDirectories(folder);
    Engine::FileSystem::WriteFile(folder + "TaskWindow.lay", R"(<Root><Wnd UIType="14" PosX="500" PosY="200">
        <C UIType="1" UIID="ClipWnd"/> <C UIType="1" UIID="NoQuest"/> <C UIType="1" UIID="EditBack"/>
        <C UIType="4" UIID="Edit0" SizeX="60" SizeY="24"/> <C UIType="4" UIID="Edit1" PosX="60" SizeX="60" SizeY="24"/>
        <C UIType="12" UIID="TaskText" PosY="30" SizeX="200" SizeY="88"/> <C UIType="10" UIID="TaskScroll" Length="88"/>
        </Wnd></Root>)");
    // Gives the tracker a quest that can be accepted, whose title is then the link to tap.
    QuestData::GetInstance()->AddCanAcceptQuestTrace(Define(10).id);
    auto* tracker = new TaskWindow("Paged", RDGetWndDeskTop());
    tracker->AttachNode();
    auto* text = tracker->FindChild<RDWnd2DRichEditCL>("TaskText");
    // The title is marked up as a link and "plain" is not. The empty lines make the text taller
    // than the 88 units of its pane, so that the scroll bar has a reason to show.
    text->AppendString("#TITLE#Quest 10#TITLEEND#\nplain\n\n\n\n\n\n");
    Settle();
    EXPECT_TRUE(tracker->FindChild("TaskScroll")->GetVisibleM());
    // This point lies on the plain second line. The pane disowns it, so a touch there goes to
    // whatever is beneath.
    EXPECT_FALSE(text->PtInWindowM(10, 30));

    Tap("Paged/Edit1");
    // The marker moves to the tapped tab, whose PosX in the layout is 60.
    EXPECT_EQ(tracker->FindChild("EditBack")->GetPosM().x, 60);
    const RDPoint title = text->GetPosInScreenM(10, 10);
    m_client.Tap(Engine::Vec2(title.x, title.y));
    EXPECT_TRUE(GetWnd<QuestDlg>());
}

// Closing or cancelling a side quest's offer declines it, while closing a main line offer accepts
// it. Confirm must send one request and not two, although the dialog closes after it as well.
TEST_F(QuestWindows, AnOfferIsAcceptedOnceAndByClosingOnlyOnTheMainLine)
{
    Define(10);
    Define(11).type = kMainLineQuest;
    const struct {
        uint16_t questId;
        const char* button;
        int accepts;
    } cases[] = {{10, "Close", 0}, {10, "Cancel", 0}, {10, "Confirm", 1}, {11, "Close", 1}, {11, "Confirm", 1}};
    for (const auto& c : cases) {
        // The server's count runs on through the cases, so each is judged by the difference.
        const int before = Sent<Proto::QuestAccept>();
        TaskOperationDlg::Open(c.questId, kQuestOffer, 0);
        Tap(std::string("TaskOperationDlg/") + c.button);
        EXPECT_FALSE(GetWnd<TaskOperationDlg>());
        EXPECT_EQ(Sent<Proto::QuestAccept>() - before, c.accepts) << c.questId << c.button;
    }
    TaskOperationDlg::Open(999, kQuestOffer, 0);  // has no template
    EXPECT_FALSE(GetWnd<TaskOperationDlg>());
}

// The dialog goes away on the click and leaves the chat bar under the pointer. What remains of the
// same click must not open the chat input.
TEST_F(QuestWindows, AQuickClickOnTheDialogIsNotHeardByTheChatBeneathIt)
{
    TaskOperationDlg::Open(1, kQuestOffer, 0);
    ASSERT_TRUE(m_client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Confirm")); }));
    const Engine::Vec2 accept = CenterOf(*FindWindow("TaskOperationDlg/Confirm"));
    // Without this overlap the test would pass for no reason, as the click could not reach the
    // chat anyway.
    ASSERT_TRUE(FindWindow("ChatWindowEXHide")->GetWindowRectM().Contains(int(accept.x), int(accept.y)))
        << "over the chat";
    m_client.Click(accept);
    Settle();
    EXPECT_FALSE(GetWnd<TaskOperationDlg>());
    EXPECT_FALSE(Shown("ChatWindow/ChatInputEdit"));
}

// The dialog accepts an offer by itself after a while, perhaps just as the player reaches for the
// button. A click where Accept stood is swallowed for some time, while one beside the dialog, a
// second one on the spot, or one after the dialog has long gone opens the chat.
TEST_F(QuestWindows, AClickMeantForTheDialogThatPressedItselfAwayIsNotHeardByTheChat)
{
    // The frame's tick moves in steps of a frame and may trail the clock by two.
    constexpr int kLongGoneMs = RDUIManagerCL::kGoneWindowFirstPressMs + 100;
    const struct {
        const char* what;
        bool restsOnAccept;  // the last press, as the offer goes
        bool onDialog;
        // Milliseconds between the dialog's going and the click; 0 clicks right after the dialog
        // is seen to be gone.
        int delay;
        bool opensChat;
        bool thenAgain = false;  // a second click there, a second later, opens the chat
    } cases[] = {
        {"on the Accept button, in the next frame", false, true, 0, false},
        {"on the chat beside the dialog, in the next frame", false, false, 0, true},
        // The player reads the offer, and clicks Accept a little after automatic questing took it.
        {"on the Accept button, 2.5 s later, and again", false, true, 2500, false, true},
        {"on the Accept button, once the dialog has long gone", false, true, kLongGoneMs, true},
        // The player reads the offer that his hand-in brought, and clicks as automatic questing takes it.
        {"on the Accept button where he pressed Hand in, a second later", true, true, 1000, false},
        {"on the chat beside it, a second later", true, false, 1000, true},
        {"on the Accept button where he pressed Hand in, 2.5 s later, and again", true, true, 2500, false, true},
        {"on the Accept button where he pressed Hand in, once it has long gone", true, true, kLongGoneMs, true},
    };
    // Ids are not reused, so that no case meets a quest already accepted or handed in. The first
    // four cases take 20 to 23, and the hand-in cases take pairs: 24 and 25, then 26 and 27, up to
    // 30 and 31.
    uint16_t questId = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.restsOnAccept) {
            // The player hands the last quest in, and the next offer puts its Accept where he pressed.
            Define(questId).next_id = questId + 1;
            Define(questId + 1);
            TaskOperationDlg::Open(questId, kQuestFinish, kSmith);
            questId += 2;
            ASSERT_TRUE(m_client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Finish")); }));
            // This press leaves the pointer's last press on the very spot where the new offer's
            // Accept appears. The guard must not take that old press for the player's first
            // attempt after the dialog went.
            m_client.Click(CenterOf(*FindWindow("TaskOperationDlg/Finish")));
        } else {
            Define(questId);
            TaskOperationDlg::Open(questId++, kQuestOffer, 0);
        }
        ASSERT_TRUE(m_client.WaitUntil([] { return IsSettled(FindWindow("TaskOperationDlg/Confirm")); }));
        const Engine::Vec2 accept = CenterOf(*FindWindow("TaskOperationDlg/Confirm"));
        const RDRect dialog = FindWindow("TaskOperationDlg")->GetWindowRectM();
        const RDRect chat = FindWindow("ChatWindowEXHide")->GetWindowRectM();
        // Straight below Accept, halfway between the lower edges of dialog and chat bar. That is
        // outside the one and inside the other, which the next line makes sure of.
        const Engine::Vec2 beside(accept.x, (dialog.bottom + chat.bottom) / 2);
        ASSERT_TRUE(chat.Contains(int(beside.x), int(beside.y)) && !dialog.Contains(int(beside.x), int(beside.y)));
        // Nobody presses anything here. Automatic questing has to accept within eleven seconds,
        // and the case's delay counts from that moment.
        ASSERT_TRUE(m_client.WaitUntil([] { return !GetWnd<TaskOperationDlg>(); }, 11'000)) << "pressed itself";

        m_client.Wait(c.delay);
        m_client.Click(c.onDialog ? accept : beside);
        Settle();
        EXPECT_EQ(Shown("ChatWindow/ChatInputEdit"), c.opensChat);
        if (c.thenAgain) {
            // The first click was swallowed. Clicking the same place again shows that the player
            // means the chat, so this one gets through.
            m_client.Wait(1000);
            m_client.Click(accept);
            Settle();
            EXPECT_TRUE(Shown("ChatWindow/ChatInputEdit")) << "the click after";
        }
        // Leaves the input closed, since the next case judges by whether it opens.
        if (Shown("ChatWindow/ChatInputEdit"))
            Tap("ChatWindow/Close");
    }
}

// Counterpart of the double click test below. The hand-in went by itself and the player has not
// pressed here before, so his click on the new offer is his first and counts at once.
TEST_F(QuestWindows, AClickOnTheNextOfferThatTheAutomaticHandInShowedTakesIt)
{
    const Engine::Vec2 handIn = OpenHandInBeforeAnOffer();
    // The dialog can be read without a check for null because it stays open and changes from quest
    // 10 to quest 11.
    ASSERT_TRUE(m_client.WaitUntil([] { return GetWnd<TaskOperationDlg>()->GetQuestID() == 11; }, 11'000));

    m_client.Click(handIn);  // where Accept now stands
    Settle();
    EXPECT_EQ(Sent<Proto::QuestAccept>(), 1);
    EXPECT_FALSE(GetWnd<TaskOperationDlg>());
}

// Accept appears exactly where Hand in was, so the second press of a double click would accept a
// quest unread. It is ignored and the offer stays open.
TEST_F(QuestWindows, ADoubleClickOnHandInDoesNotTakeTheNextOfferUnread)
{
    const Engine::Vec2 handIn = OpenHandInBeforeAnOffer();
    m_client.Click(handIn);
    ASSERT_EQ(GetWnd<TaskOperationDlg>()->GetQuestID(), 11) << "the next offer, its Accept where Hand in was";
    // A slow double click's second press.
    m_client.Wait(400);
    m_client.Click(handIn);
    Settle();
    EXPECT_EQ(Sent<Proto::QuestAccept>(), 0);
    ASSERT_TRUE(GetWnd<TaskOperationDlg>());

    // Once he has read it, his click takes it.
    m_client.Wait(1000);
    // More than a second has passed since the first press, so this is a click of its own.
    m_client.Click(handIn);
    Settle();
    EXPECT_EQ(Sent<Proto::QuestAccept>(), 1);
    EXPECT_FALSE(GetWnd<TaskOperationDlg>());
}

// Item8 is the first cell of the rewards to choose from, and tapping it opens a tip. The click on
// Finish must close the tip and hand the quest in as well, without a second click.
TEST_F(QuestWindows, TheFirstHandInAfterChoosingARewardHandsIn)
{
    Define(10).rewards.optionals = {{111, 1}, {112, 1}};
    TaskOperationDlg::Open(10, kQuestFinish, kSmith);
    Tap("TaskOperationDlg/Item8");
    ASSERT_TRUE(Shown("GUITipPanel")) << "the choice shows its tip";
    m_client.Click(CenterOf(*FindWindow("TaskOperationDlg/Finish")));
    Settle();
    EXPECT_EQ(Sent<Proto::QuestAccomplish>(), 1);
    EXPECT_FALSE(Shown("GUITipPanel"));
    EXPECT_FALSE(GetWnd<TaskOperationDlg>());
}

// The server's answer to a selection can arrive after the hand-in and still list the quest as
// finishable. It must neither reopen that quest nor replace the follow-up offer already on show.
TEST_F(QuestWindows, AnAnswerToTheSelectionThatComesAfterTheHandInDoesNotBringTheQuestBack)
{
    constexpr uint16_t kElder = 1;
    // The answer below carries this character's id, so he has to be in the scene.
    ASSERT_TRUE(GameSence::GetInstance()->GetNPCByTemplateID(kElder));
    // The elder's answer to a selection made while the quest was ready.
    const auto answer = [&](uint16_t questId) {
        auto page = MakeMessage<Proto::NpcTalkAck>();
        page->npcId = GameSence::GetInstance()->GetNPCByTemplateID(kElder)->GetID();
        page->talk.Assign(page->talkLength, "Well met.");
        page->questCount = 1;
        Proto::QUEST_STATE_ITEM item{.text1 = {}, .param1 = questId, .param2 = NpcTalk::_TASK::kFinishable};
        // One page with one quest, listed as ready to be handed in: the news that is out of date
        // by the time it arrives.
        page->quests[0].quests.Append(page->quests[0].questCount, item);
        m_client.Server().SendToAll(page);
        Settle();
    };
    const struct {
        uint16_t questId;
        uint16_t nextId;  // offered by the dialog after the hand-in
    } cases[] = {{10, 0}, {12, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questId);
        Define(c.questId).next_id = c.nextId;
        if (c.nextId != 0)
            Define(c.nextId);
        // Defines the quest once more, which leaves the next_id set above untouched.
        Take(c.questId);
        Tell<Proto::QuestReadyNtf>(c.questId);
        TaskOperationDlg::Open(c.questId, kQuestFinish, kElder);
        Tap("TaskOperationDlg/Finish");
        ASSERT_EQ(m_client.Server().LastReceived<Proto::QuestAccomplish>()->questId, c.questId);

        answer(c.questId);
        const TaskOperationDlg* dialog = GetWnd<TaskOperationDlg>();
        // With no follow-up there must be no dialog, which reads as 0 and equals the nextId of
        // that case. Otherwise the dialog must still be at quest 13, not back at 12.
        EXPECT_EQ(dialog ? dialog->GetQuestID() : 0u, c.nextId);
        if (dialog) {
            EXPECT_EQ(dialog->GetOperation(), kQuestOffer);
            Tap("TaskOperationDlg/Cancel");
        }
        EXPECT_FALSE(GetWnd<NpcTalk>()) << "the talk of that answer is gone with it";
    }

    // Done and taken again, the quest is the elder's to take in once more.
    Tell<Proto::QuestDropNtf>(10);
    Take(10);
    Tell<Proto::QuestReadyNtf>(10);
    // The same page as before, and now it opens the hand-in. The client stops ignoring such an
    // answer once the quest has been dropped and taken anew.
    answer(10);
    ASSERT_TRUE(GetWnd<TaskOperationDlg>());
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetQuestID(), 10u);
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetOperation(), kQuestFinish);
}

TEST_F(QuestWindows, AChoiceOfRewardDoesNotOutliveItsQuest)
{
    // Both quests have rewards to choose from, so a choice carried over from the first to the
    // second would show.
    Define(10).rewards.optionals = Define(11).rewards.optionals = {{111, 1}, {112, 1}};
    Define(10).next_id = 11;
    TaskOperationDlg::Open(10, kQuestFinish, kSmith);
    Tap("TaskOperationDlg/Item8");
    m_client.Tap(Engine::Vec2(5, 500));  // closes the item's tip
    Settle();
    ASSERT_FALSE(Shown("GUITipPanel"));
    Tap("TaskOperationDlg/Finish");
    // The choice is sent counting from 1, and Item8 is the first to choose from.
    EXPECT_EQ(m_client.Server().LastReceived<Proto::QuestAccomplish>()->param1, 1);

    TaskOperationDlg* dialog = GetWnd<TaskOperationDlg>();
    EXPECT_EQ(dialog->GetQuestID(), 11u);
    EXPECT_EQ(dialog->GetOperation(), kQuestOffer);
    // The dialog was not opened anew for the offer; it is the same window, and it keeps the
    // character who took the hand-in.
    EXPECT_NE(dialog->GetNpcGUID(), 0u) << "still the smith's dialog";
    EXPECT_EQ(QuestData::GetInstance()->GetNextMoveType(), QuestNextAutoMoveData::kOpenOffer);

    // Without a choice the player is asked for one, and nothing is handed in.
    TaskOperationDlg::Open(11, kQuestFinish, kSmith);
    // Quest 10's hand-in is still in the server's record and would spoil the count of zero below.
    m_client.Server().ClearReceived();
    m_client.Wait(StrayPresses::kSecondClickMs + 100);  // no second click of the hand-in's
    Tap("TaskOperationDlg/Finish");
    Settle();
    EXPECT_EQ(m_client.Server().CountReceived<Proto::QuestAccomplish>(), 0);
    EXPECT_TRUE(FindText("Choose one of the rewards first."));
    EXPECT_TRUE(GetWnd<TaskOperationDlg>());

    // Without rewards to choose from, no question is asked and 0xFFFF goes out in place of a
    // choice.
    Define(12);
    TaskOperationDlg::Open(12, kQuestFinish, kSmith);
    Tap("TaskOperationDlg/Finish");
    EXPECT_EQ(m_client.Server().LastReceived<Proto::QuestAccomplish>()->param1, 0xFFFF) << "nothing to choose";
    EXPECT_FALSE(GetWnd<TaskOperationDlg>());
}

// Left alone, the dialog hands in after a while. Quest 11 has a fixed reward and goes by itself.
// Quest 10 waits because a choice is due, and goes on waiting after the player has looked at a
// fixed reward or picked one.
TEST_F(QuestWindows, TheDialogAnswersItselfUnlessThePlayerLooksAtTheRewardsOrMustChooseOne)
{
    QuestHolder& quest = Define(10);
    quest.rewards.awards = {{111, 1}};
    quest.rewards.optionals = {{111, 1}, {112, 1}};
    Define(11).rewards.awards = {{111, 1}};
    const struct {
        uint16_t questId;
        const char* cell;
        int sends;
    } cases[] = {{11, "", 1}, {10, "", 0}, {10, "Item1", 0}, {10, "Item8", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.questId) + c.cell);
        const int before = Sent<Proto::QuestAccomplish>();
        TaskOperationDlg::Open(c.questId, kQuestFinish, kSmith);
        if (*c.cell) {
            Tap(std::string("TaskOperationDlg/") + c.cell);
            m_client.Tap(Engine::Vec2(5, 500));                       // closes the item's tip
            // Opening the same quest again must not make the dialog forget that the player touched
            // the rewards, or it would hand in behind his back.
            TaskOperationDlg::Open(c.questId, kQuestFinish, kSmith);  // as the character's answer to the selection does
        }
        m_client.Wait(11'000);
        EXPECT_EQ(Sent<Proto::QuestAccomplish>() - before, c.sends);
        // A dialog that did not send is still open, and one that sent is gone, as quest 11 has no
        // follow-up.
        EXPECT_EQ(GetWnd<TaskOperationDlg>() != nullptr, c.sends == 0);
        CloseWnd<TaskOperationDlg>();
        Settle();
    }
}

// The texts must be taken as GBK outright. Testing whether the bytes are valid UTF-8 first would
// give the wrong characters here.
TEST_F(QuestWindows, TheTalkShowsAQuestsGbkTextAndGoalWhenTheirBytesAlsoFormUtf8)
{
    // GBK "拾取" is CA B0 C8 A1, which is also two well-formed UTF-8 characters.
    QuestHolder& quest = Define(10);
    quest.brief = Gbk("拾取");
    quest.progressing = Gbk("拾取");
    TaskOperationDlg::Open(10, kQuestOffer, 0);
    Settle();
    EXPECT_THAT(TextAt("TaskOpDisplayArea/Description"), HasSubstr(Gbk("拾取")));
    EXPECT_THAT(TextAt("TaskOpDisplayArea/GoalDescrip"), HasSubstr(Gbk("拾取")));
}

TEST_F(QuestWindows, ALongQuestScrollsAndAnUnfinishedOneShowsNoRewards)
{
    QuestHolder& quest = Define(10);
    // Twenty rewards and twenty lines of text together overflow the pane, which brings up the
    // scroll bar.
    quest.rewards.optionals.assign(20, {111, 1});
    for (int line = 0; line < 20; ++line)
        quest.brief += "A line\n";
    TaskOperationDlg::Open(10, kQuestOffer, 0);
    Settle();
    auto* pane = dynamic_cast<TaskOpDisplayDlg*>(FindWindow("TaskOpDisplayArea"));
    auto* bar = dynamic_cast<RDWnd2DScrollBarVCL*>(FindWindow("TaskOperationDlg/ScrollBar"));
    ASSERT_TRUE(IsShown(bar));
    // The rewards to choose from start at Item8, so this is the eleventh of the twenty.
    EXPECT_TRUE(Shown("Item18"));

    const float top = pane->GetNode()->GetPosition().y;
    // Far past the end on purpose: the position is held to the part of the content that does not
    // fit.
    bar->SetCurPos(100'000);
    Settle();
    const int hidden = pane->GetDisplayTotalHeight() - pane->GetSizeM().height;
    // The window's offset goes down by the hidden height while the engine's node goes up by the
    // same amount, as the two count y in opposite directions.
    EXPECT_EQ(pane->GetWndOffset().y, -hidden);
    EXPECT_FLOAT_EQ(pane->GetNode()->GetPosition().y, top + hidden);

    // An unfinished quest opened in the same dialog drops the rewards and starts at the top, so
    // nothing of the earlier scrolling may remain.
    TaskOperationDlg::Open(10, kQuestAwait, 0);
    EXPECT_FALSE(IsShown(bar));
    EXPECT_EQ(pane->GetWndOffset().y, 0);
    EXPECT_FALSE(Shown("Item18"));
    EXPECT_TRUE(Shown("FinishDisable"));
}

// After a hand-in the client remembers what to do about the follow-up quest, and acts or lets go
// once the next list of offers arrives.
TEST_F(QuestWindows, ThePendingMoveWaitsForTheOffers)
{
    QuestData* store = QuestData::GetInstance();
    Define(10).next_id = 2;
    Offer({});
    Tell<Proto::QuestCompleteNtf>(10);
    // Quest 2 was not on offer when 10 was completed, so the move is kept, together with a link to
    // the character who gives it.
    EXPECT_EQ(store->GetNextMoveType(), QuestNextAutoMoveData::kOpenAfterTeleport);
    EXPECT_EQ(store->GetNextAutoMoveData().target, "#NPCLINK<NPCKEYNAME:smith, QUESTID : 2, STR : Borin>#");
    Offer({1});
    // The offers use the move up, although quest 2 is not among them.
    EXPECT_EQ(store->GetNextMoveType(), QuestNextAutoMoveData::kNone);

    store->SetNextAutoMoveData({2, "", QuestNextAutoMoveData::kOpenOffer});
    // This time the pending quest is in the list, so its offer opens, and the move is cleared
    // after it.
    Offer({2});
    ASSERT_TRUE(GetWnd<TaskOperationDlg>());
    EXPECT_EQ(GetWnd<TaskOperationDlg>()->GetQuestID(), 2u);
    EXPECT_EQ(store->GetNextMoveType(), QuestNextAutoMoveData::kNone);
}

// The log and the tracker keep separate views: a quest that the player stops tracking leaves the
// tracker but stays in the log until it is dropped or completed.
TEST_F(QuestWindows, TheLogListsAnUntrackedQuestAndForgetsADroppedOne)
{
    QuestHolder& rich = Define(10);
    rich.rewards.modifiers = {{QuestRewardsAttrExt::kGold, 25'000}, {QuestRewardsAttrExt::kExp, 9999}};
    rich.rewards.optionals = {{111, 1}};
    Define(11).rewards.modifiers = {{QuestRewardsAttrExt::kExp, 5}};
    Offer({});
    Take(10);
    Take(11);
    ShowWnd<QuestDlg>();
    // 25'000 is shortened to "20k", the part below ten thousand being cut off, whereas 9999 is
    // still written out.
    EXPECT_EQ(TextAt("CoinEdit"), "20k");
    EXPECT_EQ(TextAt("ExpEdit"), "9999");

    // Stops tracking quest 10. The button now offers the way back, and quest 11 moves up into the
    // tracker's first slot.
    Tap("TraceQuest");
    EXPECT_EQ(TextAt("TraceQuest"), "Track");
    EXPECT_THAT(TextAt("singleEdit1"), HasSubstr("Quest 11"));
    GetWnd<QuestDlg>()->UpdataQuestData();
    EXPECT_EQ(TextAt("QuestBtn0/Name"), "Quest 10");
    EXPECT_EQ(TextAt("QuestBtn0/Goal"), "Goal: Do it");
    Tap("goForTask");  // has no link to follow

    Tap("QuestBtn1");
    // Quest 11 gives no gold, so the coins are hidden and the experience stands at this place.
    EXPECT_EQ(FindWindow("ExpBG")->GetPosM().x, 280);
    EXPECT_FALSE(Shown("CoinsBG") || Shown("TraceQuest"));

    Tell<Proto::QuestCompleteNtf>(11);
    // The selected quest has just gone, so its row goes, and so does the button that would drop
    // it.
    EXPECT_FALSE(Shown("QuestBtn1") || Shown("DropQuest"));
    Tap("QuestBtn0");
    Tap("DropQuest");
    EXPECT_EQ(m_client.Server().LastReceived<Proto::QuestDrop>()->questId, 10);
    // Dropping also forgets that the player had stopped tracking the quest, so it is tracked again
    // if he takes it later.
    EXPECT_FALSE(QuestTracing::IsCancelled(10));
    Tell<Proto::QuestDropNtf>(10);
    EXPECT_FALSE(Shown("QuestDlg/Optional") || Shown("QuestDlg/Item7"));
}

TEST_F(QuestWindows, AQuestsTextsShowAsTheQuestFileWroteThemWhateverTheirBytesLookLike)
{
    // GBK, as the quest files are, whose bytes here happen to form UTF-8 too ("Boé").
    QuestHolder& quest = Define(10);
    quest.name = "Bo\xC3\xA9";
    quest.progressing = "Find \xC3\xA9";
    Offer({});
    // Sent directly and not through Take, which would define the quest again and write over the
    // name and goal set above.
    Tell<Proto::QuestAddNtf>(10);
    EXPECT_THAT(TextAt("singleEdit1"), testing::AllOf(HasSubstr("Bo\xC3\xA9"), HasSubstr("Find \xC3\xA9")));
    ShowWnd<QuestDlg>();
    GetWnd<QuestDlg>()->UpdataQuestData();
    EXPECT_EQ(TextAt("QuestBtn0/Name"), "Bo\xC3\xA9");
    EXPECT_EQ(TextAt("QuestBtn0/Goal"), "Goal: Find \xC3\xA9");
    EXPECT_EQ(TextAt("QuestDlg/titleEdit"), "Bo\xC3\xA9");
}

// The empty log has two texts, one for when nobody offers a quest and one for when somebody does.
// A quest in the log hides both.
TEST_F(QuestWindows, AnEmptyLogSaysWhetherAnybodyHasWork)
{
    Offer({});
    ShowWnd<QuestDlg>();
    EXPECT_TRUE(Shown("QuestDlg/NoWorkLine"));
    EXPECT_FALSE(Shown("QuestDlg/NoQuestLine"));
    // The log is open already, so this checks that a new list of offers changes the text on the
    // spot.
    Offer({1});
    EXPECT_TRUE(Shown("QuestDlg/NoQuestLine"));
    EXPECT_FALSE(Shown("QuestDlg/NoWorkLine"));
    Take(10);
    EXPECT_FALSE(Shown("QuestDlg/NoQuestLine") || Shown("QuestDlg/NoWorkLine"));
}

TEST_F(QuestWindows, WithoutClassicTalkTheLogStacksItsControls)
{
    Take(10);
    // Set before the log is shown, so that it is opened with the other arrangement.
    GameStatus::GetInstance()->m_classicNpcTalk = false;
    ShowWnd<QuestDlg>();
    const RDWnd2DBaseCL* heading = FindWindow("TaskDisplayArea/Goal");
    EXPECT_EQ(FindWindow("FromNPC")->GetPosM().x, 83);
    // The goal's text starts at the left edge directly under its heading, at the heading's y plus
    // its height.
    EXPECT_EQ(FindWindow("GoalEdit")->GetPosM(), (RDPoint{0, heading->GetPosM().y + heading->GetSizeM().height}));
}

TEST_F(QuestWindows, ANewCampaignLeavesAReminder)
{
    m_client.Server().SendToAll(MakeMessage<Proto::CampaignRunNtf>());
    Settle();
    // Exactly one callback is left under this name once the campaign's notice has been handled.
    EXPECT_EQ(ZCallBackMgr::s_instance.GetCallBackCount("新活动提醒", "新活动提醒"), 1);
}

}  // namespace

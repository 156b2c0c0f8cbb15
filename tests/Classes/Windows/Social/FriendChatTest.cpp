/*
 * Exercises private chat through its real windows: a window per partner, a bar with the names of
 * minimised ones, and a history that outlives both. Incoming lines enter at the friend manager,
 * which passes them to the open window or else to the bar. Outgoing lines are typed into the
 * window's edit and checked where they end up, at the practice server and in the history. The
 * fixture brings the client into the world first, because the bar belongs to the main interface.
 */
#include "Classes/Windows/Social/FriendChatWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Social/FriendChatMinWnd.h"
#include "Classes/Windows/Social/FriendChatRecordWnd.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

class FriendChat : public testing::Test {
protected:
    void SetUp() override { m_client.EnterWorld(); }
    // A control that was looked up in vain fails the test here, unless the test has taken the list
    // itself beforehand.
    void TearDown() override { EXPECT_EQ(MissingControls::Take(), std::vector<std::string>()); }

    static CFriendDataMgr& Friends() { return *CFriendDataMgr::GetInstance(); }
    // Dereferences the main interface unchecked, so it may be called only once the client is in
    // the world.
    static FriendChatMinWnd& Bar() { return *GetWnd<GameMainInterface>()->GetChatMinWnd(); }
    static std::string Shown(const GameWnd& window, std::string_view edit)
    {
        return window.Child<RDWnd2DRichEditCL>(edit)->GetShowText();
    }
    static std::string ButtonText(int button) { return Bar().Child("Btn_" + std::to_string(button))->GetTextM(); }

    TestClient m_client;
};

TEST_F(FriendChat, LinesGoToTheOpenWindowElseToTheBarAndComeBackFromTheHistory)
{
    FriendChatWnd* window = Friends().ShowFriendChatWnd("Ann");
    ASSERT_TRUE(window);
    EXPECT_EQ(Friends().ShowFriendChatWnd("Ann"), window);
    Friends().OnRecvFriendChatMsg("Ann", "hello");
    EXPECT_NE(Shown(*window, "ContentRE").find("hello"), std::string::npos);

    Friends().MinimizeFriendChatWnd(window);
    m_client.Step(2);
    EXPECT_EQ(Friends().GetFriendChatWnd("Ann"), nullptr);
    // Minimising moves the name from the manager to the bar: the lookup above finds no window for
    // Ann any more.
    EXPECT_EQ(Bar().GetNames(), std::vector<std::string>{"Ann"});
    EXPECT_TRUE(Bar().GetVisibleM());
    // Twice while minimised blinks as once.
    Friends().OnRecvFriendChatMsg("Ann", "are you there");
    // Bob never had a window; his line alone puts his name on the bar, after Ann's.
    Friends().OnRecvFriendChatMsg("Bob", "me too");
    Friends().OnRecvFriendChatMsg("Ann", "again");
    EXPECT_EQ(Bar().GetNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(Bar().GetBlinkingNames(), (std::vector<std::string>{"Ann", "Bob"}));
    // The history counts lines whether or not a window was open: one came before the minimising
    // and two after it. Bob's is kept apart.
    EXPECT_EQ(CFriendChatRecordMgr::GetInstance()->GetRecords("Ann", "Hero").size(), 3u);

    // Button 0 holds Ann, the first of the two names. Tapping it opens her window and takes her
    // off the bar, while Bob stays there blinking.
    m_client.Tap("FriendChatMinWnd/Btn_0");
    FriendChatWnd* again = Friends().GetFriendChatWnd("Ann");
    ASSERT_TRUE(again);
    EXPECT_EQ(Bar().GetNames(), std::vector<std::string>{"Bob"});
    EXPECT_EQ(Bar().GetBlinkingNames(), std::vector<std::string>{"Bob"});
    // Two of these lines came while no window existed, so the new window must have filled itself
    // from the history.
    const std::string lines = Shown(*again, "ContentRE");
    for (const char* line : {"hello", "are you there", "again"})
        EXPECT_NE(lines.find(line), std::string::npos) << line;
    EXPECT_EQ(lines.find("me too"), std::string::npos);
}

TEST_F(FriendChat, AClosingWindowLeavesTheNewerOneOfItsPartnerAlone)
{
    FriendChatWnd* first = Friends().ShowFriendChatWnd("Ann");
    ASSERT_TRUE(first);
    first->CloseM();
    // Asked for before a step has run, so the first window's closing can finish after the second
    // is registered under the same name. That late end must not remove the second one's entry.
    FriendChatWnd* second = Friends().ShowFriendChatWnd("Ann");
    ASSERT_NE(second, first);
    m_client.Step(3);
    EXPECT_EQ(Friends().GetFriendChatWnd("Ann"), second);
    EXPECT_TRUE(second->IsLiveM());

    Friends().ClearData();
    m_client.Step(3);
    EXPECT_EQ(Friends().GetFriendChatWnd("Ann"), nullptr);
}

TEST_F(FriendChat, AnotherPlayersLineMakesNoLinkPictureOrLineInTheWindowOrItsHistory)
{
    // Link, picture, position and closing codes stand between two plain letters. Once they are
    // dropped, "ab" is what remains at the end of the line.
    const std::string attack = "a#UILINK<STR:x,WND:Package>##IMAGE<ID=1857010011>##POS<Y:900>#\\n#CLOSE<STR:y>#b";
    FriendChatWnd* window = Friends().ShowFriendChatWnd("Ann");
    ASSERT_TRUE(window);
    Friends().OnRecvFriendChatMsg("Ann", attack);
    const auto* content = window->Child<RDWnd2DRichEditCL>("ContentRE");
    EXPECT_TRUE(content->GetShowText().ends_with("ab")) << content->GetShowText();
    // No item that can be clicked was made, so the link is gone and not merely invisible.
    EXPECT_EQ(content->AutoGetSelectClickItem(), nullptr);

    // The same button opens the history pane and, on the second tap below, closes it.
    m_client.Tap("FriendChatWnd_Ann/ChatRecordBtn");
    const auto* pane = window->Child<FriendChatRecordWnd>("FriendChatRecordWnd");
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->GetPosM(), (RDPoint{330, 0}));
    const std::string history = Shown(*pane, "FriendChatRecordRE");
    EXPECT_TRUE(history.starts_with("Ann ")) << history;
    EXPECT_TRUE(history.ends_with("ab")) << history;
    m_client.Tap("FriendChatWnd_Ann/ChatRecordBtn");
    m_client.Step(2);
    EXPECT_EQ(window->Child<FriendChatRecordWnd>("FriendChatRecordWnd"), nullptr);
    // The lookup above is meant to find nothing; taking the list here keeps TearDown from failing
    // over it.
    MissingControls::Take();
}

TEST_F(FriendChat, SendsToFriendsOnlineAndToStrangersButNotToTheBlackList)
{
    // Bob is online (third value 1), Cid is offline (0) and Dan is on the black list (last value
    // -1). Eve is left out on purpose, which makes her a stranger.
    Friends().AddFriendData(std::vector<CFriendData>{{7, "Bob", 1, 0}, {8, "Cid", 0, 0}, {9, "Dan", 1, -1}});
    const struct {
        const char* partner;
        bool sends;
    } cases[] = {{"Bob", true}, {"Eve", true}, {"Cid", false}, {"Dan", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner);
        FriendChatWnd* window = Friends().ShowFriendChatWnd(c.partner);
        ASSERT_TRUE(window);
        // Without this a line sent in an earlier case would pass for one of this case.
        m_client.Server().ClearReceived();
        SetControlUtf8(window->Child("FriendChatWndInputEdit"), "good day");
        window->SendChatMessage();
        m_client.Step(3);
        const auto* sent = m_client.Server().LastReceived<Proto::PrivateChatNtf>();
        ASSERT_EQ(sent != nullptr, c.sends);
        // A refused line stays in the edit, so the player does not lose it.
        EXPECT_EQ(window->Child("FriendChatWndInputEdit")->GetTextM(), c.sends ? "" : "good day");
        if (!c.sends)
            continue;
        // Eve's line uses the friend channel as well, though she is no friend.
        EXPECT_EQ(sent->channel, Proto::kChatFriend);
        EXPECT_EQ(sent->msg.senderName.View(), c.partner);
        EXPECT_EQ(sent->msg.text.View(), "good day");
        EXPECT_EQ(Friends().GetRecentContacts().back(), c.partner);
        EXPECT_EQ(CFriendChatRecordMgr::GetInstance()->GetRecords("Hero", c.partner).size(), 1u);
    }
}

TEST_F(FriendChat, ALongLineIsCutAtAWholeCharacterAndShownStoredAndSentAlike)
{
    FriendChatWnd* window = Friends().ShowFriendChatWnd("Ann");
    ASSERT_TRUE(window);
    // In GBK the whole line is 401 bytes: one for the letter and two for each of the 200
    // characters.
    std::string typed = "a";
    for (int character = 0; character < 200; ++character)
        typed += "木";
    // The edit's own limit is the script's to change; the line is cut whatever it lets through.
    auto* input = window->Child<RDWnd2DEditCL>("FriendChatWndInputEdit");
    input->SetMaxCharNum(0);
    SetControlUtf8(input, typed);
    window->SendChatMessage();
    m_client.Step(3);
    // One byte and 127 characters of two reach 255; the 128th would not fit whole.
    const std::string cut = Gbk(typed).substr(0, 255);
    const auto* sent = m_client.Server().LastReceived<Proto::PrivateChatNtf>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->msg.text.View(), cut);
    const auto stored = CFriendChatRecordMgr::GetInstance()->GetRecords("Hero", "Ann");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().Text(), cut);
    std::string shown = Shown(*window, "ContentRE");
    std::erase(shown, '\n');  // where the lines wrap
    EXPECT_TRUE(shown.ends_with(cut));
}

TEST_F(FriendChat, ADestroyedWindowIsForgottenAndItsPartnerGetsANewOne)
{
    FriendChatWnd* window = Friends().ShowFriendChatWnd("Ann");
    ASSERT_TRUE(window);
    // Deletes at once, where CloseM leaves the end to later steps. No step runs before the lookup,
    // so the manager must forget the window during its destruction and not at a later update.
    RDWndBaseCL::SafeDelete(window);
    EXPECT_EQ(Friends().GetFriendChatWnd("Ann"), nullptr);
    FriendChatWnd* again = Friends().ShowFriendChatWnd("Ann");
    ASSERT_TRUE(again);
    m_client.Step(3);
    EXPECT_TRUE(again->IsLiveM());
}

TEST_F(FriendChat, TheBarShowsTheNewestLowestOncePastFiveNames)
{
    FriendChatMinWnd& bar = Bar();
    for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"})
        bar.MinimizeWnd(name);
    // Seven names share five buttons. Past five the order runs from the newest, so buttons 0 to 4
    // show P7 down to P3.
    EXPECT_EQ(ButtonText(0), "P7");
    EXPECT_TRUE(bar.Child("UpBtn")->GetVisibleM() && bar.Child("DownBtn")->GetVisibleM());
    for (int tap = 0; tap < 3; ++tap)
        m_client.Tap("FriendChatMinWnd/UpBtn");
    // Two names lie beyond the buttons, so the offset stops at 2 and the third tap changes
    // nothing. Button 0 is then P5, and buttons 3 and 4 are P2 and P1.
    EXPECT_EQ(bar.GetScrollOffset(), 2);
    EXPECT_EQ(ButtonText(3), "P2");
    EXPECT_EQ(ButtonText(4), "P1");

    // With five names left they fit again: the order turns back to oldest first, the old offset of
    // 2 no longer counts and the scroll buttons go away.
    bar.MiniWndDelete("P7");
    bar.MiniWndDelete("P6");
    for (int button = 0; button < FriendChatMinWnd::kNameButtons; ++button)
        EXPECT_EQ(ButtonText(button), "P" + std::to_string(button + 1));
    EXPECT_FALSE(bar.Child("UpBtn")->GetVisibleM());
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"})
        bar.MiniWndDelete(name);
    // The bar hides itself when its last name is removed.
    EXPECT_FALSE(bar.GetVisibleM());
}

}  // namespace

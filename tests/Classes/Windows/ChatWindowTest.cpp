/*
 * Plays the chat inside a running client that talks to a practice server, and compares what the
 * screen, the server and the record store then hold. Incoming lines are put straight into the chat
 * data manager, which feeds both the chat window and the summary strip; typed lines go through the
 * window's input handler and are read back from the server as requests. The fixture owns the
 * client and enters the world before the test body runs, so the windows can be looked up by then.
 * Waits belong to the scenarios: outgoing lines are paced, and layout and replies need frames to
 * arrive.
 */
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"
#include "Classes/Windows/Social/ChatWindowMenu.h"
#include "Classes/Windows/Social/SpeakerWindow.h"
#include "Foundation/Core/DiskFile.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/EmbeddedWindowItem.h"
#include "QVGUI/RichText/ImageItem.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Foundation/Support/AllocationCount.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Counts the node itself plus its whole subtree, so a leaf answers 1. The flood check compares
// totals before and after, which shows nodes left behind at whatever depth.
size_t CountNodes(const Engine::Node& node)
{
    size_t count = 1;
    for (const auto& child : node.GetChildren())
        count += CountNodes(*child);
    return count;
}

// GoogleTest builds a new fixture for each test, so each starts with its own client. The accessors
// look the window up on every call instead of keeping a pointer, which matters after a restart.
// They dereference the result unchecked and so need the client to be in the world.
class Chat : public testing::Test {
protected:
    void SetUp() override { m_client.EnterWorld(); }
    // A control that was looked up but not found fails the test here, even when its own
    // expectations held.
    void TearDown() override { EXPECT_EQ(MissingControls::Take(), std::vector<std::string>()); }

    static ChatWindow& Window() { return *ChatWindow::Find(); }
    static RDWnd2DRichEditCL& Content() { return *Window().GetContent(); }

    // Bypasses the server: the record enters the store as another player's line. The sender may
    // carry fields after colons, the first being the level, so "Bob:45" is shown as Bob(Lv45).
    static void Hear(int channel, std::string_view sender, std::string_view text)
    {
        CChatRecord record(channel, kLineOther, sender, text);
        CChatDataMgr::GetInstance()->AddChatRecord(record, true);
    }

    /// Past the pacing.
    void Enter(const std::string& line, int channel = kChannelNear)
    {
        m_client.Wait(1100);
        Window().DoInputEditEnter(line, channel);
        // The frames let the request reach the server, since callers read LastReceived right after
        // this returns.
        m_client.Step(3);
    }

    /// Saves the screen when TARNIX_SHOTS names a folder.
    void Shoot(const std::string& name)
    {
        if (const char* folder = std::getenv("TARNIX_SHOTS"))
            m_client.Capture().Save(std::string(folder) + "/" + name + ".png");
    }

    // Brings the client up again with the script's archive entry renamed, which puts the chat into
    // bubble mode. Window references taken before the call must not be used after it; look them up
    // anew.
    void RestartWithoutTheClassicScript()
    {
        // The client has to be down before its archives are rewritten, and it reads the changed
        // layout when it starts again.
        m_client.Quit();
        for (const auto& file : std::filesystem::recursive_directory_iterator(m_client.DataPath())) {
            if (file.path().filename() != "GUILayout.zip")
                continue;
            std::string archive = *ReadDiskFile(file.path());
            // Both names are 14 bytes long, so the offsets stored in the zip stay valid although
            // the file is patched as plain bytes. A replacement of another length would break the
            // archive.
            WriteDiskFile(file.path(), StringHelper::replace_all(archive, "ChatWindow.lua", "ChatWindow.off"));
        }
        m_client.Restart();
        m_client.EnterWorld({.name = "Alice", .account = "alice", .password = "alice123"});
        Window().SetVisibleM(true);
    }

    /// Answers the allocations that the lines took, as the measure of their work.
    int64_t Flood(int lines)
    {
        int64_t allocations = 0;
        for (int line = 1; line <= lines; ++line) {
            // The counter is read around Hear alone, so allocations made while drawing frames are
            // left out. The frames in between, one per 50 lines, still let the windows process
            // what has piled up.
            const int64_t before = AllocationCount();
            Hear(kChannelMap, "Bob:9", "one of very many");
            allocations += AllocationCount() - before;
            if (line % 50 == 0)
                m_client.Step();
        }
        m_client.Wait(200);  // closed rows go in a later frame
        return allocations;
    }

    // Fills the chat until its caps are reached, measures 500 lines, adds 10,000 more and measures
    // 500 again. Neither the cost of a line nor the number of items, windows and nodes may have
    // grown by then.
    void ExpectFloodLeavesNothingBehind()
    {
        // All that adding or drawing a line walks over.
        const auto sizes = [] {
            return std::tuple(Content().GetTextItemCount(), Content().GetRenderItemList().size(),
                              RDWndBaseCL::GetWndCount(), CountNodes(*Window().GetNode()));
        };
        // Past the caps, and past the first seconds in the world, whose notices change what a line meets; a measure
        // of several hundred lines evens out where the frames fall among them.
        Flood(200);
        m_client.Wait(5000);
        const int64_t work = Flood(500);
        const auto full = sizes();
        Flood(10'000);
        const int64_t later = Flood(500);
        RecordProperty("AllocationsOf500Lines", std::to_string(work) + " then " + std::to_string(later));
        // Without this, a counter that stands still would give 0 for both measures and the
        // comparison below would pass while proving nothing.
        EXPECT_GT(work, 0);
        // Allows two percent of noise: if the first 500 lines took 10,000 allocations, the later
        // 500 may take up to 10,200.
        EXPECT_LE(later, work + work / 50);
        EXPECT_EQ(sizes(), full);
        EXPECT_EQ(CChatDataMgr::GetInstance()->GetChatRecords().size(), 50u);
        EXPECT_EQ(ChatWindowEXHide::Find()->GetContent()->GetCurLine(), ChatWindowEXHide::kMaxLines);
    }

    TestClient m_client;
};

TEST_F(Chat, AnotherPlayersTextMakesNoLinkPictureOrLine)
{
    // Codes for a link, a picture, a position, a line break and a close, set between two plain
    // letters. The break is a backslash and the letter n, not a newline character. The letters
    // alone should survive, as "ab".
    const std::string attack = "a#UILINK<STR:x,WND:Package>##IMAGE<ID=1857010011>##POS<Y:900>#\\n#CLOSE<STR:y>#b";
    Window().ClearChatWindowData();
    Hear(kChannelNear, "Bob:45", attack);
    EXPECT_EQ(Content().GetShowText(), "[Near]Bob(Lv45) ab");
    // The height tells what the text cannot: had the position code with its 900 or the line break
    // taken effect, the content would reach further down.
    EXPECT_LT(Content().GetBoxY(), 40);

    SpeakerWindow& speaker = *GetWnd<GameMainInterface>()->GetSpeakerWindow();
    speaker.OnRecv_CSSysMsgNtf("Bob", attack);
    const auto* line = speaker.Child<RDWnd2DRichEditCL>("SpeakerContent");
    EXPECT_EQ(line->GetShowText(), "Bob: ab");
    EXPECT_EQ(line->AutoGetSelectClickItem(), nullptr);
}

// Guessing the encoding by testing for valid UTF-8 would convert these four bytes and garble them.
// The words stand both as sender and as text, since the two could be treated differently.
TEST_F(Chat, ALinesGbkShowsAsItCameWhenItsBytesAlsoFormUtf8)
{
    // GBK "拾取" is CA B0 C8 A1, which is also two well-formed UTF-8 characters.
    const std::string words = Gbk("拾取");
    Window().ClearChatWindowData();
    Hear(kChannelNear, words + ":45", words);
    EXPECT_EQ(Content().GetShowText(), "[Near]" + words + "(Lv45) " + words);
}

TEST_F(Chat, TheMenuOnASendersNameActsOnThatPlayerButNeverAsksAboutTheOwnOne)
{
    Window().SetVisibleM(true);
    Window().ClearChatWindowData();
    Hear(kChannelNear, "Bob:9", "hello");
    // The sender's name is a render item of its own, marked with the line kind as its parameter.
    // That is how it is told from the channel tag and the words.
    const auto sender = std::ranges::find_if(Content().GetRenderItemList(),
                                             [](const auto& item) { return item->GetParam() == kLineOther; });
    ASSERT_NE(sender, Content().GetRenderItemList().end());
    // The click selection has to be set before the button event is raised, because no real pointer
    // has chosen the item.
    Content().SetBtnClickSelect((*sender)->GetID());
    EventDataD up(&Content());
    Content().RaiseEventM(WndEvent::RButtonUp, up);
    auto* menu = dynamic_cast<ChatWindowMenu*>(RDGetUIManager()->GetPopupMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetPlayerName(), "Bob");

    // Drops what was received on entering the world, so that the counts below start from zero.
    m_client.Server().ClearReceived();
    const auto choose = [&](int item) {
        EventDataD chosen(menu, item);
        menu->RaiseEventM(WndEvent::MenuItemClick, chosen);
        m_client.Wait(200);
    };
    choose(ChatWindowMenu::kPlayerCard);
    ASSERT_EQ(m_client.Server().CountReceived<Proto::PlayerQuery>(), 1);
    EXPECT_EQ(m_client.Server().LastReceived<Proto::PlayerQuery>()->playerName.View(), "Bob");
    choose(ChatWindowMenu::kPrivateChat);
    EXPECT_EQ(Window().Child("ChatInputEdit")->GetTextM(), "/Bob ");

    // The menu is still the same object, merely pointed at the own name. The count staying at 1
    // shows that the second choice sent no query.
    menu->SetPlayerName(Tools::GetPlayerSelfName());
    choose(ChatWindowMenu::kPlayerCard);
    EXPECT_EQ(m_client.Server().CountReceived<Proto::PlayerQuery>(), 1) << "nothing about the own player";
}

TEST_F(Chat, TheDrawnLoudspeakerShowsThreePlainLinesForAWhile)
{
    SpeakerWindow& speaker = *GetWnd<GameMainInterface>()->GetSpeakerWindow();
    // Lua counts from 1, so index - 1 stores the four values in slots 0 to 3 of the window's user
    // data. They must be in place before the line arrives.
    m_client.Eval("local h = " + std::to_string(speaker.GetGUIID()) +
                  " for index, value in ipairs{0, 200, 1, 3000} do GUI:WndSetUserData(h, value, index - 1) end");
    // The link shrinks to its caption and the picture vanishes, leaving "Sword!". The 120 letters
    // then fill the three lines, so the closing word is not drawn.
    speaker.OnRecv_CSSysMsgNtf("Bob", "#ITEMLINK<STR:Sword,ID:101>##IMAGE<ID=1>#! " + std::string(120, 'x') + " end");
    m_client.Wait(800);
    Shoot("DrawnLoudspeaker");
    EXPECT_TRUE(FindText("Bob: Sword!"));
    EXPECT_FALSE(FindText("end"));
    const auto shows = [&](int tag) {
        const Engine::Node* part = speaker.GetNode()->GetChildByTag(tag);
        return part && part->IsVisible();
    };
    EXPECT_TRUE(shows(97) && shows(100)) << "the third line and the flash";
    // The checks fall at about 800, 2000 and 3200 ms after the line: first text and flash, then
    // text without flash, then nothing.
    m_client.Wait(1200);
    EXPECT_TRUE(shows(97) && !shows(100));
    m_client.Wait(1200);
    EXPECT_FALSE(FindText("Bob: Sword!"));
}

TEST_F(Chat, ALinkInABubbleAsksForTheItem)
{
    RestartWithoutTheClassicScript();
    Hear(kChannelMap, "Bob:9", "See #ITEMLINK<STR:Sword,OWERGUID:5,ITEMGUID:81604378625,ID:101>#");
    // The summary strip shows the same line. With it hidden, the search for "Sword" finds the link
    // in the bubble, which is the one to be tapped.
    ChatWindowEXHide::Find()->SetVisibleM(false);
    m_client.Wait(600);
    m_client.Tap(FindText("Sword").value().center);
    EXPECT_TRUE(m_client.WaitUntil([this] { return m_client.Server().CountReceived<Proto::ItemTip>() == 1; }, 1000));
}

// The near line is dropped while its channel is closed, but the system line still comes through.
// The latter is given as UTF-8 and expected as GBK, so it is converted on the way, unlike a line
// passed to Hear.
TEST_F(Chat, AClosedChannelShowsOnlySystemLines)
{
    Window().ClearChatWindowData();
    m_client.Eval("CL:SetChatChannelOpenClose(1, false)");
    Hear(kChannelNear, "Bob", "hidden");
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, "你好", true, false);
    EXPECT_EQ(Content().GetShowText(), Gbk("[System]你好"));
}

TEST_F(Chat, HidingAChannelKeepsTheSystemLinesAndHidesOnlyThatChannel)
{
    Window().SetVisibleM(true);
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, "one");
    Hear(kChannelTeam, "Bob", "team line");
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, "two");
    // The button toggles. The first tap takes the team line out, and the second brings it back
    // between the two system lines, not at the end. EndsWith is used because entering the world
    // may leave earlier lines.
    m_client.Tap("ChatWindow/TeamChannel");
    EXPECT_THAT(Content().GetShowText(), testing::EndsWith(Gbk("[System]one\n[System]two")));
    m_client.Tap("ChatWindow/TeamChannel");
    EXPECT_THAT(Content().GetShowText(), testing::EndsWith(Gbk("[System]one\n[Team]Bob team line\n[System]two")));
}

// First case: 254 letters and a two-byte character make 256 bytes, and the character is dropped
// whole instead of being halved. Second: 244 letters and "#smile" are just 250 bytes as typed, yet
// the code goes whole too, so typed length alone does not decide. Third: the name between the
// first pair of & is emptied, and the unpaired & goes with all after it.
TEST_F(Chat, AnOutgoingLineIsCutBetweenCharactersAndCodes)
{
    const std::string filler(254, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {filler + Gbk("你"), filler},
        {filler.substr(10) + "#smile", filler.substr(10)},
        {"a&Sword&b&c", "a&&b"},
    };
    for (const auto& [typed, sent] : cases) {
        Enter(typed);
        EXPECT_EQ(m_client.Server().LastReceived<Proto::RelationChatReq>()->text.Str(), sent);
    }
    // A partner without words still makes a private request, whose text is a single space.
    Enter("/Bob", kChannelPrivate);
    const auto* request = m_client.Server().LastReceived<Proto::PrivateChatNtf>();
    EXPECT_EQ(std::tuple(request->channel, request->msg.senderName.Str(), request->msg.text.Str()),
              std::tuple(6, "Bob", " "));
}

// The command ends at the first space: "@give sword 2" becomes the command "give" with the
// arguments "sword 2".
TEST_F(Chat, CommandsActOnTheLineThatIsGiven)
{
    m_client.Eval(R"(CL:ChatWindowSendMessage("@give sword 2", 1))");
    m_client.Step(3);
    const auto* request = m_client.Server().LastReceived<Proto::GMCommandReq>();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::tuple(request->command.Str(), request->args.Str()), std::tuple("give", "sword 2"));

    m_client.Eval("LuaGlobal.UseClientCommand = true function ClientCommandHandler(text) Seen = text return true end");
    // With the script handler switched on, a doubled @ goes to Lua, which gets "dance" without the
    // leading signs and the trailing " @". Nothing is sent for it.
    Enter("@@dance @");
    EXPECT_EQ(m_client.Eval("Seen"), CLuaValue("dance"));
    // A space right after the sign makes this no command. It goes out as ordinary chat, so the
    // command count stays at 1 and the chat count becomes 1.
    Enter("@ x");
    EXPECT_EQ(m_client.Server().CountReceived<Proto::GMCommandReq>(), 1);
    EXPECT_EQ(m_client.Server().CountReceived<Proto::RelationChatReq>(), 1);
}

TEST_F(Chat, TheVersionAnswersInAClientLineOfTheFamilyChannel)
{
    Window().ClearChatWindowData();
    Enter("@version");
    EXPECT_EQ(Content().GetShowText(), "[Family]Version:-------092100000");
    EXPECT_EQ(m_client.Server().CountReceived<Proto::RelationChatReq>(), 0);
}

// The same line is entered twice. With no digest configured it is sent as ordinary chat and the
// flag stays off; with one it sets the flag and is not sent, which is why the chat count ends at
// 1.
TEST_F(Chat, TheAccessLockOpensOnlyToAConfiguredDigest)
{
    Enter("abc");
    EXPECT_FALSE(GameStatus::GetInstance()->m_debugFlagC);
    KeySettings::GetInstance()->m_chatLockDigest5 = "900150983CD24FB0D6963F7D28E17F72";
    Enter("abc");
    EXPECT_TRUE(GameStatus::GetInstance()->m_debugFlagC);
    EXPECT_EQ(m_client.Server().CountReceived<Proto::RelationChatReq>(), 1);
}

TEST_F(Chat, AnOwnPrivateLineNamesItsPartnerAlikeInTheChatAndInTheSummary)
{
    Window().SetVisibleM(true);
    Enter("/Bob hello", kChannelPrivate);
    EXPECT_NE(Content().GetShowText().find("[Private]=>Bob hello"), std::string::npos);
    EXPECT_NE(ChatWindowEXHide::Find()->GetContent()->GetShowText().find("[Private]=>Bob: hello"), std::string::npos);
}

TEST_F(Chat, TheChannelButtonNamesTheChannelThatTheNextTypedLineGoesTo)
{
    Window().SetVisibleM(true);
    const auto shown = [] { return Window().Child<RDWnd2DBaseCL>("ChatChannelBtn")->GetImageID(); };
    const struct {
        std::string_view partner, typed;
    } lines[] = {
        {"Bob", "hello"},  // a whisper begun from a player's menu
        {"", "!!hello team"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.typed);
        // Cleared per case, so that the sum below means exactly one request for this line,
        // whichever of the two types it took.
        m_client.Server().ClearReceived();
        if (!line.partner.empty())
            Window().StartPrivateChat(std::string(line.partner));
        else
            m_client.Tap("ChatWindow/ChatInputEdit");
        m_client.Type(line.typed);
        m_client.Press(Engine::Key::Enter);
        m_client.Step(3);
        EXPECT_EQ(m_client.Server().CountReceived<Proto::PrivateChatNtf>() +
                      m_client.Server().CountReceived<Proto::RelationChatReq>(),
                  1);
        // Over the emptied line the button names the channel in which words typed there are said.
        EXPECT_EQ(Window().Child("ChatInputEdit")->GetTextM(), "");
        EXPECT_EQ(Window().GetCurrentChannel(), kChannelNear);
        EXPECT_EQ(shown(), ChannelInfo(kChannelNear).buttonImage);

        // Typing and pressing Enter here does not go through the fixture's Enter, so the test
        // waits out the pacing itself, here and at the end of the loop.
        m_client.Wait(1100);
        m_client.Tap("ChatWindow/ChatInputEdit");
        m_client.Type("are you there");
        m_client.Press(Engine::Key::Enter);
        m_client.Step(3);
        const auto* said = m_client.Server().LastReceived<Proto::RelationChatReq>();
        ASSERT_TRUE(said);
        EXPECT_EQ(std::tuple(int{said->channel}, said->text.Str()), std::tuple(kChannelNear, "are you there"));
        EXPECT_EQ(shown(), ChannelInfo(kChannelNear).buttonImage);
        m_client.Wait(1100);
    }
}

TEST_F(Chat, TheSummaryWordsEachLineAsTheChatWindowDoesWithAColonAfterTheSender)
{
    Window().SetVisibleM(true);
    RDWnd2DRichEditCL& summary = *ChatWindowEXHide::Find()->GetContent();
    const auto hear = [](int channel, ChatLineKind kind, std::string_view sender, std::string_view text) {
        CChatRecord record(channel, kind, sender, text);
        CChatDataMgr::GetInstance()->AddChatRecord(record, true);
    };
    // The server may answer a line with one of its own, as it does to a private line for a player who is not on.
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    const struct {
        const char* line;
        // Kept as a function so that the line is said inside the loop, after both windows are
        // cleared, and not while the table is being built.
        std::function<void()> say;
        std::string head;  // all before the words, alike in both places
        bool named;        // a sender stands before the words
        std::string words;
    } cases[] = {
        {"near", [&] { hear(kChannelNear, kLineOther, "SageLin:6", "anyone near"); }, "[Near]SageLin(Lv6)", true,
         "anyone near"},
        {"private sent", [&] { Enter("/BramNessa hello", kChannelPrivate); }, "[Private]=>BramNessa", true, "hello"},
        {"private received", [&] { hear(kChannelPrivate, kLineOther, "Wrenna:5:0:2:1", "hi there"); },
         "[Private]<=Wrenna(Lv5)", true, "hi there"},
        {"team", [&] { hear(kChannelTeam, kLineOther, "Bob:7", "wait for me"); }, "[Team]Bob(Lv7)", true,
         "wait for me"},
        {"family", [&] { hear(kChannelFamily, kLineOther, "Carol:12", "to the hall"); }, "[Family]Carol(Lv12)", true,
         "to the hall"},
        {"family news", [&] { hear(kChannelFamily, kLineNews, "", "Carol joined the family."); }, "[Family]", false,
         "Carol joined the family."},
        {"world", [&] { hear(kChannelMap, kLineOther, "Dara:30:2", "selling dew"); }, "[Map]Dara(Lv30)", true,
         "selling dew"},
        {"system",
         [] {
             CChatDataMgr::GetInstance()->AddSystemInfo("The gate opens.", RDColor::COLORTABLE[RDColor::kWhite], {});
         },
         "[System]", false, "The gate opens."},
    };
    // The two places differ only in the joint: "[Near]SageLin(Lv6) anyone near" in the chat,
    // "[Near]SageLin(Lv6): anyone near" in the summary. Lines without a sender get no joint at
    // all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Window().ClearChatWindowData();
        summary.Clear();
        c.say();
        EXPECT_EQ(firstLine(Content().GetShowText()), c.head + (c.named ? " " : "") + c.words);
        EXPECT_EQ(firstLine(summary.GetShowText()), c.head + (c.named ? ": " : "") + c.words);
    }
}

TEST_F(Chat, TheSummaryFramesThePartnerWithItsPrefix)
{
    ChatWindowEXHide& summary = *ChatWindowEXHide::Find();
    summary.GetContent()->SetUserData(1, 0);  // compact, as a script may make it
    summary.SetPrivateChatSenderPrefix("I tell :!");
    Enter("/Bob hello", kChannelPrivate);
    EXPECT_NE(summary.GetContent()->GetShowText().find("[Private]I tell Bob!: hello"), std::string::npos);
}

TEST_F(Chat, TheSummaryJoinsASenderToTheWordsAsTheLoudspeakerDoes)
{
    RDWnd2DRichEditCL& strip = *ChatWindowEXHide::Find()->GetContent();
    strip.Clear();
    Hear(kChannelNear, "Kestrel:12", "Hello");
    EXPECT_EQ(strip.GetShowText(), "[Near]Kestrel(Lv12): Hello");
    // The colon stands against the name, not a gap after it.
    const auto& items = strip.GetRenderItemList();
    const auto name = std::ranges::find_if(items, [](const auto& item) { return item->GetParam() == kLineOther; });
    ASSERT_NE(name, items.end());
    // Both iterators are checked before use: the name must exist, and an item must follow it for
    // the colon's position to be compared.
    ASSERT_NE(std::next(name), items.end());
    EXPECT_EQ((*std::next(name))->GetPosX(), (*name)->GetPosX() + (*name)->GetWidth());
}

TEST_F(Chat, ALongLineOfTheSummaryEndsLeftOfTheButtonThatOpensTheChat)
{
    const RDWnd2DBaseCL* button = FindWindow("ChatWindowEXHide/ShowWndBtn");
    ASSERT_TRUE(IsShown(button));
    const RDRect beside = button->GetWindowRectM();
    RDWnd2DRichEditCL& strip = *ChatWindowEXHide::Find()->GetContent();
    const auto systemLine = [] {
        Tools::ShowTypeMessage(Tools::kMessageSystemChat, "Your Town Scroll (2) sold in the market for 40 gold.", true,
                               false);
    };
    const auto playerLine = [] {
        Hear(kChannelNear, "Kestrel:12",
             "Who comes along to the forest tonight? The wolves there are far too many for one alone, bring potions.");
    };
    // A system line and a player's line are both tried, as they are built differently: one has no
    // sender item before its words.
    for (const auto& say : {std::function<void()>(systemLine), std::function<void()>(playerLine)}) {
        // Short lines above, so that the long one comes last, in the rows beside the button.
        strip.Clear();
        for (int line = 0; line < 4; ++line)
            Hear(kChannelNear, "Bob:9", "hi");
        say();
        m_client.Wait(300);
        int besideButton = 0;
        for (const ScreenText& text : VisibleTextsOf(strip)) {
            // The text's right edge is its centre plus half its width, and it may touch the
            // button's left edge but not pass it.
            EXPECT_LE(text.center.x + text.size.width / 2, beside.left) << text.text;
            // Counts texts whose centre lies within the button's height. If none did, the edge
            // check above would hold without having tested the rows that matter.
            besideButton += std::abs(text.center.y - (beside.top + beside.bottom) / 2.f) < beside.Height() / 2.f;
        }
        EXPECT_GT(besideButton, 0) << "the fixture's last row lies beside the button";
    }
    Shoot("ChatSummaryLongLine");

    // The input must be hidden beforehand, or its being shown after the tap would not prove that
    // the button opened it.
    ASSERT_FALSE(IsShown(FindWindow("ChatWindow/ChatInputEdit")));
    m_client.Tap("ChatWindowEXHide/ShowWndBtn");
    EXPECT_TRUE(m_client.WaitUntil([] { return IsShown(FindWindow("ChatWindow/ChatInputEdit")); }, 1000))
        << "the button opens the chat";
}

TEST_F(Chat, AFloodStaysWithinTheCaps)
{
    ExpectFloodLeavesNothingBehind();
}

// In this mode a line is a row with a window of its own, so the flood at the end also checks that
// the windows of dropped rows are released.
TEST_F(Chat, WithoutTheClassicScriptLinesAreBubbles)
{
    RestartWithoutTheClassicScript();
    ASSERT_TRUE(Window().IsBubbleMode());
    Window().ClearChatWindowData();
    Hear(kChannelMap, "Bob:105:23:2:3", "Who comes along to the forest? The wolves are far too many for one alone.");
    Enter("I do #smile");
    Hear(kChannelPrivate, "Carol:9:0:1:2", "#COLORCOLOR_GOLD#Me too");

    // The casts are to references, so a row of another type throws and fails the test instead of
    // yielding a null pointer.
    const auto& row = dynamic_cast<const ChatLineItem&>(*Content().GetRenderItemList().front());
    std::vector<uint32_t> pictures;
    for (const auto& item : dynamic_cast<RDWnd2DRichEditCL&>(*row.GetWindow()).GetRenderItemList()) {
        if (const auto* image = dynamic_cast<const ImageItem*>(item.get()))
            pictures.push_back(image->GetImageID());
    }
    EXPECT_EQ(pictures, (std::vector<uint32_t>{1857010011, 1857010014, 1857010015}));
    m_client.Wait(500);
    Shoot("ChatBubbles");

    // Carol's private line came last and made her the partner. Tapping the 105 in Bob's bubble
    // then switches the page to him; the number is searched for because it occurs in his line's
    // sender fields alone.
    EXPECT_EQ(FindWindow("PartnerPage")->GetTextM(), "Carol");
    m_client.Tap(FindText("105")->center);
    m_client.Wait(300);
    EXPECT_EQ(FindWindow("PartnerPage")->GetTextM(), "Bob");
    ExpectFloodLeavesNothingBehind();
}

}  // namespace

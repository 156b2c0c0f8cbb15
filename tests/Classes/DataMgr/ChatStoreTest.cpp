/*
 * Checks the chat side of the client in two layers: the markup helpers in Tools as plain text-in,
 * text-out calls, then the chat store behind a client that has entered the world. The store tests
 * hand messages straight to the receiving handlers and read back the records, the log file or the
 * Lua result. The store is a singleton, so a test that counts all records calls ClearData first.
 * Text is held as GBK bytes, which is why many expectations are about byte positions rather than
 * characters.
 */
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/ChatBlockListMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Handlers/NetDataGL.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Foundation/Core/DiskFile.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Support/TestBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Taking out one code can join the text around it into a new one, so the result has to be filtered
// again. In "#UIL#OFFSET<X:1>#INK<STR:x>#ok" the removal of OFFSET spells "#UILINK<STR:x>#", which
// must go as well and leaves "ok". Written-out and real line breaks are removed for the same
// reason, and an unfinished code gets a space after its "#" so that it can't open one.
TEST(ChatMarkup, TheFilterLeavesNoWayToAnotherCode)
{
    const struct {
        std::string text, kept;
    } cases[] = {
        {"a#IMAGE<ID=5>#b#IMAGE7#c#COLORCOLOR_RED#d", "abcd"},
        {"#ITEMLINK<STR:x>##FACE<ID:1># #1 fan", "#ITEMLINK<STR:x>##FACE<ID:1># #1 fan"},
        {"#POS<Y:9999>##CLOSE<STR:x>##_TEXT##NPCLINK<STR:x>##VOICE<STR:x,WND:y>#ok", "ok"},
        {"#UIL#OFFSET<X:1>#INK<STR:x>#ok", "ok"},
        {"#UIL\\nINK<STR:x>#a\\\\nnb\nc", "abc"},
        {"#FACE #UILINK<STR:x>", "#FACE # UILINK<STR:x>"},
        {"\x81#UILINK<STR:x>#", ""},
        {"\x81\\n", "\x81\\n"},  // the backslash is a trail byte
        // A voice stays when all that it does is play a plain clip.
        {"#VOICE<STR:3s,PARAM:V1-7@3>#", "#VOICE<STR:3s,PARAM:V1-7@3>#"},
        {"#VOICE<STR:3s,PARAM:V../x@3>#ok", "ok"},
        {"#VOICE<STR:3s,PARAM:V@3>#ok", "ok"},
        {"#VOICE<PARAM:V1-7@3>#ok", "ok"},
    };
    // Each case is copied, because the filter edits its argument in place.
    for (auto [text, kept] : cases) {
        Tools::RichEditLinkFilter(text, Tools::kCodeItemLink, Tools::kAllCodes);
        EXPECT_EQ(text, kept);
    }
}

// The limit counts bytes and rounds down to a whole unit. The GBK text is 1 + 2 + 2 bytes, so a
// limit of 4 would split the last character and 3 bytes remain. The FACE code covers bytes 3 to
// 14: at 12 it is dropped whole, at 14 it just fits. "#1" is no code and is cut like ordinary
// text.
TEST(ChatMarkup, CutsBetweenCharactersAndCodes)
{
    EXPECT_EQ(Tools::CutMarkup(Gbk("a你好"), 4), Gbk("a你"));
    EXPECT_EQ(Tools::CutMarkup("ab#FACE<ID:1>#c", 12), "ab");
    EXPECT_EQ(Tools::CutMarkup("ab#FACE<ID:1>#c", 14), "ab#FACE<ID:1>#");
    EXPECT_EQ(Tools::CutMarkup("#1 and #2", 5), "#1 an");
    EXPECT_EQ(Tools::MarkupToPlainText("a#COLORCOLOR_RED#b#ITEMLINK<STR:Sword,ID:1>#c"), "abSwordc");
}

class ChatStore : public testing::Test {
protected:
    void SetUp() override { m_client.EnterWorld(); }
    static CChatDataMgr& Store() { return *CChatDataMgr::GetInstance(); }

    // Calls the handler directly, so the line is in the store, or dropped, when this returns.
    static void Hear(int channel, std::string_view sender, std::string_view text)
    {
        auto notice = MakeMessage<Proto::RelationChatNtf>();
        notice.channel = static_cast<uint8_t>(channel);
        notice.chat.senderName = sender;
        notice.chat.text = text;
        Store().OnRecv_RelationChatNtf(notice);
    }

    TestClient m_client;
};

TEST_F(ChatStore, ReadsTheSenderAndDropsWhatIsBlockedOrOfNoChannel)
{
    Store().ClearData();
    EXPECT_TRUE(ChatBlockListMgr::GetInstance()->AddBlockPlayer("Bo"));
    EXPECT_FALSE(ChatBlockListMgr::GetInstance()->AddBlockPlayer("Bo"));
    // The script's answer replaces the text of the player's own line; the empty answer for other
    // senders doesn't drop their lines.
    m_client.Eval(R"(function OnReciveChatMessage(_, text, own) return own and "mine" or "" end)");
    // The block list is matched against the name before the first colon: "Bo:3" is dropped, while
    // "Bob" is not caught by the shorter "Bo".
    Hear(kChannelNear, "Bo:3", "blocked");
    Hear(8, "Bob", "no channel");
    Hear(kChannelNear, "Bob:35:2:1:3", "whole");
    // A sender with too few parts is still shown, but its details fall back to badge 0, gender 1
    // and job 1, although this one carries the 2 that gave the line before its badge.
    Hear(kChannelNear, "Bob:35:2", "short");
    Hear(kChannelNear, "Hero:1", "replaced");

    const auto& lines = Store().GetChatRecords();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::tuple(lines[0].kind, lines[0].badge, lines[0].job), std::tuple(2, 2, 3));
    EXPECT_STREQ(lines[0].sender, "Bob:35:2:1:3");
    EXPECT_EQ(std::tuple(lines[1].badge, lines[1].gender, lines[1].job), std::tuple(0, 1, 1));
    EXPECT_EQ(lines[2].kind, kLineOwn);
    EXPECT_STREQ(lines[2].text, "mine");
}

// GBK whose pairs also spell UTF-8 ("\xC3\xA9" is one GBK character and also "é") is converted once, where it meets
// the chat's UTF-8, and the line keeps its bytes; a UTF-8 text is converted whatever its bytes.
TEST_F(ChatStore, ASystemLineConvertsItsTextOnceWhateverItsBytesLookLike)
{
    const std::string gbk = "Bo\xC3\xA9";
    NetDataCS social;
    NetDataGL global;
    const struct {
        std::string_view path;
        std::function<void()> send;
        // The expected record in GBK. In the script case the UTF-8 pair C3 A9 must become A8 A6,
        // the GBK form of the same letter; in the others C3 A9 must come through untouched.
        std::string line;
    } cases[] = {
        {"a friend request's answer",
         [&] {
             auto answer = MakeMessage<Proto::FriendAddReqAck>();
             answer.roleName = gbk;
             answer.result = Proto::FriendAddReqAck::kNotOnline;
             social.OnRecv_FriendAddReqAck(answer);
         },
         gbk + " is not online, or no one has that name."},
        {"a social server's system line",
         [&] {
             auto notice = MakeMessage<Proto::CSSysMsgNtf>();
             notice.param1 = 11;
             notice.text = "Notice " + gbk;
             social.OnRecv_CSSysMsgNtf(notice);
         },
         "Notice " + gbk},
        {"a line at the bottom",
         [&] {
             auto notice = MakeMessage<Proto::BottomMsgNtf>();
             notice.text = gbk;
             global.OnRecv_BottomMsgNtf(notice);
         },
         gbk},
        {"a prompt's GBK text", [&] { Tools::ShowTypeMessage(Tools::kMessageSystemChat, gbk); }, gbk},
        {"a script's UTF-8 text", [&] { m_client.Eval(R"(CL:ShowTypeMsg(1, "Bo\195\169"))"); }, "Bo\xA8\xA6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Store().ClearData();
        c.send();
        ASSERT_EQ(Store().GetChatRecords().size(), 1u);
        EXPECT_EQ(std::string(Store().GetChatRecords().back().text), c.line);
    }
}

TEST_F(ChatStore, ReadsAtMostAHundredFamiliesAtWar)
{
    // Raised well above 101 so that the record limit can't be what shortens the result.
    Store().SetRecordLimit(500);
    auto notice = MakeMessage<Proto::RunningFamilyWarNtf>();
    // The count claims far more wars than the message holds. The reader must stop at 100 rows,
    // which with the heading line makes 101 records.
    notice.warCount = 60000;
    Store().OnRecv_RunningFamilyWarNtf(notice);
    EXPECT_EQ(Store().GetChatLogRecords(kChannelFamily).size(), 101u);
}

TEST_F(ChatStore, AWarNoticeCountsTheEnemiesOnALineAndNamesEachOnOneOfItsOwn)
{
    auto notice = MakeMessage<Proto::RunningFamilyWarNtf>();
    notice.wars.Append(notice.warCount)->familyName = "Hawkmoor";
    Store().OnRecv_RunningFamilyWarNtf(notice);
    const auto lines = Store().GetChatLogRecords(kChannelFamily);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_STREQ(lines[0].text, "Family wars: 1 under way, against:");
    EXPECT_STREQ(lines[1].text, "Hawkmoor");
    EXPECT_STREQ(lines[1].sender, "");
}

TEST_F(ChatStore, EachSaveAppendsToTheLogFile)
{
    std::filesystem::create_directories(std::filesystem::path(Store().GetChatLogPath()).parent_path());
    Store().ClearData();
    for (const char* text : {"first", "second"}) {
        Hear(kChannelMap, "Bob", text);
        // Saving also empties the records, so the second save writes "second" alone and has to
        // append for "first" to survive.
        Store().SaveChatLogToFile();
        EXPECT_TRUE(Store().GetChatRecords().empty());
    }
    const std::string file = ReadDiskFile(Store().GetChatLogPath()).value_or("");
    // An 8-byte header and 328 bytes for each line: 8 + 2 * 328 = 664. The header's second word
    // reads 2 after two saves of one line, so it is rewritten on each append. The second text
    // begins at 8 + 328 + 40 = 376.
    ASSERT_EQ(file.size(), 8u + 2 * 328);
    EXPECT_EQ(file.substr(0, 12), Hex("01000000 02000000 04000000"));
    EXPECT_STREQ(file.c_str() + 8 + 328 + 40, "second");
    EXPECT_NE(Store().GetChatLogPath().find("\\HeroChatLog"), std::string::npos);
}

TEST_F(ChatStore, AMarkWaitsForItsTextAndIsUsedOnce)
{
    // ParseMarkedString edits its argument; the comma then returns the edited copy.
    const auto parse = [](std::string line) { return Store().ParseMarkedString(line), line; };
    Store().SaveMarkedChatString("Bob", "<");
    // A line without the name leaves the mark waiting. The next line has it at both places where
    // the name stands, and after that it is spent.
    EXPECT_EQ(parse("nobody"), "nobody");
    EXPECT_EQ(parse("Bob,Bob"), "<Bob#COLORCOLOR_WHITE# ,<Bob#COLORCOLOR_WHITE# ");
    EXPECT_EQ(parse("Bob"), "Bob");

    Store().SaveMarkedChatString("Bob", "<");
    // The mark would lengthen these 243 characters to 263. The line comes back unchanged, yet the
    // mark is used up.
    const std::string full = "Bob" + std::string(240, '.');
    EXPECT_EQ(parse(full), full);
    EXPECT_EQ(parse("Bob"), "Bob");
}

TEST_F(ChatStore, FaceKeysBecomeMarkupUpToTheMaximum)
{
    ChatFaceData& faces = *ChatFaceData::GetInstance();
    faces.LoadFromData();
    faces.SetMaxChatFaceCount(1);
    // With a maximum of one, the second key is removed rather than left as text, and the lone "#"
    // at the end stays.
    EXPECT_EQ(faces.ParseChatReqData("a#laugh#smileb#"), "a#FACE<ID:1857020001>#b#");
    faces.SetUseChatFace(false);
    EXPECT_EQ(faces.ParseChatReqData("#smile"), "#smile");
}

}  // namespace

/*
 * Feeds hand-built server messages to the MOBA lobby's and friend list's handlers, calls the
 * lobby's Lua entry points and drives its chat window, then checks what came of it. Effects are
 * read from four places: the global Lua list Seen, the open message box, the practice server's
 * record of requests, and the live lines of the chat pane. Handlers called directly act at once,
 * while requests that travel to the server need a short wait before they are counted. Manager,
 * callback registry and Lua functions are reached globally, so the fixture puts them into a known
 * state around a test.
 */
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Classes/Windows/Moba/MOBAFriendManager.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

using Tag = LuaScriptCallbackTag;

class MobaLobby : public testing::Test {
protected:
    void SetUp() override
    {
        // The returned id is kept because the skin test must name the player's own character to
        // Lua. The name matters too: the member list test puts an "Ann" into the room to stand for
        // this player.
        m_self = m_client.EnterWorld({.name = "Ann"});
        // Forgets what the client sent while entering, so that counts and the last request of a
        // type speak of the test's own actions.
        m_client.Server().ClearReceived();
        // The registry is a singleton, so a tag that an earlier test registered and did not use up
        // could otherwise run here and add an entry to Seen.
        CLuaScriptCallBack::GetInstance()->Clear();
        // Every function that a test names keeps what it was given.
        TestLua::Run(R"(
            Seen = {}
            local function Keep(name) return function() table.insert(Seen, { name, LuaParam }) end end
            MOBARoom = { EnterRoomUpdate = Keep("EnterRoomUpdate"), UpdateReadyState = Keep("UpdateReadyState"),
                         AfterChangeRoomInfoWnd = Keep("AfterChangeRoomInfoWnd"), AfterChangeSkin = Keep("AfterChangeSkin") }
            MOBALobby = { ShowMainUI = Keep("ShowMainUI"), GetRoomList = Keep("GetRoomList") }
            Waiting = Keep("Waiting")
        )");
    }
    // The friend test turns the mode on in a singleton that outlives the fixture. Resetting it
    // here works even when a failed ASSERT leaves that test early.
    void TearDown() override { MOBAManager::GetInstance()->m_bMOBAMode = false; }

    // Calls in the order they ran, counted from 1 as Lua does: entry i holds the function's name
    // at [i][1] and the LuaParam it was given at [i][2].
    static CLuaValue Seen() { return TestLua::Eval("Seen"); }
    // Swaps in a new table. The recorders look the global Seen up when they run, so they write to
    // the new list without being set up again.
    static void Forget() { TestLua::Run("Seen = {}"); }
    // Registers the recorder Waiting for a tag, as a script that awaits the server's answer would.
    // A run shows up in Seen under the name "Waiting".
    static void Wait(Tag tag) { CLuaScriptCallBack::GetInstance()->RegisterScript(tag, "Test", "Waiting"); }

    /// The text of the open message box, GBK; empty without one.
    static std::string BoxText()
    {
        const MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
        const RDWnd2DBaseCL* text = box ? FindControl(box, "MessageText") : nullptr;
        return text ? text->GetTextM() : std::string();
    }

    // A closed line can still be among the pane's children, so counting the children alone could
    // give more lines than the player sees.
    static int LiveLines(const RDWnd2DBaseCL& pane)
    {
        return static_cast<int>(
            std::ranges::count_if(pane.GetAllChildren(), [](const auto* line) { return line->IsLiveM(); }));
    }

    // Builds a member list from name, camp and seated flag. Ids are given out from 100 in list
    // order, so the second member has 101. An empty list gives a notice with no members.
    static Proto::MobaRoomMemberListNtf Members(std::initializer_list<std::tuple<const char*, uint8_t, uint8_t>> list)
    {
        auto notice = MakeMessage<Proto::MobaRoomMemberListNtf>();
        notice.param1 = 7;
        // Append is handed this count for the place of the next member, and nothing else here
        // moves it on, so it has to start at zero.
        notice.memberCount = 0;
        uint64_t guid = 100;
        for (const auto& [name, camp, seated] : list) {
            Proto::MOBA_ROOM_MEMBER_INFO* member = notice.members.Append(notice.memberCount);
            member->text1 = name;
            member->param1 = guid++;
            member->param2 = camp;
            member->param5 = seated;
        }
        return notice;
    }

    TestClient m_client;
    // The tests call these handlers themselves, so a message takes effect before the call returns
    // and no waiting is needed.
    NetDataGS m_game;
    NetDataCS m_social;
    uint64_t m_self = 0;
};

// Follows one registration through three lists. The first list runs the waiting function and uses
// the tag up, the second finds no tag and runs the room's own update, and an empty list does
// neither and leaves a new tag in place.
TEST_F(MobaLobby, MemberListsTellTheCampAndRegisterTheRoomUpdateOnlyAfterTheRun)
{
    Wait(Tag::MobaRoomMembers);
    auto first = Members({{"Bo", 1, 1}, {"Ann", 2, 1}});
    m_game.OnRecv_MobaRoomMemberListNtf(first);
    CLuaValue seen = Seen();
    ASSERT_EQ(seen.Length(), 1) << "the room's own update comes only with the next list";
    EXPECT_EQ(seen[1][1].GetString(), "Waiting");
    const CLuaValue& params = seen[1][2];
    // Ann is second in the list, so her id is 100 + 1. It reaches Lua as text, since a Lua number
    // of double precision can't hold every 64-bit id exactly.
    EXPECT_EQ(params[1][2], LuaList("Ann", 2, 0, 0, 1, "101", 0));
    // The two flags tell the player's own camp, first or second. Bo sits in camp 1 and yet the
    // first flag is false, because the flags follow Ann, who sits in camp 2.
    EXPECT_EQ(params[2], CLuaValue(false));
    EXPECT_EQ(params[3], CLuaValue(true));

    Forget();
    auto second = Members({{"Ann", 1, 0}});  // not seated: neither camp
    m_game.OnRecv_MobaRoomMemberListNtf(second);
    seen = Seen();
    ASSERT_EQ(seen.Length(), 1);
    EXPECT_EQ(seen[1][1].GetString(), "EnterRoomUpdate");
    EXPECT_EQ(seen[1][2][2], CLuaValue(false));
    EXPECT_EQ(seen[1][2][3], CLuaValue(false));

    Forget();
    // Registered again because the first list spent the tag: the second list's single call was
    // EnterRoomUpdate, not Waiting.
    Wait(Tag::MobaRoomMembers);
    auto empty = Members({});
    m_game.OnRecv_MobaRoomMemberListNtf(empty);
    EXPECT_EQ(Seen().Length(), 0) << "an empty list runs nothing and leaves the tag as it was";
    m_game.OnRecv_MobaRoomMemberListNtf(second);
    // Two calls: the waiting function, whose tag survived the empty list, and the room's own
    // update.
    EXPECT_EQ(Seen().Length(), 2);
}

// A result other than zero means refusal. The refused answers put their message into the box and
// leave the waiting functions alone; a refused creation is the exception, as it still runs a
// function.
TEST_F(MobaLobby, RefusedAnswersShowTheServersTextAndRunNothingButTheCreationsZero)
{
    const char* refusals[] = {"You are not in that room.", "The room is full.", "That player has left the room.",
                              "There is no such camp."};
    // The text changes from round to round, so finding it after the first answer proves that the
    // box took the new message over from the previous round's.
    for (const char* text : refusals) {
        SCOPED_TRACE(text);
        for (Tag tag : {Tag::MobaEnterRoom, Tag::MobaExitRoom, Tag::MobaKickMember, Tag::MobaChangeCamp, Tag::MobaReady,
                        Tag::MobaViceHost, Tag::MobaRoomInfo})
            Wait(tag);
        auto enter = MakeMessage<Proto::EnterMobaRoomAck>();
        enter.result = 1;
        enter.message = text;
        m_game.OnRecv_EnterMobaRoomAck(enter);
        EXPECT_EQ(BoxText(), text);
        auto exit = MakeMessage<Proto::ExitMobaRoomAck>();
        exit.result = 2;
        exit.message = text;
        m_game.OnRecv_ExitMobaRoomAck(exit);
        auto kick = MakeMessage<Proto::MobaRoomKickAck>();
        kick.result = 3;
        kick.message = text;
        m_game.OnRecv_MobaRoomKickAck(kick);
        auto camp = MakeMessage<Proto::MobaRoomToggleCampAck>();
        camp.result = 4;
        camp.message = text;
        m_game.OnRecv_MobaRoomToggleCampAck(camp);
        auto seat = MakeMessage<Proto::MobaRoomChangeCampAndPosAck>();
        seat.result = 4;
        seat.message = text;
        m_game.OnRecv_MobaRoomChangeCampAndPosAck(seat);
        auto ready = MakeMessage<Proto::MobaRoomMemberReadyAck>();
        ready.result = 5;
        ready.message = text;
        m_game.OnRecv_MobaRoomMemberReadyAck(ready);
        EXPECT_EQ(BoxText(), text);
        EXPECT_EQ(Seen().Length(), 0);
    }

    auto created = MakeMessage<Proto::CreateMobaRoomAck>();
    created.roomId = 9;
    created.result = 1;
    created.message = "No more rooms.";
    m_game.OnRecv_CreateMobaRoomAck(created);
    // No tag was registered for the creation, and still one function ran. It was given 0, not the
    // message's room id 9.
    ASSERT_EQ(Seen().Length(), 1);
    EXPECT_EQ(Seen()[1][2], LuaList(0));
}

TEST_F(MobaLobby, NoticesReachTheLobbysOwnFunctions)
{
    auto ready = MakeMessage<Proto::MobaRoomMemberReadyNtf>();
    ready.playerId = 123456789012345ull;
    ready.ready = 1;
    m_game.OnRecv_MobaRoomMemberReadyNtf(ready);
    auto destroyed = MakeMessage<Proto::MobaRoomDestroyNtf>();
    m_game.OnRecv_MobaRoomDestroyNtf(destroyed);
    // The destroyed room does two things: it tells the player in the box and brings back the lobby
    // through ShowMainUI, the second entry below.
    EXPECT_EQ(BoxText(), GbkWording("房间已被销毁"));
    auto renamed = MakeMessage<Proto::MobaRoomNameUpdateNtf>();
    renamed.roomName = Gbk("竞技");
    m_game.OnRecv_MobaRoomNameUpdateNtf(renamed);

    const CLuaValue seen = Seen();
    ASSERT_EQ(seen.Length(), 3);
    EXPECT_EQ(seen[1][1].GetString(), "UpdateReadyState");
    // The player's id comes to Lua as text, the ready state as a number.
    EXPECT_EQ(seen[1][2], LuaList("123456789012345", 1));
    EXPECT_EQ(seen[2][1].GetString(), "ShowMainUI");
    // The name went in as GBK and compares equal to this file's plain literal, so it is converted
    // on its way to Lua.
    EXPECT_EQ(seen[3][2], LuaList("竞技"));
}

// Checks the Lua calls that send room requests, the input they refuse before anything is sent, and
// whose skin choice they take over.
TEST_F(MobaLobby, RoomRequestsGoOutAsTheLobbyExpects)
{
    m_client.Eval(R"(CL:CreateMOBARoom("  Duel  ", 1, 2, 3, "pw", "Test", "Waiting"))");
    m_client.Wait(100);
    const auto* create = m_client.Server().LastReceived<Proto::CreateMobaRoomReq>();
    ASSERT_NE(create, nullptr);
    // The numbers change places on the way: Lua's 1, 2, 3 arrive as param3, param1 and param2. The
    // name loses the spaces around it.
    EXPECT_EQ(create->param1, 2);
    EXPECT_EQ(create->param2, 3);
    EXPECT_EQ(create->param3, 1);
    EXPECT_EQ(create->roomName.View(), "Duel");
    EXPECT_EQ(create->password.View(), "pw");

    m_client.Server().ClearReceived();
    m_client.Eval(R"(CL:CreateMOBARoom("   ", 1, 2, 3, "", "Test", "Waiting"))");
    m_client.Wait(100);
    // A name of spaces alone is empty once trimmed, so the call ends in the message box and the
    // server hears nothing.
    EXPECT_EQ(m_client.Server().CountReceived<Proto::CreateMobaRoomReq>(), 0);
    EXPECT_EQ(BoxText(), GbkWording("房间名字为空或含有非法字符，请重新输入"));

    m_client.Eval(R"(CL:EnterMOBARoom(4, string.rep("x", 300), "Test", "Waiting"))");
    m_client.Eval(R"(CL:EnterMOBARoom(5, string.rep("y", 255), "Test", "Waiting"))");
    m_client.Wait(100);
    // Both passwords go out, the one of 300 characters included. The size is checked on the later
    // request, whose 255 characters arrive whole.
    ASSERT_EQ(m_client.Server().CountReceived<Proto::EnterMobaRoomReq>(), 2);
    EXPECT_EQ(m_client.Server().LastReceived<Proto::EnterMobaRoomReq>()->password.View().size(), 255u);

    EXPECT_EQ(TestLua::Ret("CL:GetMOBASetting(2)"), CLuaValue());
    MOBAManager::GetInstance()->SetSelectCharaInfo(1);
    Forget();
    m_client.Eval(R"(CL:SetMOBASelectCharaSkin("99", 3, 0, 0))");
    EXPECT_EQ(MOBAManager::GetInstance()->GetSelectChara(), 1u) << "another player's choice";
    m_client.Eval("CL:SetMOBASelectCharaSkin('" + std::to_string(m_self) + "', 3, 0, 0)");
    EXPECT_EQ(MOBAManager::GetInstance()->GetSelectChara(), 3u);
    EXPECT_EQ(MOBAManager::GetInstance()->GetSelectCharaHalf(), 2);
    // The call for player 99 left the choice at 1 but ran the callback all the same; the call with
    // the player's own id changed the choice to 3 and ran it again.
    EXPECT_EQ(Seen().Length(), 2) << "both run the skin's callback";
}

TEST_F(MobaLobby, FriendChangesKeepEachGuidInOneList)
{
    MOBAFriendManager& friends = *MOBAFriendManager::GetInstance();
    auto list = MakeMessage<Proto::FriendList>();
    list.list.friendCount = 0;
    // Relation 1 puts player 1 among the friends, and -1 puts player 2 on the blacklist. The cases
    // below start from these two lists.
    for (const auto& [guid, relation] : {std::pair{1ull, 1}, {2ull, -1}}) {
        Proto::FRIEND_INFO* entry = list.list.friends.Append(list.list.friendCount);
        entry->roleGuid = guid;
        entry->roleName = "P" + std::to_string(guid);
        entry->param1 = static_cast<int16_t>(relation);
    }
    MOBAManager::GetInstance()->m_bMOBAMode = true;
    TestLua::RecordEvents();
    m_social.OnRecv_FriendList(list);
    ASSERT_EQ(friends.GetFriendList().size(), 1u);
    ASSERT_EQ(friends.GetBlackList().size(), 1u);
    // Throws away the events of loading the list, so that the first case sees its own alone.
    TestLua::TakeEvents(LuaEvent::FriendUpdated);

    using Change = Proto::FriendListChg;
    // The cases build on one another, so their order matters. Player 3 joins friends {1} to make
    // {1, 3}, then moves to the blacklist, giving {1} and {2, 3}; removing 2 leaves {1} and {3}.
    // Event 1 tells of the friends and 3 of the blacklist, and a move from one to the other tells
    // only 3.
    const struct {
        uint8_t type;
        uint64_t guid;
        int16_t relation;
        size_t friendsAfter, blockedAfter;
        std::vector<CLuaValue> events;
    } cases[] = {
        {Change::kAdded, 1, 1, 1, 1, {}},              // already a friend
        {Change::kAdded, 3, 1, 2, 1, {LuaList(1)}},    // a new friend
        {Change::kAdded, 3, -1, 1, 2, {LuaList(3)}},   // blocked: leaves the friends
        {Change::kAdded, 3, -1, 1, 2, {LuaList(3)}},   // blocked again: still listed once
        {Change::kRemoved, 2, 1, 1, 1, {LuaList(3)}},  // relation 1, but only blocked
        {Change::kUpdated, 9, 1, 1, 1, {LuaList(1)}},  // no such friend, still told
        {Change::kRemoved, 8, 1, 1, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " " << c.guid);
        auto change = MakeMessage<Proto::FriendListChg>();
        change.changeType = c.type;
        change.friend_.roleGuid = c.guid;
        change.friend_.param1 = c.relation;
        m_social.OnRecv_FriendListChg(change);
        EXPECT_EQ(friends.GetFriendList().size(), c.friendsAfter);
        EXPECT_EQ(friends.GetBlackList().size(), c.blockedAfter);
        EXPECT_EQ(TestLua::TakeEvents(LuaEvent::FriendUpdated), c.events);
    }
}

// A sender's name is put before the text with a colon. An empty name must leave the text bare,
// without a stray ": " before it.
TEST_F(MobaLobby, ALineWithoutASenderIsShownAlone)
{
    auto* chat = ShowWnd<MOBALobbyChatWindow>();
    ASSERT_NE(chat, nullptr);
    const RDWnd2DBaseCL* pane = FindControl(chat, "ChatContent");
    ASSERT_NE(pane, nullptr);
    CChatRecord news(kChannelFamily, kLineNews, "", "Hawkmoor");
    chat->AddChatContent(news);
    CChatRecord said(kChannelMap, kLineOther, "Bo", "hello");
    chat->AddChatContent(said);
    std::vector<std::string> texts;
    for (const RDWndBaseCL* line : pane->GetAllChildren()) {
        if (line->IsLiveM())
            texts.push_back(line->GetTextM());
    }
    // The window may replay earlier lines when it opens, so the test looks at the last two lines
    // and not at the exact count.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Hawkmoor");
    EXPECT_EQ(texts.back(), "Bo: hello");
}

TEST_F(MobaLobby, ChatWindowKeepsItsLimitAndChecksWhatItSends)
{
    CChatRecord record(kChannelMap, kLineOther, "Bo", "hello");
    auto* chat = ShowWnd<MOBALobbyChatWindow>();
    ASSERT_NE(chat, nullptr);
    RDWnd2DBaseCL* pane = FindControl(chat, "ChatContent");
    ASSERT_NE(pane, nullptr);

    ASSERT_EQ(chat->GetLineLimit(), 10);
    for (int i = 0; i < 12; ++i)
        chat->AddChatContent(record);
    // Twelve lines against a limit of ten: the last two additions each push out the oldest line,
    // and both the counter and the pane stay at ten.
    EXPECT_EQ(chat->GetLineCount(), 10);
    EXPECT_EQ(LiveLines(*pane), 10) << "the oldest lines are closed";

    // Without a limit the pane only counts, and closes nothing.
    CloseWnd<MOBALobbyChatWindow>();
    // Gives the closed window a frame to go before it is shown again, as the new limit has to be
    // in place when the window opens.
    m_client.Step();
    TestLua::Run("LuaGlobal.MOBAChatLines = 0");
    chat = ShowWnd<MOBALobbyChatWindow>();
    ASSERT_EQ(chat->GetLineLimit(), 0);
    pane = FindControl(chat, "ChatContent");
    // The reopened window already holds lines replayed from the record, so what follows is counted
    // from here.
    const int replayed = chat->GetLineCount();
    for (int i = 0; i < 3; ++i)
        chat->AddChatContent(record);
    EXPECT_EQ(chat->GetLineCount(), replayed + 3);
    EXPECT_EQ(LiveLines(*pane), replayed + 3);
    // Takes the override back, so that windows opened later have the default limit again.
    TestLua::Run("LuaGlobal.MOBAChatLines = nil");

    // The limit of 30 characters is counted as 60 bytes, two for a GBK character. Sixty letters
    // pass, and the sixty-first brings the message box.
    chat->SendChatMessage("", std::string(60, 'a'), kChannelMap);
    chat->SendChatMessage("", std::string(61, 'a'), kChannelMap);
    EXPECT_EQ(BoxText(), GbkWording("输入内容不能超过30个字"));
    chat->SendChatMessage("", "  ", kChannelMap);
    EXPECT_EQ(BoxText(), GbkWording("输入内容为空或含有非法字符，请重新输入"));
    chat->SendChatMessage("", "@level 30 now", kChannelMap);
    // There is no command name right after the @, so this goes out as ordinary chat.
    chat->SendChatMessage("", "@ a", kChannelMap);
    m_client.Wait(100);
    // Of the five lines two are chat: the sixty letters and "@ a". Two were stopped by the box,
    // and "@level 30 now" became a command, split at its first space.
    EXPECT_EQ(m_client.Server().CountReceived<Proto::RelationChatReq>(), 2);
    const auto* command = m_client.Server().LastReceived<Proto::GMCommandReq>();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->command.View(), "level");
    EXPECT_EQ(command->args.View(), "30 now");
}

}  // namespace

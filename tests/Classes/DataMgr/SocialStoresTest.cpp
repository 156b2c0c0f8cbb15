/*
 * Drives the team, friend and friend chat stores with server notices and script calls, and checks
 * what they keep, show and send. Notices go straight into a store or handler, while answers and
 * requests are read back at the practice server. Events for Lua are recorded and taken out by
 * kind, so a second look sees only newer ones. Chat lines, windows and the history file on disk
 * show what reaches the player.
 */
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/TeamMemberWindow.h"
#include "Classes/Windows/Social/TeamRoleHeadInfo.h"
#include "Classes/Windows/Social/TeamWnd.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/DiskFile.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

class SocialStores : public testing::Test {
protected:
    void SetUp() override
    {
        // The id is needed because the stores treat the own player apart from others. The tests
        // use the name Hero for this player.
        m_self = m_client.EnterWorld();
        // Recording has to be switched on before a notice arrives, or its events would be missed.
        TestLua::RecordEvents();
    }

    static CTeamDataMgr& Teams() { return *CTeamDataMgr::GetInstance(); }
    static CFriendDataMgr& Friends() { return *CFriendDataMgr::GetInstance(); }

    // Counts the messages of one kind since the last clearing. It clears nothing itself, so the
    // numbers grow through a test: 1 and then 6 means five new ones.
    template <class T>
    int Sent()
    {
        m_client.Wait(100);
        return m_client.Server().template CountReceived<T>();
    }
    // Gives null when no message of the kind has arrived, so the tests check the pointer before
    // they read an answer whose sending is in question.
    template <class T>
    const T* LastSent()
    {
        // The message has to travel to the server before it can be found there.
        m_client.Wait(100);
        return m_client.Server().template LastReceived<T>();
    }

    static void Invite(const std::string& inviter)
    {
        auto notice = MakeMessage<Proto::TeamInviteNtf>();
        notice.inviterName = inviter;
        Teams().OnRecv_TeamInviteNtf(notice);
    }

    /// The own player leads unless `leader` says otherwise; members after the leader, in order.
    void ReceiveTeam(const std::vector<std::pair<uint64_t, std::string>>& members, size_t leader = 0)
    {
        // Each notice carries the whole team, not a change. The team id is fixed at 77, so a
        // second call updates the same team and the store has to find out who is new.
        auto notice = MakeMessage<Proto::TeamNtf>();
        notice.team.param1 = 77;
        // The leader is named twice, by id and by name, and is also one of the members.
        notice.team.param2 = members[leader].first;
        notice.team.text1 = members[leader].second;
        for (const auto& [guid, name] : members) {
            Proto::TEAM_MEMBER* member = notice.team.members.Append(notice.team.memberCount);
            member->roleGuid = guid;
            member->roleName = name;
        }
        Teams().OnRecv_TeamNtf(notice);
    }

    static std::string LastTeamLine()
    {
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        // Searches from the newest record back and passes over lines of other channels, so a later
        // system line does not hide the team line. The result is empty when there is none.
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            if (record->channel == kChannelTeam)
                return record->text;
        }
        return {};
    }

    // Without the last two arguments the entry is a friend who is online. The relation alone
    // decides between the friend list and the black list.
    static CFriendData Entry(uint64_t id, const std::string& name, uint8_t online = 1, int16_t relation = 0)
    {
        return {id, name, online, relation};
    }

    TestClient m_client;
    uint64_t m_self = 0;
};

TEST_F(SocialStores, AskingKeepsFiveInvitationsAndRefusesTheOldest)
{
    Teams().SetRoleTeamStatus(CTeamDataMgr::kAsk);
    // Six invitations meet a queue of five. When Fay arrives, Ann, the oldest, is dropped and gets
    // the answer 0.
    for (const char* inviter : {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"})
        Invite(inviter);
    Invite("Bob");  // already waiting

    EXPECT_EQ(ZCallBackMgr::s_instance.GetCallBackCount(CTeamDataMgr::kInviteQueue), 5);
    // Seven invitations came in but only six events went out, since the second one from Bob found
    // him waiting.
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamInvited).size(), 6u);
    EXPECT_EQ(Sent<Proto::TeamInviteResponse>(), 1);
    const auto* answer = LastSent<Proto::TeamInviteResponse>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(std::tuple(answer->inviterName.Str(), answer->answer), std::tuple(std::string("Ann"), 0));

    // Accepting all takes the oldest waiting one and refuses the rest.
    Teams().SetRoleTeamStatus(CTeamDataMgr::kAcceptAll);
    EXPECT_EQ(ZCallBackMgr::s_instance.GetCallBackCount(CTeamDataMgr::kInviteQueue), 0);
    // Five were waiting: Bob is accepted and the other four are refused. With the earlier refusal
    // of Ann that makes six answers.
    EXPECT_EQ(Sent<Proto::TeamInviteResponse>(), 6);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamInvitesEmptied).size(), 1u);
    const auto* last = LastSent<Proto::PlayerSwitch>();
    ASSERT_NE(last, nullptr);
    // The server is told of the new setting too, as a switch with its type and value.
    EXPECT_EQ(std::tuple(last->switchType, last->switchValue), std::tuple(1, 1));
}

TEST_F(SocialStores, ANameFromTheServerIsReadAsGbkEvenWhenItPassesForUtf8)
{
    auto notice = MakeMessage<Proto::TeamJoinNtf>();
    // These characters are CF B5 CD B3 in GBK, which are also two valid UTF-8 characters. Guessing
    // the encoding from the bytes would therefore give the wrong name.
    notice.roleName = Gbk("系统");
    Teams().OnRecv_TeamJoinNtf(notice);
    const auto events = TestLua::TakeEvents(LuaEvent::TeamJoinRequested);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front(), LuaList("系统"));
}

TEST_F(SocialStores, AnInvitationWhileAcceptingAllIsTakenAtOnce)
{
    Teams().SetRoleTeamStatus(CTeamDataMgr::kAcceptAll);
    // Changing the status may already have raised this event. Taking it out here leaves only the
    // one that the invitation causes to be counted below.
    TestLua::TakeEvents(LuaEvent::TeamInvitesEmptied);
    Invite("Ann");
    const auto* answer = LastSent<Proto::TeamInviteResponse>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(std::tuple(answer->inviterName.Str(), answer->answer), std::tuple(std::string("Ann"), 1));
    // The script is not asked when the answer is already settled.
    EXPECT_TRUE(TestLua::TakeEvents(LuaEvent::TeamInvited).empty());
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamInvitesEmptied).size(), 1u);
}

TEST_F(SocialStores, TheHeadPanelHoldsTwoPagesOfHeadsWhateverColumnsTheScriptsAskFor)
{
    std::vector<std::pair<uint64_t, std::string>> team{{m_self, "Hero"}};
    // Together with the own player this makes a team of eight, one more than the panel can show.
    for (uint64_t member = 1; member <= 7; ++member)
        team.emplace_back(900 + member, "Member" + std::to_string(member));
    ReceiveTeam(team);
    // One column, none, a negative number and too many must lead to the same six heads.
    for (const int columns : {1, 0, -3, 4}) {
        SCOPED_TRACE(columns);
        m_client.Eval("LuaGlobal.TeamMemberWindowCols = " + std::to_string(columns) +
                      " LuaGlobal.TeamMemberWindowRows = 3");
        auto* panel = new TeamMemberWindow("TeamMemberWindowCheck", RDGetWndDeskTop());
        panel->AttachNode();
        panel->UpdateUI_Members();
        std::vector<uint64_t> shown;
        // Eight places are searched, more than the six heads expected, so that a surplus head
        // would be found as well.
        for (int slot = 0; slot < 8; ++slot) {
            const std::string path = Format("TeamMemberWindow_Empty\\TEAMROLE_%d", slot);
            if (const auto* head = dynamic_cast<TeamRoleHeadInfo*>(panel->GetChildM(path)))
                shown.push_back(head->GetMemberID());
        }
        // The own player takes no head; the seventh other member finds none.
        EXPECT_EQ(shown, (std::vector<uint64_t>{901, 902, 903, 904, 905, 906}));
        // The next round builds a panel of the same name. The step gives this one time to go, so
        // that the search by path cannot find an old head.
        panel->CloseM();
        m_client.Step(1);
    }
    // Takes the script settings away again, so that they do not outlast the test.
    m_client.Eval("LuaGlobal.TeamMemberWindowCols = nil LuaGlobal.TeamMemberWindowRows = nil");
}

TEST_F(SocialStores, TheTeamWindowsBarFollowsTheMemberListThatTheWheelScrolls)
{
    std::vector<std::pair<uint64_t, std::string>> team{{m_self, "Hero"}};
    // Thirty others at two names a row fill 15 rows. The own player is not among them, or there
    // would be a sixteenth.
    for (uint64_t member = 1; member <= 30; ++member)
        team.emplace_back(900 + member, "Member" + std::to_string(member));
    ReceiveTeam(team);
    auto* window = ShowWnd<TeamWnd>();
    ASSERT_TRUE(window);
    window->UpdateUI_Members(false);
    auto* list = dynamic_cast<RDWnd2DListBoxCL*>(window->FindChildM("MemberLB"));
    auto* bar = dynamic_cast<RDWnd2DScrollBarVCL*>(window->FindChildM("VScrollBar"));
    ASSERT_TRUE(list && bar);
    ASSERT_EQ(list->GetStrNum(), 15) << "two names a row";
    // Three wheel steps move the top row from 0 to 3. The bar counts from 1 and so stands at 4;
    // one step back brings it to 3.
    for (int step = 0; step < 3; ++step)
        list->MouseWheelM(1, {}, 0);
    EXPECT_EQ(list->GetTopIdx(), 3);
    EXPECT_EQ(bar->GetCurPos(), 4) << "the first row stands at 1";
    list->MouseWheelM(-1, {}, 0);
    EXPECT_EQ(bar->GetCurPos(), 3);
}

TEST_F(SocialStores, AFormedTeamIsAnnouncedOnceAndItsMembersLeaveInOrder)
{
    // The counter lives in Lua, so it shows whether the registered function really ran, and how
    // often.
    m_client.Eval("TeamFormed = 0 function CountTeam() TeamFormed = TeamFormed + 1 end");
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::CreateTeam, "Test", "CountTeam");
    ReceiveTeam({{m_self, "Hero"}, {2, "Ann"}, {3, "Bob"}});

    // The event is raised once for the notice, not once for each of the two other members.
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamMemberJoined).size(), 1u);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamJoined).size(), 1u);
    EXPECT_EQ(m_client.Eval("TeamFormed"), 1);
    EXPECT_EQ(LastTeamLine(), "The team of Hero is formed.");
    EXPECT_TRUE(Teams().IsSelfLeader());
    // The own player is in the member list but cannot be looked up as a member, so callers have to
    // expect null for the own id.
    EXPECT_EQ(Teams().GetMemberInfo(m_self), nullptr);

    // Only Cy is new. The team is already known, so there is a joined member but no second
    // announcement of the team.
    ReceiveTeam({{m_self, "Hero"}, {2, "Ann"}, {3, "Bob"}, {4, "#COLORCOLOR_RED#Cy"}});
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamMemberJoined).size(), 1u);
    EXPECT_TRUE(TestLua::TakeEvents(LuaEvent::TeamJoined).empty());
    // A name cannot bring its own markup into the chat.
    EXPECT_EQ(LastTeamLine(), "Player Cy has joined the team.");

    auto left = MakeMessage<Proto::TeamLeaveNtf>();
    left.roleGuid = 2;
    left.param1 = Proto::TeamLeaveNtf::kLeft;
    Teams().OnRecv_TeamLeaveNtf(left);
    std::vector<std::string> names;
    for (const Proto::TEAM_MEMBER& member : Teams().GetMembers())
        names.push_back(member.roleName.Str());
    // The order of the remaining members is kept. The stored name still has its markup, which is
    // removed only for the chat line, so whoever shows it elsewhere has to deal with it.
    EXPECT_EQ(names, (std::vector<std::string>{"Hero", "Bob", "#COLORCOLOR_RED#Cy"}));
    EXPECT_EQ(Teams().GetMemberInfo(2), nullptr);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamMemberLeft).size(), 1u);

    // When the leaving player is the own one, the whole team is dropped and not just one entry.
    left.roleGuid = m_self;
    Teams().OnRecv_TeamLeaveNtf(left);
    EXPECT_FALSE(Teams().HasTeam());
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TeamLeft).size(), 1u);
}

TEST_F(SocialStores, TeamRequestsRefuseWhatTheClientCanTell)
{
    ReceiveTeam({{9, "Ann"}, {m_self, "Hero"}});  // Ann leads
    // Ann leads here, so the own player may neither kick nor invite. Inviting oneself is refused
    // as well.
    Teams().TeamKickReq("Ann");
    Teams().TeamCatchReqEx("Bob");
    Teams().TeamCatchReqEx("Hero");
    EXPECT_EQ(Sent<Proto::TeamKick>(), 0);
    EXPECT_EQ(Sent<Proto::TeamInvite>(), 0);

    // Without a team the own player may invite again, which leaves the black list as the only
    // reason to refuse Foe. Bob's invitation does go out, so the missing one is not due to a
    // general stop.
    Teams().ClearTeam();
    Friends().AddFriendData(Entry(5, "Foe", 1, CFriendData::kBlackList));
    Teams().TeamCatchReqEx("Foe");
    Teams().TeamCatchReqEx("Bob");
    EXPECT_EQ(Sent<Proto::TeamInvite>(), 1);
    EXPECT_EQ(LastSent<Proto::TeamInvite>()->roleName.Str(), "Bob");

    // Without a leader's rights the script's requests send nothing.
    ReceiveTeam({{9, "Ann"}, {m_self, "Hero"}});
    // The script learns of the refusal from the result false, and the counts below show that
    // nothing reached the server.
    EXPECT_EQ(m_client.Eval("CL:DismissTeam()"), false);
    EXPECT_EQ(m_client.Eval("CL:ApplyForTeam('Cy')"), false);
    EXPECT_EQ(Sent<Proto::Teamoperation>(), 0);
    EXPECT_EQ(Sent<Proto::TeamJoin>(), 0);
}

TEST_F(SocialStores, FriendEntriesAreReplacedByIdAndName)
{
    // The vector takes the path for a whole list, while a single entry takes the path for a
    // change. The two differ in how they treat a name that is already held.
    Friends().AddFriendData(std::vector{Entry(1, "Ann"), Entry(2, "Bob", 0)});
    // The list keeps a name that another id holds; a single change replaces it.
    Friends().AddFriendData(std::vector{Entry(3, "Ann")});
    EXPECT_EQ(Friends().GetFriendData("Ann")->id, 1u);
    Friends().AddFriendData(Entry(3, "Ann"));
    EXPECT_EQ(Friends().GetFriendData("Ann")->id, 3u);
    // Id 1 must be gone along with its name, or two entries would claim to be Ann. The typed
    // literal selects the lookup by id.
    EXPECT_EQ(Friends().GetFriendData(uint64_t{1}), nullptr);

    auto change = MakeMessage<Proto::FriendListChg>();
    change.changeType = Proto::FriendListChg::kUpdated;
    // The braces set id, name, online state and relation in that order. The name is left empty
    // here and filled in on the next line.
    change.friend_ = {2, {}, 1, CFriendData::kBlackList};
    change.friend_.roleName = "Bob";
    Friends().FriendChangeNtf(change);
    // The same entry changes lists through its relation alone; nothing is removed and added again.
    EXPECT_TRUE(Friends().IsInBlaskList("Bob"));
    EXPECT_FALSE(Friends().IsInFriendList("Bob"));
    const auto updated = TestLua::TakeEvents(LuaEvent::FriendUpdated);
    ASSERT_EQ(updated.size(), 1u);
    // The event carries the name, the online state and the relation, where -1 stands for the black
    // list.
    EXPECT_EQ(updated[0], LuaList("Bob", 1, -1));

    change.changeType = Proto::FriendListChg::kRemoved;
    Friends().FriendChangeNtf(change);
    EXPECT_EQ(Friends().GetFriendData("Bob"), nullptr);
}

TEST_F(SocialStores, ARemovalSaysWhichListItTookThePlayerOff)
{
    Friends().AddFriendData(std::vector{Entry(1, "Ann", 0), Entry(2, "Foe", 1, CFriendData::kBlackList)});
    // Sends one removal and returns the newest chat line, which tells the player what happened.
    // The line is empty if there are no records at all.
    const auto remove = [](uint64_t id, const char* name, int16_t relation) {
        auto change = MakeMessage<Proto::FriendListChg>();
        change.changeType = Proto::FriendListChg::kRemoved;
        change.friend_ = {id, {}, 0, relation};
        change.friend_.roleName = name;
        Friends().FriendChangeNtf(change);
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        return records.empty() ? std::string() : std::string(records.back().text);
    };
    EXPECT_EQ(remove(1, "Ann", 0), "Ann is no longer your friend.");
    EXPECT_EQ(remove(2, "Foe", CFriendData::kBlackList), "Foe is no longer on your black list.");
    EXPECT_EQ(Friends().GetFriendData("Ann"), nullptr);
    // Nothing to say of a name that was not listed.
    const size_t lines = CChatDataMgr::GetInstance()->GetChatRecords().size();
    // The last line would still be the one about Foe, so the text alone could not show that
    // nothing was added. The number of lines can.
    remove(3, "Cy", 0);
    EXPECT_EQ(CChatDataMgr::GetInstance()->GetChatRecords().size(), lines);
}

TEST_F(SocialStores, FriendRequestsRefuseTheOwnNameAndFriends)
{
    Friends().AddFriendData(std::vector{Entry(1, "Ann"), Entry(2, "Foe", 1, CFriendData::kBlackList)});
    // Hero is the own name and Ann is a friend already, so there is nothing to ask the server for.
    Friends().ReqForAddFriend("Hero");
    Friends().ReqForAddFriend("Ann");
    Friends().ReqForAddBlackList("Hero");
    EXPECT_EQ(Sent<Proto::FriendAddReq>(), 0);
    EXPECT_EQ(Sent<Proto::FriendDelReq>(), 0);

    // Being on the black list does not prevent a friend request, so this is the one request
    // counted below.
    Friends().ReqForAddFriend("Foe");
    // A friend goes to the black list by a removal request with list type 1, not by an add
    // request. This is why only one add request is counted.
    Friends().ReqForAddBlackList("Ann");
    EXPECT_EQ(Sent<Proto::FriendAddReq>(), 1);
    const auto* moved = LastSent<Proto::FriendDelReq>();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(std::tuple(moved->roleName.Str(), moved->listType), std::tuple(std::string("Ann"), 1));
}

TEST_F(SocialStores, ThePlayerWhoAddedUsIsOfferedBackUnlessListedAlready)
{
    Friends().AddFriendData(std::vector{Entry(1, "Ann"), Entry(2, "Foe", 1, CFriendData::kBlackList)});
    auto added = MakeMessage<Proto::FriendAddReqVerify>();
    // Either list is enough to suppress the offer, so a player on the black list cannot bring up
    // the box.
    for (const char* listed : {"Ann", "Foe"}) {
        added.roleName = listed;
        Friends().RecvAddFriendReq(added);
        EXPECT_EQ(MessageBoxCL::Find(MessageBoxCL::kDefaultName), nullptr) << listed;
    }
    added.roleName = "Cy";
    Friends().RecvAddFriendReq(added);
    MessageBoxCL* offer = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
    ASSERT_NE(offer, nullptr);
    const RDWnd2DBaseCL* question = FindWindow("MessageBox/MessageText");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetTextM(), "Add Cy to your friends too?") << "the system line says who added us";
    // The offer itself sends nothing; the request for Cy goes out when the box is confirmed.
    offer->OK_OnLButtonUp();
    const auto* request = LastSent<Proto::FriendAddReq>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->roleName.Str(), "Cy");
}

TEST_F(SocialStores, AFriendLineIsKeptAndItsSenderBecomesTheLatestContact)
{
    for (const char* sender : {"Ann", "Bob", "Ann"})
        Friends().OnRecvFriendChatMsg(sender, "hello");
    // The latest contact stands last. Ann wrote first and third, so she moves behind Bob and is
    // not listed twice.
    EXPECT_EQ(Friends().GetRecentContacts(), (std::vector<std::string>{"Bob", "Ann"}));
    // Both of Ann's lines are kept, even though she is only one contact.
    EXPECT_EQ(CFriendChatRecordMgr::GetInstance()->GetRecords("Ann", "Hero").size(), 2u);
}

TEST_F(SocialStores, TheHistoryFileKeepsTheLastTwentyLines)
{
    CFriendChatRecordMgr& history = *CFriendChatRecordMgr::GetInstance();
    history.LoadFromFile();
    const std::string path = history.GetPath();
    EXPECT_NE(path.find("/res/data/friend/chatfriend_chat_"), std::string::npos);
    // Even lines go from Ann to Hero and odd ones back, with the line number as the text, so a
    // kept line can be recognised by its number.
    for (int line = 0; line < 25; ++line)
        history.AddRecord({line % 2 ? "Hero" : "Ann", line % 2 ? "Ann" : "Hero", std::to_string(line), 0}, true);
    // With false the record is held in memory but not written, so 26 records stand against a file
    // of 20.
    history.AddRecord({"Bob", "Hero", "elsewhere", 0}, false);
    EXPECT_EQ(history.GetAllRecords().size(), 26u);
    const std::string file = ReadDiskFile(path).value_or("");
    // A record takes 776 bytes, with the text at 512 and the time in the last 8 bytes from 768.
    // Changing this layout would make existing files unreadable.
    ASSERT_EQ(file.size(), 20u * 776);
    EXPECT_STREQ(file.c_str() + 512, "5");

    const auto both = history.GetRecords("Hero", "Ann");
    ASSERT_EQ(both.size(), 25u);
    EXPECT_EQ(both[1].Sender(), "Hero");
    // An empty name matches nothing; it does not stand for everyone.
    EXPECT_TRUE(history.GetRecords("", "Ann").empty());

    // A short last block is read as a whole record; one without a text never is.
    CFriendChatRecord blank("Ann", "Hero", "", 0);
    std::string bytes = file + std::string(reinterpret_cast<const char*>(&blank), sizeof blank);
    CFriendChatRecord partial("Ann", "Hero", "last", 0);
    // The first 520 bytes reach 8 bytes into the text, enough for "last" and its closing zero. The
    // time is cut off.
    bytes += std::string(reinterpret_cast<const char*>(&partial), 520);
    ASSERT_TRUE(WriteDiskFile(path, bytes));
    history.LoadFromFile();
    // Twenty whole records and the short one are read, and the blank one between them is passed
    // over.
    ASSERT_EQ(history.GetAllRecords().size(), 21u);
    EXPECT_EQ(history.GetAllRecords().back().Text(), "last");
}

TEST_F(SocialStores, EachRoleKeepsItsOwnHistoryFromItsFirstLine)
{
    CFriendChatRecordMgr& history = *CFriendChatRecordMgr::GetInstance();
    // Builds the path from the role id instead of asking the store, so the file of a role that is
    // not the current one can be read as well.
    const auto fileOf = [](uint64_t role) {
        const std::string folder = FileBase::GetInstance()->GetCurWorkPath() + "/res/data/friend/";
        return ReadDiskFile(folder + "chatfriend_chat_" + std::to_string(role)).value_or("");
    };
    // The friend window has not been opened: the line still reaches the file, with the time it came.
    Friends().OnRecvFriendChatMsg("Ann", "before the window");
    std::string first = fileOf(m_self);
    ASSERT_EQ(first.size(), 776u);
    EXPECT_STREQ(first.c_str() + 512, "before the window");
    int64_t stamp = 0;
    // The time is copied out of the bytes, since a string's data need not be aligned for a 64-bit
    // number. The few seconds allowed below cover the time the test takes.
    std::memcpy(&stamp, first.data() + 768, sizeof stamp);
    EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(Tools::GetCurTime()), 5.0);
    // Loading again has to replace the record in memory; adding to it would give two.
    history.LoadFromFile();
    EXPECT_EQ(history.GetAllRecords().size(), 1u);

    // Another role neither sees nor overwrites the first one's lines.
    const uint64_t second = m_self + 1;
    GameSence::GetInstance()->SetPlayerSelfID(second);
    // The line arrives for the new role without an explicit load. The store has to notice the
    // change itself: one record in memory means that the first role's line was let go.
    Friends().OnRecvFriendChatMsg("Bob", "to the second");
    EXPECT_EQ(history.GetAllRecords().size(), 1u);
    EXPECT_EQ(fileOf(second).size(), 776u);
    // Comparing the whole file shows that the first role's history was not touched, not even its
    // time.
    EXPECT_EQ(fileOf(m_self), first);

    // Going back and loading shows that the first role's line can still be read after the change.
    GameSence::GetInstance()->SetPlayerSelfID(m_self);
    history.LoadFromFile();
    ASSERT_EQ(history.GetAllRecords().size(), 1u);
    EXPECT_EQ(history.GetAllRecords().front().Text(), "before the window");
}

TEST_F(SocialStores, FriendAnswersShowTheirLineAndNothingPastTheTable)
{
    NetDataCS handler;
    const auto answer = [&](uint8_t result) {
        auto ack = MakeMessage<Proto::FriendAddReqAck>();
        // The name brings markup with it, and the expected lines show that it is gone before the
        // text reaches the chat.
        ack.roleName = "#COLORCOLOR_RED#Bob";
        ack.result = result;
        handler.OnRecv_FriendAddReqAck(ack);
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        return records.empty() ? std::string() : std::string(records.back().text);
    };
    using Answer = Proto::FriendAddReqAck;
    EXPECT_EQ(answer(Answer::kAdded), "You have added Bob to your friends.");
    EXPECT_EQ(answer(Answer::kNotOnline), "Bob is not online, or no one has that name.");
    EXPECT_EQ(answer(Answer::kListFull), "Your friend list is full: it holds your black list too.");
    const size_t lines = CChatDataMgr::GetInstance()->GetChatRecords().size();
    // This result lies beyond the last known one. It must not pick a line from outside the table,
    // so the number of chat lines stays the same.
    answer(Answer::kCannotAddNow + 2);
    EXPECT_EQ(CChatDataMgr::GetInstance()->GetChatRecords().size(), lines);
}

}  // namespace

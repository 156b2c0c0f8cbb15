/*
 * Checks the family store from both directions: server messages go into its handlers and the
 * resulting state is read back, and requests made in C++ or Lua are looked up in the practice
 * server's record of what it received. The fixture's client and the singleton stores carry state
 * from step to step within a test, so most expectations depend on the messages before them. Sent
 * counts are running totals, which is why tests take a count first and compare against it. The
 * last test plays random messages to the store and to a simple model and compares the two after
 * each one.
 */
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Enters the world once per test and offers short ways to feed the store and to see what the
// client sent, printed to chat or showed in a box.
class FamilyStore : public testing::Test {
protected:
    void SetUp() override
    {
        m_self = m_client.EnterWorld();
        // Lets the traffic caused by entering run before events are recorded, so that a test
        // starts from a quiet state.
        m_client.Wait(100);
        TestLua::RecordEvents();
    }

    static CFamilyDataMgr& Families() { return *CFamilyDataMgr::GetInstance(); }

    // Counts the messages of one type that the server has received since the client started,
    // including those caused by entering the world. The wait comes first because a request has to
    // travel to the server before it can be counted; without it a check for zero could pass too
    // early.
    template <class T>
    int Sent()
    {
        m_client.Wait(100);
        return m_client.Server().template CountReceived<T>();
    }
    // The result can be null when no message of that type has arrived, so check it before use
    // unless an earlier step proves that one was sent.
    template <class T>
    const T* LastSent()
    {
        m_client.Wait(100);
        return m_client.Server().template LastReceived<T>();
    }

    // Sets the player's own family and rank in one step, without a server round trip. An id of 0
    // stands for having no family, and the title travels in param3.
    static void ReceiveBase(uint64_t id, uint8_t title, uint32_t members = 1)
    {
        auto base = MakeMessage<Proto::FamilyBaseInfoAck>();
        base.familyGuid = id;
        base.familyName = "Oak";
        base.param1 = members;
        base.param3 = title;
        Families().OnRecv_FamilyBaseInfoAck(base);
    }

    static void ReceiveTitles(const std::vector<std::pair<uint8_t, std::string>>& titles)
    {
        auto ack = MakeMessage<Proto::FamilyTitlesAck>();
        for (const auto& [id, name] : titles) {
            // Append hands out the next row and raises the count it is given, so the message's
            // count always matches its rows.
            Proto::FAMILY_TITLE* title = ack.titles.Append(ack.titleCount);
            title->titleId = id;
            title->titleName = name;
        }
        Families().OnRecv_FamilyTitlesAck(ack);
    }

    // Reads the newest chat record of whatever kind. A test that needs to know whether a line is
    // new must put a known one before it.
    static std::string LastSystemLine()
    {
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        return records.empty() ? std::string() : std::string(records.back().text);
    }

    // Gives an empty string when there is no box, so a comparison with a real text also proves
    // that the box is open.
    static std::string BoxText()
    {
        const RDWnd2DBaseCL* text = FindWindow("MessageBox/MessageText");
        return text ? text->GetTextM() : std::string();
    }

    TestClient m_client;
    uint64_t m_self = 0;
};

TEST_F(FamilyStore, TitlesKeepTheFirstNameOfAnIdAndGiveOutTheLowestFreeId)
{
    ReceiveBase(7, 1);
    // Id 4 comes twice and the first name must win.
    ReceiveTitles({{0, "Member"}, {1, "Leader"}, {4, "Scout"}, {4, "Spy"}});
    EXPECT_EQ(Families().GetTitleNameByTitleID(4), "Scout");
    EXPECT_EQ(Families().GetSelfTitleName(), "Leader");
    // With 0, 1 and 4 taken, true yields the gap at 2, while false passes over the free 2 and 3
    // and yields 5.
    EXPECT_EQ(Families().GetAvailableTitleID(true), 2);
    EXPECT_EQ(Families().GetAvailableTitleID(false), 5);

    // A second answer replaces them all.
    std::vector<std::pair<uint8_t, std::string>> all;
    // Takes every id from 0 to kMaxTitle, so that no free one is left and the search has to answer
    // -1.
    for (uint8_t id = 0; id <= CFamilyDataMgr::kMaxTitle; ++id)
        all.emplace_back(id, "T" + std::to_string(id));
    ReceiveTitles(all);
    EXPECT_EQ(Families().GetTitleNameByTitleID(4), "T4");
    EXPECT_EQ(Families().GetAvailableTitleID(false), -1);
    EXPECT_TRUE(Families().FamilyTitleCreateReq("Guard"));  // a prompt, but nothing to send
    EXPECT_EQ(Sent<Proto::FamilyTitleModifyReq>(), 0);
}

TEST_F(FamilyStore, AMemberPageWithoutATotalCountsItsRows)
{
    // A total of 0 means that the server gave none and the rows are counted instead: 30 rows give
    // 30. A total that was given wins over the rows: 49 stays 49 although 24 came. Of these three
    // pages, the one with 30 rows and no total is the one that opens a box.
    const struct {
        int total, count, expected;
        bool box;
    } cases[] = {{0, 30, 30, true}, {0, 10, 10, false}, {49, 24, 49, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Closes the box of the case before and lets the client take a step, so that the check
        // below sees a box from this page or none.
        if (MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName))
            box->CloseM();
        m_client.Step();
        auto page = MakeMessage<Proto::FamilyMembersAck>();
        page.param1 = c.total;
        for (int i = 0; i < c.count; ++i) {
            Proto::MEMBER_INFO* member = page.members.Append(page.memberCount);
            member->roleGuid = 100 + static_cast<uint64_t>(i);
            member->roleName = "M" + std::to_string(i);
        }
        Families().OnRecv_FamilyMemberAck(page);
        EXPECT_EQ(Families().GetTotalMemberNum(), c.expected);
        EXPECT_EQ(Families().GetMembers().size(), static_cast<size_t>(c.count));
        EXPECT_EQ(MessageBoxCL::Find(MessageBoxCL::kDefaultName) != nullptr, c.box);
    }
}

TEST_F(FamilyStore, AFamilyListPageTakesDistinctSlotsAndAtMostAHundred)
{
    // Takes the count apart from the rows so that a message can claim more families than it holds.
    const auto receive = [](int total, int page, int count, int rows) {
        auto list = MakeMessage<Proto::FamilyListNtfAck>();
        list.param1 = total;
        list.param2 = page;
        for (int i = 0; i < rows; ++i) {
            Proto::FAMILY_APPLY_INFO* family = list.families.Append(list.familyCount);
            family->familyGuid = 1000 + static_cast<uint64_t>(i);
            family->familyName = "F" + std::to_string(i);
        }
        // Overwrites the count that Append kept, which is why it has to come after the loop.
        list.familyCount = count;
        Families().OnRecv_FamilyListNtfAck(list);
    };
    // Collects the ids in a set, so two slots holding the same family would make it smaller than
    // the page.
    const auto ids = [] {
        std::set<uint64_t> seen;
        const Proto::FamilyListNtfAck& page = Families().GetFamilyList();
        for (const Proto::FAMILY_APPLY_INFO& family : page.families.View(page.familyCount))
            seen.insert(family.familyGuid);
        return seen;
    };

    receive(10, 0, 10, 10);
    EXPECT_EQ(ids().size(), 10u);
    EXPECT_EQ(*ids().begin(), 1000u);

    // A count beyond the page is the page.
    receive(150, 1, 150, 100);
    EXPECT_EQ(Families().GetFamilyList().familyCount, 100);
    EXPECT_EQ(ids().size(), 100u);

    // An empty first page of a list that has families is asked for again, and the page shown stays.
    const int before = Sent<Proto::GetFamilyInfoReq>();
    receive(5, 0, 0, 0);
    EXPECT_EQ(Sent<Proto::GetFamilyInfoReq>(), before + 1);
    const auto* again = LastSent<Proto::GetFamilyInfoReq>();
    EXPECT_EQ(std::tuple(again->infoType, again->param1, again->param2), std::tuple(256u, 0u, 10u));
    EXPECT_EQ(ids().size(), 100u);
}

TEST_F(FamilyStore, NoticeAndMessagesEndAtTheirLengthOrTheirFirstZero)
{
    NetDataCS handlers;
    auto notice = MakeMessage<Proto::FamilyNoticeAck>();
    // Fills the whole buffer and leaves no terminating zero, so the length limit alone can end the
    // text.
    std::fill_n(notice.notice.data(), CFamilyDataMgr::kNoticeBytes, 'a');
    notice.noticeLength = 5000;  // more than was carried
    handlers.OnRecv_FamilyNoticeAck(notice);
    EXPECT_EQ(Families().GetNotice(), std::string(CFamilyDataMgr::kNoticeBytes, 'a'));
    // The view is given its length of 8 because a plain literal would stop at the zero and never
    // carry "old". The reader must then stop there by itself.
    notice.notice.Assign(notice.noticeLength, std::string_view("Meet\0old", 8));
    handlers.OnRecv_FamilyNoticeAck(notice);
    EXPECT_EQ(Families().GetNotice(), "Meet");

    auto messages = MakeMessage<Proto::FamilyMsgAck>();
    std::fill_n(messages.messages.data(), CFamilyDataMgr::kMessageBytes, 'm');
    // A negative length has to read as empty text, not turn into a huge unsigned size. Below,
    // 20000 is cut back to the buffer's size.
    messages.messageLength = -1;
    handlers.OnRecv_FamilyMsgAck(messages);
    EXPECT_EQ(Families().GetFamilyMessage(), "");
    messages.messageLength = 20000;
    handlers.OnRecv_FamilyMsgAck(messages);
    EXPECT_EQ(Families().GetFamilyMessage().size(), CFamilyDataMgr::kMessageBytes);
}

TEST_F(FamilyStore, RequestsRefuseWhatTheClientCanTell)
{
    // A name of nothing but spaces is refused with a chat line and sends nothing. Spaces around a
    // real name are trimmed before it goes out.
    EXPECT_FALSE(Families().FamilyCreateReq("   "));
    EXPECT_EQ(LastSystemLine(), "A family needs a name.");
    EXPECT_EQ(Sent<Proto::FamilyNameInputAck>(), 0);
    EXPECT_TRUE(Families().FamilyCreateReq("  Oak "));
    EXPECT_EQ(LastSent<Proto::FamilyNameInputAck>()->familyName.Str(), "Oak");

    const struct {
        uint64_t family;
        uint8_t title;
        // The refusal expected in chat, or null where the invitation must go out.
        const char* line;
    } invitations[] = {{0, 0, "You are not in a family."},
                       {7, 3, "Only the leader and the second may invite."},
                       {7, 2, nullptr},
                       {7, 1, nullptr}};
    int sent = 0;
    for (const auto& c : invitations) {
        SCOPED_TRACE(c.title);
        ReceiveBase(c.family, c.title);
        // A marker line. If the invitation goes out it must still be the newest, which proves that
        // no refusal was printed; and an old refusal can't pass for a new one.
        CChatDataMgr::GetInstance()->AddSystemInfo("-", 0, 0);
        Families().FamilyInviteReqSend("Bob");
        // A running total, because the server's count is never reset between cases.
        sent += c.line ? 0 : 1;
        EXPECT_EQ(LastSystemLine(), c.line ? c.line : "-");
        EXPECT_EQ(Sent<Proto::FamilyInviteReq>(), sent);
    }
}

// Family names are the keys here: the castle notice says who holds and who attacks, and the
// alliance table then adds the friends of each side. The table comes second, so the sides already
// stored must be brought up to date when it arrives.
TEST_F(FamilyStore, CastleSidesFollowTheAttackersAndTheAllianceTable)
{
    auto castles = MakeMessage<Proto::CastleNtf>();
    Proto::CastleNtf& notice = castles;
    Proto::CASTLE_INFO* besieged = notice.castles.Append(notice.castleCount);
    // Marks the war as running; the second castle keeps 0 and must not count as at war.
    besieged->param1 = 1;
    besieged->text1 = "Oak";
    // The attackers come as one string joined by "&" and must be split into Ash and Elm.
    besieged->text2 = "Ash&Elm";
    besieged->text3 = "keep";
    // A second map of the same castle. Both names must lead to the very same relation, which the
    // pointer comparison below checks.
    besieged->text4 = "keep_in";
    Proto::CASTLE_INFO* calm = notice.castles.Append(notice.castleCount);
    calm->text1 = "Fir";
    calm->text3 = "tower";
    Families().OnRecv_CastleWarNtf(notice);

    auto table = MakeMessage<Proto::FamilyAllyTableNtf>();
    for (const auto& [one, other] : {std::pair("Ash", "Yew"), std::pair("Oak", "")}) {  // the second is skipped
        Proto::FAMILY_ALLY_INFO* pair = table.allies.Append(table.allyCount);
        pair->familyName1 = one;
        pair->familyName2 = other;
    }
    // Mode 1 adds the pairs of the table, mode 0 further down takes one away.
    table.mode = 1;
    Families().OnRecv_FamilyAllyTableNtf(table);

    EXPECT_FALSE(Families().IsCastleWarRunning("tower"));
    ASSERT_EQ(Families().GetCurCastleWarRelation("keep"), Families().GetCurCastleWarRelation("keep_in"));
    const CastleWarRelation& sides = *Families().GetCurCastleWarRelation("keep");
    EXPECT_EQ(sides.attackers, (std::set<std::string>{"Ash", "Elm"}));
    // Yew becomes an ally of the attackers through its pair with Ash. That gives it a relation to
    // the war, so IsCastleWarNoRel is false for it and true for Fir, which no pair or side names.
    EXPECT_EQ(sides.attackerAllies, (std::set<std::string>{"Yew"}));
    EXPECT_TRUE(sides.defenderAllies.empty());
    EXPECT_TRUE(Families().IsCastleWarEnemy("keep", "Oak", "Elm"));
    EXPECT_FALSE(Families().IsCastleWarEnemy("keep", "Ash", "Elm"));  // two attackers
    EXPECT_FALSE(Families().IsCastleWarNoRel("keep", "Yew"));
    EXPECT_TRUE(Families().IsCastleWarNoRel("keep", "Fir"));

    // Only a removal of exactly one pair ends an alliance; the sides stay.
    table.allyCount = 1;
    // The names are swapped against the pair that was added, Ash and Yew, so the removal must work
    // in either order.
    table.allies.View(1)[0].familyName1 = "Yew";
    table.allies.View(1)[0].familyName2 = "Ash";
    table.mode = 0;
    Families().OnRecv_FamilyAllyTableNtf(table);
    EXPECT_TRUE(Families().GetCurCastleWarRelation("keep")->attackerAllies.empty());
    EXPECT_EQ(Families().GetCurCastleWarRelation("keep")->attackers.size(), 2u);
}

TEST_F(FamilyStore, OwnFamilyChangesRunTheCallbackOfTheTitle)
{
    NetDataGS handlers;
    // Each callback appends to one list, so the list shows which ran, how often and in what order.
    m_client.Eval("Ended = {} function OnQuit() Ended[#Ended + 1] = 'quit' end "
                  "function OnDismiss() Ended[#Ended + 1] = 'dismiss' end");
    // An empty family name tells that the player has left; a name tells that the player has
    // joined.
    const auto change = [&](uint64_t who, const std::string& family) {
        auto notice = MakeMessage<Proto::PlayerFamilyChangeNtf>();
        notice.roleId = who;
        notice.familyName = family;
        handlers.OnRecv_PlayerFamilyChangeNtf(notice);
    };
    // The message is the same in both rounds and the title held beforehand decides: 1, the leader,
    // runs the dismiss callback and 2 runs the quit callback. The title must therefore be read
    // before the store is reset.
    for (const uint8_t title : {1, 2}) {
        ReceiveBase(7, title);
        CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::FamilyQuit, "Test", "OnQuit");
        CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::FamilyDismiss, "Test", "OnDismiss");
        change(m_self, "");
        EXPECT_EQ(Families().GetFamilyID(), 0u);
        // Drops the callback that didn't run, so that it can't fire in the next round.
        CLuaScriptCallBack::GetInstance()->Clear();
    }
    EXPECT_EQ(m_client.Eval("Ended"), LuaList("dismiss", "quit"));
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::FamilyLeft).size(), 2u);

    // A family for a player whom the client does not hold changes nothing; its own asks for the family.
    ReceiveBase(7, 2);
    change(0x0123456789, "Elm");
    EXPECT_EQ(Families().GetFamilyID(), 7u);
    EXPECT_TRUE(TestLua::TakeEvents(LuaEvent::FamilyJoined).empty());
    // Clears the family first, so that the player's own change to Elm is a join from having none.
    ReceiveBase(0, 0);
    const int asked = Sent<Proto::GetFamilyInfoReq>();
    change(m_self, "Elm");
    EXPECT_EQ(Sent<Proto::GetFamilyInfoReq>(), asked + 1);
    EXPECT_EQ(LastSent<Proto::GetFamilyInfoReq>()->infoType, Proto::kFamilyInfoAll);
}

TEST_F(FamilyStore, ScriptRequestsSendWhatTheirMembersSay)
{
    const int asked = Sent<Proto::GetFamilyInfoReq>();  // by entering the map
    // Type 3 sends nothing and type 4 does, though both return false. A script can't tell them
    // apart by the result, so the count of requests is checked instead.
    EXPECT_EQ(m_client.Eval("CL:FamilyInfoRequest(3, 'Test', 'print')"), false);
    EXPECT_EQ(m_client.Eval("CL:FamilyInfoRequest(4, 'Test', 'print')"), false);  // false although it sent
    EXPECT_EQ(Sent<Proto::GetFamilyInfoReq>(), asked + 1);
    EXPECT_EQ(LastSent<Proto::GetFamilyInfoReq>()->param2, 100u);

    // Title 2 is below the leader, so dismissing stops at a message box and no request leaves the
    // client.
    ReceiveBase(7, 2);
    EXPECT_EQ(m_client.Eval("CL:FamilyDismiss('Test', 'print')"), false);
    EXPECT_EQ(BoxText(), "Only the leader can dismiss the family.");
    EXPECT_EQ(Sent<Proto::FamilyDestroyReq>(), 0);

    // A long notice loses its last whole characters and keeps its terminating zero.
    m_client.Eval("CL:FamilyNoticeConfirm(string.rep('族', 700), 'Test', 'print')");
    const auto* notice = LastSent<Proto::FamilyNoticeEditReq>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->noticeLength, 1279);
    const std::string_view carried = notice->notice.Chars(notice->noticeLength);
    EXPECT_EQ(carried.back(), '\0');
    EXPECT_EQ(carried.substr(0, 4), Gbk("族族"));
    // An empty notice is still sent and consists of its zero alone, hence the length of 1.
    m_client.Eval("CL:FamilyNoticeConfirm('', 'Test', 'print')");
    EXPECT_EQ(LastSent<Proto::FamilyNoticeEditReq>()->noticeLength, 1);

    EXPECT_EQ(m_client.Eval("CL:FamilyJoinDenyOrAccept(1, '')"), false);
    // The id crosses from Lua as a string. This one is larger than 32 bits can hold, so a narrower
    // conversion on the way would show in the request.
    EXPECT_EQ(m_client.Eval("CL:FamilyJoinDenyOrAccept(1, '12345678901')"), true);
    EXPECT_EQ(LastSent<Proto::FamilyJoinAck>()->roleGuid, 12345678901u);
}

TEST_F(FamilyStore, AgreesWithTheServerAfterRandomNotices)
{
    // A plain model of what was sent: the store must hold the same after every notice.
    struct Model {
        uint64_t id = 0;
        uint8_t title = 0;
        std::map<uint8_t, std::string> titles;
        // Name to guid, so a name counts once in each list, whatever number of rows carried it.
        std::map<std::string, uint64_t> members, allies, enemies;
        std::string notice, messages;
    } model;
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(18);
    // Gives 0 up to limit - 1; the limit must be above zero because it is a divisor.
    const auto below = [&random](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // Twelve names for each prefix are few enough that duplicates turn up often, which is what
    // tests the first-one-wins rules.
    const auto name = [&](const char* prefix) { return prefix + std::to_string(below(12)); };
    NetDataCS handlers;

    for (int round = 0; round < 800; ++round) {
        switch (below(8)) {
        case 0: {
            // Id 0 comes up in a third of these draws. The model keeps its titles, lists and texts
            // then, so a base message without a family must not clear them in the store.
            model.id = static_cast<uint64_t>(below(3));
            model.title = static_cast<uint8_t>(below(5));
            ReceiveBase(model.id, model.title);
            break;
        }
        case 1: {
            auto ack = MakeMessage<Proto::FamilyTitlesAck>();
            model.titles.clear();
            for (int n = below(25); n > 0; --n) {
                Proto::FAMILY_TITLE title{};
                title.titleId = static_cast<uint8_t>(below(20));
                title.titleName = name("T");
                // The model takes a title only if the message had room for it, so both sides see
                // the same rows. With try_emplace the first name of a repeated id stays.
                if (ack.titles.Append(ack.titleCount, title))
                    model.titles.try_emplace(title.titleId, title.titleName.Str());
            }
            handlers.OnRecv_FamilyTitlesAck(ack);
            break;
        }
        case 2: {
            auto ack = MakeMessage<Proto::FamilyMembersAck>();
            model.members.clear();
            for (int n = below(30); n > 0; --n) {
                Proto::MEMBER_INFO* member = ack.members.Append(ack.memberCount);
                member->roleGuid = static_cast<uint64_t>(below(1000));
                member->roleName = name("M");
                model.members.try_emplace(member->roleName.Str(), member->roleGuid);
            }
            // Switches between no total and a total of 50; neither may change which members are
            // kept.
            ack.param1 = below(2) * 50;
            handlers.OnRecv_FamilyMembersAck(ack);
            break;
        }
        // Two of the eight draws lead here, and the coin below picks allies or enemies. A new list
        // replaces the old one of its kind, and a family named in it leaves the opposite list,
        // because none can be ally and enemy at once.
        case 3:
        case 4: {
            const bool allied = below(2) == 0;
            auto& mine = allied ? model.allies : model.enemies;
            auto& theirs = allied ? model.enemies : model.allies;
            mine.clear();
            std::vector<Proto::FAMILY_INFO> families;
            for (int n = below(22); n > 0; --n) {
                Proto::FAMILY_INFO family{};
                family.familyGuid = static_cast<uint64_t>(below(50));
                family.familyName = name("F");
                families.push_back(family);
            }
            // Generic because the two messages are different types that share the same field
            // names. Rows that don't fit are left out of the model too, so they must not remove a
            // name from the opposite list either.
            const auto fill = [&](auto& ack) {
                for (const Proto::FAMILY_INFO& family : families) {
                    if (ack.families.Append(ack.familyCount, family)) {
                        mine.try_emplace(family.familyName.Str(), family.familyGuid);
                        theirs.erase(family.familyName.Str());
                    }
                }
            };
            if (allied) {
                auto ack = MakeMessage<Proto::FamilyAllyAck>();
                fill(ack);
                handlers.OnRecv_FamilyAllyAck(ack);
            } else {
                auto ack = MakeMessage<Proto::FamilyEnemyAck>();
                fill(ack);
                handlers.OnRecv_FamilyEnemyAck(ack);
            }
            break;
        }
        case 5: {
            auto ack = MakeMessage<Proto::FamilyNoticeAck>();
            model.notice = name("Notice ");
            // The notice is sent with its terminating zero and the messages below without one; the
            // stored texts must come out without it in both cases.
            ack.notice.Assign(ack.noticeLength, model.notice + '\0');
            handlers.OnRecv_FamilyNoticeAck(ack);
            break;
        }
        case 6: {
            auto ack = MakeMessage<Proto::FamilyMsgAck>();
            model.messages = name("Line ");
            ack.messages.Assign(ack.messageLength, model.messages);
            handlers.OnRecv_FamilyMsgAck(ack);
            break;
        }
        default: {
            // Leaving clears everything, unlike a base message with id 0, so the model starts over
            // as well.
            auto left = MakeMessage<Proto::FamilyLeaveNtf>();
            handlers.OnRecv_FamilyLeaveNtf(left);
            model = {};
        }
        }

        const CFamilyDataMgr& store = Families();
        // Compared after each message and stopped at the first difference, so the failure points
        // at the message that caused it and not at a later result of it.
        ASSERT_EQ(store.GetFamilyID(), model.id) << "round " << round;
        ASSERT_EQ(store.GetSelfTitleID(), model.title);
        ASSERT_EQ(store.GetTitles(), model.titles);
        // Rebuilt as name to guid because the store hands out whole message rows, while the model
        // keeps these two fields.
        std::map<std::string, uint64_t> members, allies, enemies;
        for (const Proto::MEMBER_INFO& member : store.GetMembers())
            members[member.roleName.Str()] = member.roleGuid;
        for (const auto& [family, info] : store.GetAllys())
            allies[family] = info.familyGuid;
        for (const auto& [family, info] : store.GetEnemies())
            enemies[family] = info.familyGuid;
        ASSERT_EQ(members, model.members);
        ASSERT_EQ(allies, model.allies);
        ASSERT_EQ(enemies, model.enemies);
        ASSERT_EQ(store.GetNotice(), model.notice);
        ASSERT_EQ(store.GetFamilyMessage(), model.messages);
        // A title's name needs both a family and a known title; if the id is 0 or the title isn't
        // in the list, the name must be empty.
        ASSERT_EQ(store.GetSelfTitleName(),
                  model.id != 0 && model.titles.contains(model.title) ? model.titles.at(model.title) : std::string());
    }
}

}  // namespace

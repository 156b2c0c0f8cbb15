/*
 * Brings several players into one practice world and checks what each of them hears when teams,
 * friendships, top lists and bonds between master and pupil or husband and wife change. A test
 * sends requests as one visitor, then reads the messages that reached that visitor or another, and
 * asks the server by Run for the state behind them. The tables of refused requests run in order in
 * a single world, so a case may need the team or bond that an earlier one made.
 */
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Social/FriendRules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using PracticeSocial = WorldFixture;

// The answer names the inviter and no team, so the server has to match it with an invitation that
// was made to the sender. accept is 1 for yes and 0 for no.
Proto::TeamInviteResponse Answer(const std::string& inviter, uint8_t accept)
{
    auto answer = MakeMessage<Proto::TeamInviteResponse>();
    answer.inviterName = inviter;
    answer.answer = accept;
    return answer;
}

Proto::FriendAddReq Befriend(const std::string& name)
{
    auto add = MakeMessage<Proto::FriendAddReq>();
    add.roleName = name;
    return add;
}

// Run("team_of ...") gives the number of players in that player's team as text, with 0 for no
// team.
TEST_F(PracticeSocial, OnlyAnInvitationThatWasMadeJoinsATeam)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    // Nobody invited Bob: naming Ann does not put him into a team of hers.
    Send(bob, Answer("Ann", 1));
    EXPECT_EQ(Run("team_of Ann"), "0");

    auto invite = MakeMessage<Proto::TeamInvite>();
    invite.roleName = "Bob";
    Send(ann, invite);
    EXPECT_EQ(bob.bot.CountReceived("TeamInviteNtf"), 1);
    // Cy answers while Ann's invitation to Bob is still open. It holds for Bob alone, so Cy stays
    // at 0 and Bob's own answer makes the team 2.
    Send(cy, Answer("Ann", 1));
    Send(bob, Answer("Ann", 1));
    EXPECT_EQ(Run("team_of Ann"), "2");
    EXPECT_EQ(Run("team_of Cy"), "0");
    EXPECT_EQ(ann.bot.CountReceived("TeamNtf"), 1);

    // The one who stays hears only of Bob's leaving, and keeps a team of one, which gives way when she joins another.
    Send(bob, MakeMessage<Proto::TeamLeaveEx>());
    EXPECT_EQ(Run("team_of Ann"), "1");
    ASSERT_EQ(ann.bot.CountReceived("TeamLeaveNtf"), 1);
    EXPECT_EQ(ann.bot.LastReceived<Proto::TeamLeaveNtf>()->roleGuid, bob.Guid());
    invite.roleName = "Ann";
    Send(cy, invite);
    Send(ann, Answer("Cy", 1));
    // Two in Cy's team means that Ann is out of her team of one. No notice marks that: her count
    // of TeamLeaveNtf stays at 1, the one about Bob.
    EXPECT_EQ(Run("team_of Cy"), "2");
    EXPECT_EQ(ann.bot.CountReceived("TeamLeaveNtf"), 1);

    // The team ends with its last player.
    Send(cy, MakeMessage<Proto::TeamLeaveEx>());
    Send(ann, MakeMessage<Proto::TeamLeaveEx>());
    EXPECT_EQ(Run("team_of Ann"), "0");
}

TEST_F(PracticeSocial, ALeaderWhoLeavesTheWorldIsToldToTheOthersOnceAsLeavingAndOnceAsHandingOver)
{
    // The client adds a prompt of its own to a member gone away, before the line that he left.
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    auto invite = MakeMessage<Proto::TeamInvite>();
    // Both invitations are open before either is answered, so the second must not push out the
    // first. Bob then answers ahead of Cy, and he is the one expected to lead after Ann.
    for (const char* name : {"Bob", "Cy"}) {
        invite.roleName = name;
        Send(ann, invite);
    }
    Send(bob, Answer("Ann", 1));
    Send(cy, Answer("Ann", 1));
    ASSERT_EQ(Run("team_of Ann"), "3");

    Send(ann, MakeMessage<Proto::ExitGSReq>());
    for (Visitor* stays : {&bob, &cy}) {
        SCOPED_TRACE(stays->bot.Guid());
        ASSERT_EQ(stays->bot.CountReceived("TeamLeaveNtf"), 1);
        const auto* left = stays->bot.LastReceived<Proto::TeamLeaveNtf>();
        EXPECT_EQ(left->roleGuid, ann.Guid());
        EXPECT_NE(left->param1, Proto::TeamLeaveNtf::kGoneAway);
        ASSERT_EQ(stays->bot.CountReceived("TeamLeaderNtf"), 1);
        EXPECT_EQ(stays->bot.LastReceived<Proto::TeamLeaderNtf>()->roleGuid, bob.Guid());
    }
    EXPECT_EQ(Run("team_of Cy"), "2");
}

// Each case starts from what the earlier ones left. Bob first declines, is then invited again and
// joins, and the cases after that need the team of Ann and Bob. Cy stays without a team
// throughout.
TEST_F(PracticeSocial, EachRefusedTeamRequestTellsThePlayerWhy)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    Visitor& dee = Enter("Dee");
    const auto inviting = [](const std::string& name) {
        auto invite = MakeMessage<Proto::TeamInvite>();
        invite.roleName = name;
        return invite;
    };
    const auto kicking = [](const std::string& name) {
        auto kick = MakeMessage<Proto::TeamKick>();
        kick.roleName = name;
        return kick;
    };
    auto noInvitations = MakeMessage<Proto::PlayerSwitch>();
    noInvitations.switchType = 1;
    noInvitations.switchValue = 0;
    Send(dee, noInvitations);
    const auto none = [] {};
    const struct {
        const char* what;
        std::function<void()> prepare;
        Visitor& who;
        // The one who asks and the one who is told are kept apart, because a declined invitation
        // is told to Ann although Bob sends the answer.
        std::function<void(Visitor&)> request;
        Visitor& told;
        std::string text;
    } refused[] = {
        {"nobody of that name", none, ann, [&](Visitor& v) { Send(v, inviting("Nobody")); }, ann,
         "That player is not online."},
        {"oneself", none, ann, [&](Visitor& v) { Send(v, inviting("Ann")); }, ann, "That player is not online."},
        {"a player who turns invitations away", none, ann, [&](Visitor& v) { Send(v, inviting("Dee")); }, ann,
         "That player does not accept team invitations."},
        {"declined", [&] { Send(ann, inviting("Bob")); }, bob, [&](Visitor& v) { Send(v, Answer("Ann", 0)); }, ann,
         "Bob has declined your invitation."},
        {"an invitation by a member who does not lead",
         [&] {
             Send(ann, inviting("Bob"));
             Send(bob, Answer("Ann", 1));
         },
         bob, [&](Visitor& v) { Send(v, inviting("Cy")); }, bob, "Only the leader can invite."},
        {"a player in a team", none, cy, [&](Visitor& v) { Send(v, inviting("Bob")); }, cy,
         "That player is in a team already."},
        {"a leader removed by a member", none, bob, [&](Visitor& v) { Send(v, kicking("Ann")); }, bob,
         "You cannot remove that player."},
        {"a player of another team removed", none, ann, [&](Visitor& v) { Send(v, kicking("Cy")); }, ann,
         "You cannot remove that player."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // Counted after the preparation, so that a line told during it is not taken for the answer
        // to the request.
        const int lines = c.told.bot.CountReceived("CSSysMsgNtf");
        c.request(c.who);
        ASSERT_EQ(c.told.bot.CountReceived("CSSysMsgNtf"), lines + 1);
        EXPECT_EQ(c.told.bot.LastReceived<Proto::CSSysMsgNtf>()->text.Str(), c.text);
    }
    EXPECT_EQ(Run("team_of Ann"), "2");
    EXPECT_EQ(Run("team_of Cy"), "0");
}

TEST_F(PracticeSocial, AFriendIsMadeAtOnceAndTakenOffAgain)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    auto add = MakeMessage<Proto::FriendAddReq>();
    add.roleName = "Bob";
    Send(ann, add);
    // Sent twice on purpose. The first request makes the friend; the second is answered with
    // kAlreadyFriend and must neither change Ann's list nor tell Bob again, hence the counts of 1
    // below.
    Send(ann, add);
    const auto* answer = ann.bot.LastReceived<Proto::FriendAddReqAck>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->result, Proto::FriendAddReqAck::kAlreadyFriend);
    EXPECT_EQ(ann.bot.CountReceived("FriendListChg"), 1);
    EXPECT_EQ(bob.bot.CountReceived("FriendAddReqVerify"), 1);

    auto remove = MakeMessage<Proto::FriendDelReq>();
    remove.roleName = "Bob";
    remove.listType = Proto::FriendDelReq::kRemoveFriend;
    Send(ann, remove);
    const auto* change = ann.bot.LastReceived<Proto::FriendListChg>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->changeType, Proto::FriendListChg::kRemoved);
}

TEST_F(PracticeSocial, FriendsHearOfAPlayerComingIntoTheWorldAndLeavingIt)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Send(ann, Befriend("Bob"));
    Send(bob, Befriend("Ann"));
    // Gives the friend's state from the last list change: 0 for gone, 1 for in the world. With no
    // change yet, or one of another kind, it gives -1, so a friend just added is not taken for
    // news of coming or going.
    const auto lastState = [](Visitor& visitor) {
        const auto* change = visitor.bot.LastReceived<Proto::FriendListChg>();
        return change && change->changeType == Proto::FriendListChg::kUpdated ? change->friend_.state : -1;
    };

    Run("kick bot_Bob");
    ASSERT_TRUE(SettleUntil([&] { return lastState(ann) == 0; }));
    // Entering again gives a visitor for the new stay, and Bob's list is read from that one. The
    // wait below would also end on -1, which is why the state is then compared with 1.
    Visitor& back = Enter("Bob");
    ASSERT_TRUE(SettleUntil([&] { return lastState(ann) != 0; }));
    EXPECT_EQ(lastState(ann), 1);
    // And the one who comes finds the other online.
    const auto* list = back.bot.LastReceived<Proto::FriendList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list.friendCount, 1);
    EXPECT_EQ(list->list.friends[0].state, 1);
}

TEST_F(PracticeSocial, TheCharmListCountsFriendsAndEveryListNamesTheFamily)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    Run("set Cy level 5");
    auto add = MakeMessage<Proto::FriendAddReq>();
    add.roleName = "Ann";
    Send(bob, add);
    Send(cy, add);
    auto found = MakeMessage<Proto::FamilyNameInputAck>();
    found.familyName = "Oak";
    Send(ann, found);

    // Asks for one list as Ann and returns its rows as name, value and family. Only the first
    // entryCount entries are read. Without an answer the rows are empty, and the comparison fails.
    const auto list = [&](uint8_t type) {
        auto request = MakeMessage<Proto::ToplistReq>();
        request.listType = type;
        Send(ann, request);
        std::vector<std::tuple<std::string, uint32_t, std::string>> rows;
        if (const auto* answer = ann.bot.LastReceived<Proto::ToplistAck>()) {
            for (const Proto::TOPLIST_INFO& entry : answer->entries.View(answer->entryCount))
                rows.emplace_back(entry.roleName.Str(), entry.value, entry.text1.Str());
        }
        return rows;
    };
    using Rows = std::vector<std::tuple<std::string, uint32_t, std::string>>;
    // Type 4 is the charm list. Bob and Cy each have Ann as a friend, which gives her 20, ten for
    // each; having added her earns the two of them nothing.
    EXPECT_EQ(list(4), (Rows{{"Ann", 20, "Oak"}, {"Bob", 0, ""}, {"Cy", 0, ""}}));
    EXPECT_EQ(list(0), (Rows{{"Cy", 5, ""}, {"Ann", 1, "Oak"}, {"Bob", 1, ""}}));
    // Between equal levels the one with more experience ranks first.
    Run("exp Bob 5");
    EXPECT_EQ(list(0), (Rows{{"Cy", 5, ""}, {"Bob", 1, ""}, {"Ann", 1, "Oak"}}));
}

}  // namespace

TEST_F(PracticeSocial, EachRefusedQuestionOrAnswerOfABondTellsThePlayerWhyAndBindsNobody)
{
    // As the client sends them: the name asked, or the question answered and yes or no.
    const auto form = [this](Visitor& from, const char* name, std::vector<std::pair<uint8_t, std::string>> params) {
        auto message = MakeMessage<Proto::SubmitForm>();
        message->formName = Gbk(name);
        message->functionName = "main";
        for (const auto& [type, value] : params) {
            Proto::PARAM_INFO param{};
            param.paramType = type;
            param.paramValue = value;
            message->params.Append(message->paramCount, param);
        }
        Send(from, *message);
    };
    constexpr uint8_t kText = 9, kByte = 1;
    const auto ask = [&](Visitor& from, const char* kind, const std::string& whom) {
        form(from, kind, {{kText, whom}});
    };
    // Says yes, as a single byte of value 1. One form answers the master's question and the
    // marriage question alike, so the text of the question, which has the asker's name in it,
    // tells which one is meant.
    const auto accept = [&](Visitor& from, const std::string& question) {
        form(from, "结婚表单", {{kText, question}, {kByte, "\1"}});
    };
    const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Hal"};
    std::map<std::string, Visitor*> in;
    // Has to be filled before the table, whose told members bind through in[...]. A name used
    // there but absent from names would give a null pointer.
    for (const std::string& name : names)
        in[name] = &Enter(name);
    // Puts the master and spouse of each listed player into one string, so a change to somebody
    // outside the case shows as well. Gus is not listed; he leaves the world during the last case.
    const auto bonds = [&] {
        std::string all;
        for (const std::string& name : names)
            all += name + ":" + Run("bond " + name + " master") + "/" + Run("bond " + name + " spouse") + " ";
        return all;
    };
    Visitor& gus = Enter("Gus");
    const auto none = [] {};
    // Bonds last from case to case: Ann gets Bob as master, Bob weds Cy, then Dee weds Eve. Fay
    // and Hal are still unwed when they say yes, so their refusals come from the other side.
    const struct {
        const char* what;
        std::function<void()> prepare;
        Visitor& told;
        std::function<void()> request;
        const char* text;
    } refused[] = {
        {"a master who is not in the world", none, *in["Ann"], [&] { ask(*in["Ann"], "拜师表单", "Nobody"); },
         "Nobody of that name is in the world."},
        {"oneself as master", none, *in["Ann"], [&] { ask(*in["Ann"], "拜师表单", "Ann"); },
         "Nobody of that name is in the world."},
        {"a second master",
         [&] {
             ask(*in["Ann"], "拜师表单", "Bob");
             accept(*in["Bob"], "Ann asks you to be their master.");
         },
         *in["Ann"], [&] { ask(*in["Ann"], "拜师表单", "Cy"); }, "You have a master already."},
        {"a proposal to someone wed",
         [&] {
             ask(*in["Bob"], "求婚表单", "Cy");
             accept(*in["Cy"], "Bob asks you to marry them.");
         },
         *in["Ann"], [&] { ask(*in["Ann"], "求婚表单", "Bob"); }, "One of you is wed already."},
        {"a yes to one who has wed since",
         [&] {
             // Two proposals are open at once and Eve accepts first. Fay was asked while Dee was
             // free, so whether both are unwed has to be checked again when the yes arrives.
             ask(*in["Dee"], "求婚表单", "Eve");
             ask(*in["Dee"], "求婚表单", "Fay");
             accept(*in["Eve"], "Dee asks you to marry them.");
         },
         *in["Fay"], [&] { accept(*in["Fay"], "Dee asks you to marry them."); }, "One of you is wed already."},
        {"a yes to one who has left",
         [&] {
             ask(gus, "求婚表单", "Hal");
             Send(gus, MakeMessage<Proto::ExitGSReq>());
         },
         *in["Hal"], [&] { accept(*in["Hal"], "Gus asks you to marry them."); }, "They have left the world."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // Taken after the preparation, which makes bonds itself; from here on the refused request
        // must change nothing.
        const std::string before = bonds();
        EXPECT_EQ(ToldAfter(c.told, c.request), c.text);
        EXPECT_EQ(bonds(), before);
    }
    EXPECT_EQ(Run("bond Eve spouse"), "Dee");
}

TEST_F(PracticeSocial, EachRefusedFriendRequestAnswersWhyAndChangesNoList)
{
    Visitor& ann = Enter("Ann");
    Enter("Bob");
    Enter("Cy");
    // A full list: friends and enemies share it.
    Send(ann, Befriend("Bob"));
    // Bob is the first entry, so the fillers number one less than kMaxEntries. Each has to enter
    // the world first, since adding an absent player is answered with kNotOnline. The requests are
    // awaited together below, by one list change for each friend.
    for (size_t filler = 1; filler < Practice::FriendRules::kMaxEntries; ++filler) {
        const std::string name = "Fan" + std::to_string(filler);
        Enter(name);
        ann.bot.Send(Befriend(name));
    }
    ASSERT_TRUE(SettleUntil([&] {
        return ann.bot.CountReceived("FriendListChg") == static_cast<int>(Practice::FriendRules::kMaxEntries);
    }));
    using Answer = Proto::FriendAddReqAck;
    // Black-listing goes by the request that also removes a friend, with another listType. Its
    // refusal still comes as a FriendAddReqAck, so the loop can check both kinds of request alike.
    const auto blackList = [](const char* name) {
        auto request = MakeMessage<Proto::FriendDelReq>();
        request.roleName = name;
        request.listType = Proto::FriendDelReq::kMoveToBlackList;
        return request;
    };
    // The list is full in each case, which shows the order of the checks: an absent player gives
    // kNotOnline and Bob gives kAlreadyFriend, not kListFull. Inside this test Answer is the
    // message type and hides the helper function of that name.
    const struct {
        const char* what;
        std::string name;
        bool toBlackList;
        uint8_t result;
    } refused[] = {
        {"nobody of that name", "Nobody", false, Answer::kNotOnline},
        {"oneself", "Ann", false, Answer::kNotOnline},
        {"a friend already", "Bob", false, Answer::kAlreadyFriend},
        {"nobody of that name black-listed", "Nobody", true, Answer::kNotOnline},
        {"a player online, with the list full", "Cy", false, Answer::kListFull},
        {"a player online black-listed, with the list full", "Cy", true, Answer::kListFull},
    };
    // What the store is given in a pump where nothing changes: a refusal gives it no more, and puts no list again.
    const auto rowsPut = [this] { return m_server.GetStore().CountRowsPut(); };
    const int64_t idleFrom = rowsPut();
    Settle();
    const int64_t idle = rowsPut() - idleFrom;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const int changes = ann.bot.CountReceived("FriendListChg");
        const int answers = ann.bot.CountReceived("FriendAddReqAck");
        const int64_t puts = rowsPut();
        if (c.toBlackList)
            Send(ann, blackList(c.name.c_str()));
        else
            Send(ann, Befriend(c.name));
        EXPECT_EQ(rowsPut() - puts, idle);
        ASSERT_EQ(ann.bot.CountReceived("FriendAddReqAck"), answers + 1);
        const auto* answer = ann.bot.LastReceived<Proto::FriendAddReqAck>();
        EXPECT_EQ(answer->result, c.result);
        EXPECT_EQ(answer->roleName.View(), c.name);
        EXPECT_EQ(ann.bot.CountReceived("FriendListChg"), changes);
    }

    // A friend moved to the black list takes no room of its own.
    Send(ann, blackList("Bob"));
    const auto* moved = ann.bot.LastReceived<Proto::FriendListChg>();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->friend_.roleName.View(), "Bob");
    EXPECT_EQ(moved->friend_.param1, Practice::FriendRules::kBlackList);
    const auto* told = ann.bot.LastReceived<Proto::CSSysMsgNtf>();
    ASSERT_NE(told, nullptr) << "the player hears of it";
    EXPECT_EQ(told->text.Str(), "Bob is on your list of enemies now.");
}

/*
 * Plays families through the messages that clients send and checks them from both ends: what each
 * visitor's bot received, and what the server's console commands say of the world. Most tests let
 * one visitor found "Oak" and take another in through the fixture's helpers, then send a request
 * and read the last system line. Order matters throughout: a family must exist before anybody can
 * apply to it, and an application must stand before it can be accepted. Refusals are checked by
 * their exact words.
 */
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/CombatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class PracticeFamily : public WorldFixture {
protected:
    /// Ann founds "Oak" and takes Bob in.
    void FoundWithMember(Visitor& leader, Visitor& member)
    {
        // Sending the name is what founds the family, and the sender becomes its leader. The three
        // steps must keep this order, because the application looks Oak up by name and the
        // acceptance needs a standing application.
        auto create = MakeMessage<Proto::FamilyNameInputAck>();
        create.familyName = "Oak";
        Send(leader, create);
        ApplyToOak(member);
        auto accept = MakeMessage<Proto::FamilyJoinAck>();
        accept.roleGuid = member.Guid();
        accept.accept = 1;
        Send(leader, accept);
    }

    void ApplyToOak(Visitor& visitor)
    {
        auto apply = MakeMessage<Proto::FamilyJoinReq>();
        // The command answers in text, so the number is parsed from it. For a family that does not
        // exist the command throws, as the check for Elm shows, so Oak has to be founded before
        // this is called.
        apply.familyGuid = std::stoull(Run("family_id Oak"));
        Send(visitor, apply);
    }

    static std::string LastLine(Visitor& visitor)
    {
        // This is the latest line the visitor ever got, not the answer to the latest request. A
        // request that tells the visitor nothing leaves the earlier line in place, and a visitor
        // who was told nothing yet gives an empty string.
        const auto* line = visitor.bot.LastReceived<Proto::CSSysMsgNtf>();
        return line ? line->text.Str() : std::string();
    }
};

TEST_F(PracticeFamily, AMemberIsTakenInOnlyByAnAcceptedApplication)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    // The acceptance is complete and names a player who is in the world; the one thing it lacks is
    // an application from Bob. The same fields sent after he has applied do take him in.
    auto accept = MakeMessage<Proto::FamilyJoinAck>();
    accept.roleGuid = bob.Guid();
    accept.accept = 1;
    auto create = MakeMessage<Proto::FamilyNameInputAck>();
    create.familyName = "Oak";
    Send(ann, create);
    // Nobody applied.
    Send(ann, accept);
    EXPECT_EQ(Run("family_of Bob"), "");

    // Ann leads Oak already, so what the helper adds here is Bob's application and then the
    // acceptance. The earlier acceptance was not kept for later use: Bob has to be accepted anew.
    FoundWithMember(ann, bob);
    EXPECT_EQ(Run("family_of Bob"), "Oak");
    EXPECT_EQ(Run("family_title_of Ann"), "Leader");
    const auto* seen = ann.bot.LastReceived<Proto::PlayerFamilyChangeNtf>();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(std::tuple(seen->roleId, seen->familyName.Str()), std::tuple(bob.Guid(), std::string("Oak")));

    // One family at most: a second founding and a second application are refused.
    create.familyName = "Elm";
    Send(bob, create);
    EXPECT_EQ(LastLine(bob), "You are in a family already.");
    // Besides the refusal in words, the name must not have been registered. An unknown name makes
    // the command throw.
    EXPECT_THROW(Run("family_id Elm"), std::runtime_error);
}

TEST_F(PracticeFamily, TheInviterHearsThatTheInvitationWentAndWhetherItWasDeclined)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    auto create = MakeMessage<Proto::FamilyNameInputAck>();
    create.familyName = "Oak";
    Send(ann, create);
    auto invite = MakeMessage<Proto::FamilyInviteReq>();
    invite.roleName = "Bob";
    auto answer = MakeMessage<Proto::FamilyInviteAck>();
    // The answer points at the invitation by the inviter's role guid, in the field called
    // familyGuid. With this value the acceptance further down brings Bob into Oak.
    answer.familyGuid = ann.Guid();

    Send(ann, invite);
    EXPECT_EQ(LastLine(ann), "You have invited Bob to the family.");
    answer.accept = 0;
    Send(bob, answer);
    EXPECT_EQ(LastLine(ann), "Bob does not join the family.");
    EXPECT_EQ(Run("family_of Bob"), "");

    // A declined invitation is used up but does not bar Bob from another one, so the same request
    // goes out again before he accepts.
    Send(ann, invite);
    answer.accept = 1;
    Send(bob, answer);
    EXPECT_EQ(Run("family_of Bob"), "Oak");
    // The line is the one from the second invitation. Had the acceptance brought Ann a system line
    // too, it would have taken this one's place.
    EXPECT_EQ(LastLine(ann), "You have invited Bob to the family.") << "the family's news tells who joined";
}

TEST_F(PracticeFamily, ACastAtAPlayerWhoIsNoEnemySaysWhatBindsThem)
{
    constexpr uint16_t kFireball = 201;
    constexpr uint16_t kPlainAttack = 25;
    Visitor& ann = Enter("Ann", kJobMage);
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    Visitor& dee = Enter("Dee");
    FoundWithMember(ann, cy);
    auto invite = MakeMessage<Proto::TeamInvite>();
    invite.roleName = "Bob";
    Send(ann, invite);
    auto join = MakeMessage<Proto::TeamInviteResponse>();
    join.inviterName = "Ann";
    join.answer = 1;
    Send(bob, join);
    // The team has to stand before the casts, or Bob would be refused for some other reason than
    // being a teammate. Hence an assertion that ends the test.
    ASSERT_EQ(Run("team_of Ann"), "2");
    // The three targets share one cell, two steps from Ann, so distance is the same for each of
    // them and only their tie to her can change the answer.
    Run("place Ann village 12 10");
    for (const char* other : {"Bob", "Cy", "Dee"})
        Run(std::string("place ") + other + " village 14 10");

    const struct {
        Visitor& target;
        const char* reason;
    } cases[] = {
        {bob, "You do not fight your teammates."},
        {cy, "You do not fight your own family."},
        {dee, "Players do not fight each other here."},
    };
    // Call this after a cast, which brings the ack that it reads. The code and the words are
    // compared together, as a pair.
    const auto answer = [&] {
        const auto* ack = ann.bot.LastReceived<Proto::SpellAck>();
        return std::pair(ack->result, ack->message.Str());
    };
    // A plain blow at them is not taken into the air either.
    for (const uint16_t skill : {kFireball, kPlainAttack}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << skill << ": " << c.reason);
            EXPECT_FALSE(Cast(ann, skill, c.target.Guid()));
            EXPECT_EQ(answer(), std::pair(int32_t{Proto::SpellAck::kNotAnEnemy}, std::string(c.reason)));
        }
    }
    // Somebody may yet come to be named.
    EXPECT_FALSE(Cast(ann, kFireball));
    EXPECT_EQ(answer(), std::pair(1, std::string("Choose a target.")));
    // Two skills at three targets and one cast without a target make seven refusals, and none of
    // them may have been charged for.
    EXPECT_EQ(ann.Attribute(RoleAttr::Mp), 32);
}

TEST_F(PracticeFamily, RefusesEachGuardedActionWithoutTheRight)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    FoundWithMember(ann, bob);
    // Cy's application stands while Bob tries to accept it, so the only thing missing is Bob's
    // right to do so. It also stays open for Ann to accept at the end.
    ApplyToOak(cy);

    auto accept = MakeMessage<Proto::FamilyJoinAck>();
    accept.roleGuid = cy.Guid();
    accept.accept = 1;
    auto kick = MakeMessage<Proto::FamilyExpellReq>();
    kick.roleGuid = ann.Guid();
    auto notice = MakeMessage<Proto::FamilyNoticeEditReq>();
    // The length 5 takes in the closing zero after the four letters. A view made from the literal
    // alone would stop at the zero and leave it out.
    notice.notice.Assign(notice.noticeLength, std::string_view("Mine\0", 5));
    auto title = MakeMessage<Proto::FamilyTitleModifyReq>();
    title.titleId = 4;
    title.titleName = "Boss";
    auto award = MakeMessage<Proto::FamilyTitleAwardReq>();
    award.roleGuid = bob.Guid();
    award.titleId = 1;
    auto invite = MakeMessage<Proto::FamilyInviteReq>();
    invite.roleName = "Cy";
    auto enemy = MakeMessage<Proto::FamilyAddAllyEnemyReq>();
    enemy.relation = Proto::kFamilyEnemy;
    enemy.familyName = "Oak";
    // Pointers to the common base let one loop send requests of different types. They point at the
    // locals above, which outlive the loop.
    const std::pair<const char*, const Proto::Message*> guarded[] = {
        {"accept", &accept}, {"kick", &kick},     {"notice", &notice}, {"title", &title},
        {"award", &award},   {"invite", &invite}, {"enemy", &enemy},
    };
    for (const auto& [what, request] : guarded) {
        SCOPED_TRACE(what);
        Send(bob, *request);
        EXPECT_EQ(LastLine(bob), "Your title does not allow that.");
    }
    Send(bob, MakeMessage<Proto::FamilyDestroyReq>());
    EXPECT_EQ(LastLine(bob), "Your title does not allow that.");

    // Each refusal has the same words, so the last line alone could be left from the request
    // before. These look at the results instead: Cy is not in, Ann was not expelled, Bob was not
    // raised, and no invitation reached Cy.
    EXPECT_EQ(Run("family_of Cy"), "");
    EXPECT_EQ(Run("family_of Ann"), "Oak");
    EXPECT_EQ(Run("family_title_of Bob"), "Member");
    EXPECT_EQ(cy.bot.CountReceived("FamilyInviteVerify"), 0);

    // The leader may, but not dismiss a family that has members.
    Send(ann, MakeMessage<Proto::FamilyDestroyReq>());
    EXPECT_EQ(LastLine(ann), "A family with members cannot be dismissed.");
    // The very message that was refused from Bob works from Ann, so it was the sender that decided
    // and not the contents.
    Send(ann, accept);
    EXPECT_EQ(Run("family_of Cy"), "Oak");
}

TEST_F(PracticeFamily, NamesTitlesAndNoticesAreBounded)
{
    Visitor& ann = Enter("Ann");
    auto create = MakeMessage<Proto::FamilyNameInputAck>();
    // One letter more than the 20 that are allowed.
    create.familyName = std::string(21, 'x');
    Send(ann, create);
    EXPECT_EQ(LastLine(ann), "A family's name has 1 to 20 letters.");
    // The literal is split because a hex escape takes every hex digit that follows it: written in
    // one piece, the "a" of "ak" would become part of \x20.
    create.familyName = "\x81\x20"
                        "ak";  // a lead byte without its trail: no GBK
    Send(ann, create);
    EXPECT_EQ(LastLine(ann), "A family's name holds only letters that can be shown.");
    EXPECT_EQ(Run("family_of Ann"), "");
    // The name goes out in GBK and the command gives it back equal to the plain literal, so the
    // server converts it for the console.
    create.familyName = Gbk("橡树");
    Send(ann, create);
    EXPECT_EQ(Run("family_of Ann"), "橡树");

    auto title = MakeMessage<Proto::FamilyTitleModifyReq>();
    title.titleId = 4;
    // One letter more than the 16 that are allowed.
    title.titleName = std::string(17, 't');
    Send(ann, title);
    EXPECT_EQ(LastLine(ann), "A title has at most 16 letters.");
    // An empty name asks for the title to be deleted. Title 2 is the one that another test awards
    // as Elder.
    title.titleId = 2;
    title.titleName = "";
    Send(ann, title);
    EXPECT_EQ(LastLine(ann), "That title cannot be deleted.");

    auto notice = MakeMessage<Proto::FamilyNoticeEditReq>();
    notice.notice.Assign(notice.noticeLength, std::string(1000, 'n'));
    Send(ann, notice);
    EXPECT_EQ(LastLine(ann), "The notice is too long.");
    // Ten characters: five letters, the zero and four letters of junk. The server must cut after
    // the first zero, so that six come back, the zero among them.
    notice.notice.Assign(notice.noticeLength, std::string_view("Hello\0junk", 10));
    Send(ann, notice);
    const auto* answer = ann.bot.LastReceived<Proto::FamilyNoticeAck>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->notice.Chars(answer->noticeLength), std::string_view("Hello\0", 6));
}

TEST_F(PracticeFamily, FamilyChatReachesTheMembersOnly)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    FoundWithMember(ann, bob);
    auto line = MakeMessage<Proto::RelationChatReq>();
    line.channel = Proto::kChatFamily;
    line.text = "Hi all";
    Send(bob, line);
    for (Visitor* member : {&ann, &bob}) {
        const auto* heard = member->bot.LastReceived<Proto::RelationChatAck>();
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->msg.text.Str(), "Hi all");
    }
    // Counted before Cy sends anything, so it shows that Bob's line did not reach an outsider who
    // is in the world at the same time.
    EXPECT_EQ(cy.bot.CountReceived("RelationChatAck"), 0);
    Send(cy, line);
    EXPECT_EQ(LastLine(cy), "You are not in a family.");
}

}  // namespace

TEST_F(PracticeFamily, TheNewcomerAndTheTitledHearOfItAndTheLeaderToo)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    FoundWithMember(ann, bob);
    // Bob's open list and its buttons learn that he has a family now.
    EXPECT_EQ(LastLine(bob), "You have joined the family Oak.");
    const auto* base = bob.bot.LastReceived<Proto::FamilyBaseInfoAck>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->familyName.Str(), "Oak");
    EXPECT_GT(bob.bot.CountReceived("FamilyListNtfAck"), 0);

    auto award = MakeMessage<Proto::FamilyTitleAwardReq>();
    award.roleGuid = bob.Guid();
    award.titleId = 2;
    Send(ann, award);
    EXPECT_EQ(LastLine(ann), "Bob is now Elder.");
    EXPECT_EQ(LastLine(bob), "You are now Elder of Oak.");
    const auto* news = ann.bot.LastReceived<Proto::FamilyMsgAck>();
    ASSERT_NE(news, nullptr);
    // The news is one text that holds earlier events as well, so the line is searched for,
    // together with its line break, instead of comparing the whole.
    EXPECT_NE(news->messages.Chars(news->messageLength).find("Bob is now Elder.\n"), std::string_view::npos);

    // A family is neither its own ally nor its own enemy.
    auto enemy = MakeMessage<Proto::FamilyAddAllyEnemyReq>();
    enemy.relation = Proto::kFamilyEnemy;
    enemy.familyName = "Oak";
    Send(ann, enemy);
    EXPECT_EQ(LastLine(ann), "A family cannot be its own ally or enemy.");
    enemy.familyName = "Nowhere";
    Send(ann, enemy);
    EXPECT_EQ(LastLine(ann), "There is no such family.");
}

TEST_F(PracticeFamily, TheMembersHearInTheFamilyChatWhoJoinsAndWhoLeaves)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    // The news line in the family's channel, without a sender.
    const auto heard = [](Visitor& member) {
        const auto* line = member.bot.LastReceived<Proto::RelationChatAck>();
        return line && line->channel == Proto::kChatFamily && line->msg.senderName.Str().empty() ? line->msg.text.Str()
                                                                                                 : "<none>";
    };
    FoundWithMember(ann, bob);
    EXPECT_EQ(heard(ann), "Bob has joined the family.");
    EXPECT_EQ(heard(bob), "<none>") << "he is told in a line of his own";
    ApplyToOak(cy);
    auto accept = MakeMessage<Proto::FamilyJoinAck>();
    accept.roleGuid = cy.Guid();
    accept.accept = 1;
    Send(ann, accept);
    EXPECT_EQ(heard(bob), "Cy has joined the family.");

    auto quit = MakeMessage<Proto::FamilyLeaveOrLastMsgReq>();
    quit.text = "Farewell";
    // Bob's parting text travels with the request to leave, and the news appends it after a colon.
    // Ann and Cy are both asked, as the line must reach each member who stays.
    Send(bob, quit);
    for (Visitor* member : {&ann, &cy})
        EXPECT_EQ(heard(*member), "Bob has left the family: Farewell");
    auto expel = MakeMessage<Proto::FamilyExpellReq>();
    expel.roleGuid = cy.Guid();
    Send(ann, expel);
    EXPECT_EQ(heard(ann), "Cy has been removed by Ann.");
    // The news holds each line once: the line that the chat adds to it is replaced by the news that follows.
    const auto* news = ann.bot.LastReceived<Proto::FamilyMsgAck>();
    ASSERT_NE(news, nullptr);
    const std::string_view told = news->messages.Chars(news->messageLength);
    // The text is compared up to its first zero; without one, find gives npos and substr takes it
    // all. The full comparison checks the order of events too, and that no line stands twice.
    EXPECT_EQ(told.substr(0, told.find('\0')),
              "Ann has founded the family.\nBob has joined the family.\nCy has joined the family.\n"
              "Bob has left the family: Farewell\nCy has been removed by Ann.\n");
}

TEST_F(PracticeFamily, TheApplicantsWithoutAPageAreTheFirstPage)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Visitor& cy = Enter("Cy");
    FoundWithMember(ann, bob);
    ApplyToOak(cy);
    // As the client asks when told that the applicants changed.
    auto ask = MakeMessage<Proto::GetFamilyInfoReq>();
    ask.infoType = Proto::kFamilyInfoApplicants;
    Send(ann, ask);
    const auto* page = ann.bot.LastReceived<Proto::FamilyJoinListAck>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->param1, 1);
    ASSERT_EQ(page->applicantCount, 1);
    EXPECT_EQ(page->applicants[0].roleName.Str(), "Cy");
}

TEST_F(PracticeFamily, APlayersDetailsCarryItsFamilyAndTitle)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    FoundWithMember(ann, bob);
    auto query = MakeMessage<Proto::PlayerQuery>();
    query.playerName = "Ann";
    // Ann asks about herself, which takes the same request as asking about another player by name.
    Send(ann, query);
    const auto* details = ann.bot.LastReceived<Proto::PlayerQueryNtf>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->familyName.Str(), "Oak");
    EXPECT_EQ(details->familyTitle.Str(), "Leader");
}

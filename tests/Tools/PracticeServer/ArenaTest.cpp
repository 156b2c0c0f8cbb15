/*
 * Plays the practice server's arena through clients that share a room, and checks seats,
 * readiness, matches, the lobby and refused requests. The fixture makes Ann the host and Bob a
 * member, seated in opposite camps, so a match begins once both are ready. Requests go out through
 * Send and server commands such as "where" and "hurt" through Run; the tests then look at the last
 * message of a kind that a client received. The end of a match takes time and is awaited with
 * SettleUntil.
 */
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

/// Ann's room "Duel", with Bob in it: Ann sits in the red camp and Bob in the blue one.
class PracticeArena : public WorldFixture {
protected:
    PracticeArena() : ann(Enter("Ann")), bob(Enter("Bob"))
    {
        auto create = MakeMessage<Proto::CreateMobaRoomReq>();
        create.roomName = "Duel";
        Send(ann, create);
        const auto* made = ann.bot.LastReceived<Proto::CreateMobaRoomAck>();
        // Without an answer the room stays 0, and the tests fail at their own checks instead of on
        // a null pointer here.
        room = made ? made->roomId : 0;
        auto enter = MakeMessage<Proto::EnterMobaRoomReq>();
        enter.roomId = room;
        Send(bob, enter);
        Seat(ann, Proto::kMobaCampFirst);
        Seat(bob, Proto::kMobaCampSecond);
    }

    void Seat(Visitor& visitor, uint8_t camp)
    {
        auto seat = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
        seat.camp = camp;
        // The position chooses the job of the character that the fighter leads in a match. With
        // position 1 a fighter is a Warrior there, as the tests that read Bob's job show.
        seat.position = 1;
        Send(visitor, seat);
    }
    void Ready(Visitor& visitor) { Send(visitor, MakeMessage<Proto::MobaRoomMemberReadyReq>()); }
    bool Enters(Visitor& visitor)
    {
        auto enter = MakeMessage<Proto::EnterMobaRoomReq>();
        enter.roomId = room;
        Send(visitor, enter);
        const auto* answer = visitor.bot.LastReceived<Proto::EnterMobaRoomAck>();
        return answer && answer->result == 0 && answer->roomId == room;
    }
    /// Both are ready, and fight until the red camp has no one standing.
    void PlayAMatch()
    {
        // Each camp has one member here, so these two requests make both camps ready and the match
        // starts. The damage then fells Ann, the red camp's only fighter, and the blue camp wins.
        // A failed ASSERT leaves just this helper, not the test that called it.
        Ready(ann);
        Ready(bob);
        ASSERT_TRUE(Run("where Ann").starts_with("arena"));
        Run("hurt Ann 1000000 Bob");
        ASSERT_TRUE(SettleUntil([&] { return Run("where Ann").starts_with("village"); }));
    }

    /// Sends the request when called, and gives the message of the answer of that kind that `by` received last.
    template <class Ack>
    std::function<std::string()> AnswerTo(Visitor& by, const Proto::Message& request)
    {
        // Both the visitor and the request are captured by reference, so they must outlive the
        // returned function. Passing a temporary request would leave it dangling by the time of
        // the call.
        return [&by, &request, this] {
            Send(by, request);
            const Ack* answer = by.bot.LastReceived<Ack>();
            return answer ? answer->message.Str() : std::string("<none>");
        };
    }

    Visitor& ann;
    Visitor& bob;
    int room = 0;
};

}  // namespace

TEST_F(PracticeArena, ACampIsDeclaredReadyWhenAllItsMembersAreAndNoLongerWhenOneIsNot)
{
    auto cy = MakeMessage<Proto::EnterMobaRoomReq>();
    Visitor& third = Enter("Cy");
    cy.roomId = room;
    Send(third, cy);
    Seat(third, Proto::kMobaCampFirst);
    // Counted after Cy has sat down, so that notices from the seating do not matter. From here the
    // count goes from before to before + 1 when the camp is ready, and to before + 2 when that is
    // withdrawn.
    const int before = bob.bot.CountReceived("MobaRoomCampReadyNtf");

    // One of the red camp's two is not yet the camp.
    Ready(ann);
    EXPECT_EQ(bob.bot.CountReceived("MobaRoomCampReadyNtf"), before);
    // Cy completes the red camp, and Bob in the other camp is told once.
    Ready(third);
    ASSERT_EQ(bob.bot.CountReceived("MobaRoomCampReadyNtf"), before + 1);
    const auto* declared = bob.bot.LastReceived<Proto::MobaRoomCampReadyNtf>();
    EXPECT_EQ(declared->camp, Proto::kMobaCampFirst);
    EXPECT_EQ(declared->ready, 1);
    EXPECT_TRUE(Run("where Ann").starts_with("village"));  // the blue camp is not ready

    // A member who changes seat is no longer ready, and the camp with him.
    Seat(third, Proto::kMobaCampFirst);
    // Cy asked for the very seat he holds, and that alone withdraws his readiness. The count is
    // Ann's while the starting value was Bob's, so this also relies on both having received the
    // same number of these notices.
    ASSERT_EQ(ann.bot.CountReceived("MobaRoomCampReadyNtf"), before + 2);
    const auto* withdrawn = ann.bot.LastReceived<Proto::MobaRoomCampReadyNtf>();
    EXPECT_EQ(withdrawn->camp, Proto::kMobaCampFirst);
    EXPECT_EQ(withdrawn->ready, 0);
}

TEST_F(PracticeArena, ARoomWaitsAfterItsMatchAndHoldsTheNext)
{
    PlayAMatch();
    EXPECT_TRUE(Run("where Bob").starts_with("village"));

    // The room is listed again, waiting, with both of them in their seats and nobody ready.
    Send(ann, MakeMessage<Proto::GetMobaRoomListReq>());
    const auto* list = ann.bot.LastReceived<Proto::MobaRoomListAck>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->roomCount, 1);
    // In a list entry param1 is the room's id, param2 the number of its members and param4 whether
    // a match is on.
    EXPECT_EQ(list->rooms[0].param1, room);
    EXPECT_EQ(list->rooms[0].param2, 2);
    EXPECT_EQ(list->rooms[0].param4, 0);  // not playing
    // Ann is in the room already; entering it again is granted and lets her see who is in it.
    ASSERT_TRUE(Enters(ann));
    const auto* members = ann.bot.LastReceived<Proto::MobaRoomMemberListNtf>();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->memberCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(members->members[i].param2, 0);  // seated
        EXPECT_EQ(members->members[i].param4, 0);  // not ready
    }
    // A member cannot make another room while his own waits.
    auto create = MakeMessage<Proto::CreateMobaRoomReq>();
    create.roomName = "Other";
    Send(bob, create);
    // Bob has made no room before, so this can only be the answer to the request just sent.
    EXPECT_NE(bob.bot.LastReceived<Proto::CreateMobaRoomAck>()->result, 0);

    // The next match is played in the same room.
    PlayAMatch();
    EXPECT_TRUE(Enters(bob));
}

TEST_F(PracticeArena, AMatchSendsItsFightersBackWhereTheyStoodBeforeIt)
{
    // Two different places, so that sending both fighters to one common spot would fail the test.
    Run("place Ann village 12 18");
    Run("place Bob village 10 18");
    PlayAMatch();
    // The one who fell, too.
    EXPECT_EQ(Run("where Ann"), "village 12 18");
    EXPECT_EQ(Run("where Bob"), "village 10 18");
}

TEST_F(PracticeArena, ALobbyOpenedAwayFromTheBirthplacesMapKeepsItsPlayersPlaceInTheStreetsForItsReturn)
{
    Run("place Ann forest 20 20");
    Run("place Bob village 10 18");
    // Asking for the room list opens the lobby. It moves Ann out of the forest to the village,
    // while Bob, who is in the village already, stays at 10 18.
    Send(ann, MakeMessage<Proto::GetMobaRoomListReq>());
    EXPECT_TRUE(Run("where Ann").starts_with("village"));
    Send(bob, MakeMessage<Proto::GetMobaRoomListReq>());
    EXPECT_EQ(Run("where Bob"), "village 10 18");
    const std::string lobby = Run("where Ann");
    PlayAMatch();
    // After a match Ann returns to her place in the lobby, not to the forest; the forest is kept
    // for her return to the world.
    EXPECT_EQ(Run("where Ann"), lobby);

    // Back in the world, each stands where it stood before the lobby; again after a visit without a match.
    const auto leaveAndEnter = [this](const std::string& name) {
        // Looks up the account by the role's name, because LeaveWorld takes the account and not
        // the role.
        m_server.LeaveWorld(m_server.GetAccounts().FindRole(std::string_view(name))->account);
        Settle();
        // A lambda's deduced return type drops the reference and would copy the visitor, so the
        // address is returned instead.
        return &Enter(name);
    };
    // Ann is in the lobby already. Opening it a second time must not replace the remembered forest
    // 20 20 with her place in the village, which the next check of her place would show.
    Send(ann, MakeMessage<Proto::GetMobaRoomListReq>());
    Visitor& annAgain = *leaveAndEnter("Ann");
    EXPECT_EQ(Run("where Ann"), "forest 20 20");
    leaveAndEnter("Bob");
    EXPECT_EQ(Run("where Bob"), "village 10 18");
    // A new place, 20 22, so that the 20 20 remembered from the first visit cannot pass for a
    // right answer at the end.
    Run("place Ann forest 20 22");
    Send(annAgain, MakeMessage<Proto::GetMobaRoomListReq>());
    EXPECT_TRUE(Run("where Ann").starts_with("village"));
    leaveAndEnter("Ann");
    EXPECT_EQ(Run("where Ann"), "forest 20 22");
}

TEST_F(PracticeArena, AFighterLeadsItsCharacterInTheCampsModeAndIsItselfAgainAfterwards)
{
    auto seat = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
    seat.camp = Proto::kMobaCampFirst;
    // The position is a job, so Ann, a Warrior outside the arena, leads a Taoist.
    seat.position = kJobTaoist;
    Send(ann, seat);
    // Read before the match, to be compared both during it and after it.
    const int peace = ann.Attribute(RoleAttr::AttackMode);
    Ready(ann);
    Ready(bob);
    ASSERT_TRUE(Run("where Ann").starts_with("arena"));
    // The job is waited for but the attack mode is not, so the mode must have changed by the time
    // the job is seen to.
    ASSERT_TRUE(SettleUntil([&] { return ann.Attribute(RoleAttr::Job) == kJobTaoist; }));
    EXPECT_NE(ann.Attribute(RoleAttr::AttackMode), peace);
    // Bob kept position 1, so his job is the same in the arena as outside it.
    EXPECT_EQ(bob.Attribute(RoleAttr::Job), kJobWarrior);

    Run("hurt Ann 1000000 Bob");
    ASSERT_TRUE(SettleUntil([&] { return Run("where Ann").starts_with("village"); }));
    ASSERT_TRUE(SettleUntil([&] { return ann.Attribute(RoleAttr::Job) == kJobWarrior; }));
    // The match must put back the mode from before it, not merely leave the arena's.
    EXPECT_EQ(ann.Attribute(RoleAttr::AttackMode), peace);
}

TEST_F(PracticeArena, AFighterLooksTheCharacterThatItLeadsAndItselfAgainAfterwards)
{
    const auto idOf = [](const char* key) { return DATA::ItemConfig::sm_poInstance->GetByKeyName(key)->id; };
    const uint64_t annGuid = ann.Guid();
    // The lookup throws when Ann is not in that client's view, so the test first waits until Bob
    // sees her.
    const auto seenOfAnn = [&](Visitor& by) { return by.inView.at(annGuid); };
    // Kept because the head changes with the job: it equals kJobMage during the match and must be
    // this value again afterwards.
    const int head = ann.Attribute(RoleAttr::Head);
    ASSERT_EQ(ann.Attribute(RoleAttr::Job), kJobWarrior);
    auto seat = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
    seat.camp = Proto::kMobaCampFirst;
    seat.position = kJobMage;
    Send(ann, seat);
    Ready(ann);
    Ready(bob);
    ASSERT_TRUE(Run("where Ann").starts_with("arena"));
    ASSERT_TRUE(SettleUntil([&] { return ann.Attribute(RoleAttr::Job) == kJobMage; }));
    EXPECT_EQ(ann.Attribute(RoleAttr::Head), kJobMage);
    ASSERT_TRUE(SettleUntil([&] { return bob.inView.contains(annGuid); }));
    // Ann's own client and Bob's must be shown the same look.
    for (Visitor* by : {&ann, &bob}) {
        EXPECT_EQ(seenOfAnn(*by).clothes, idOf("apprentice_robe"));
        EXPECT_EQ(seenOfAnn(*by).hair, idOf("pointed_hat"));
    }
    // What she wears stays hers.
    EXPECT_NE(ann.FindItem(idOf("leather_armour")), 0u);
    // Bob leads his own job, in his own clothes.
    EXPECT_EQ(bob.inView.at(bob.Guid()).clothes, idOf("leather_armour"));

    Run("hurt Ann 1000000 Bob");
    ASSERT_TRUE(SettleUntil([&] { return Run("where Ann").starts_with("village"); }));
    ASSERT_TRUE(SettleUntil([&] { return ann.Attribute(RoleAttr::Job) == kJobWarrior; }));
    // The head is restored together with the job; the clothes and hair that Ann's own client shows
    // are then checked as well.
    EXPECT_EQ(ann.Attribute(RoleAttr::Head), head);
    EXPECT_EQ(seenOfAnn(ann).clothes, idOf("leather_armour"));
    EXPECT_EQ(seenOfAnn(ann).hair, 1u);
}

TEST_F(PracticeArena, OnlyAHostActsOnMembersAndOnlyOnThoseInTheRoom)
{
    const auto kick = [&](Visitor& by, uint64_t member) {
        auto request = MakeMessage<Proto::MobaRoomKickReq>();
        request.playerId = member;
        Send(by, request);
        // The answer is used without a null check, so every call of these helpers counts on the
        // server replying even when it refuses.
        return by.bot.LastReceived<Proto::MobaRoomKickAck>()->message.Str();
    };
    const auto viceHost = [&](Visitor& by, uint64_t member) {
        auto request = MakeMessage<Proto::MobaRoomSetViceHostReq>();
        request.playerId = member;
        Send(by, request);
        return by.bot.LastReceived<Proto::MobaRoomSetViceHostAck>()->message.Str();
    };
    const auto rename = [&](Visitor& by) {
        auto request = MakeMessage<Proto::MobaRoomUpdateNameAndPasswordReq>();
        request.roomName = "Rematch";
        Send(by, request);
        return by.bot.LastReceived<Proto::MobaRoomUpdateNameAndPasswordAck>()->message.Str();
    };
    // Cy is in the world but not in the room, which lets him serve both as a target and as a
    // sender.
    Visitor& outsider = Enter("Cy");
    EXPECT_EQ(kick(bob, ann.Guid()), "Only the room's hosts may do that.");
    // Ann is the host, so this gets past the check of her rights and is refused for the target.
    // The same target check does not help Bob, who is refused for his rights.
    EXPECT_EQ(kick(ann, outsider.Guid()), "That player has left the room.");
    EXPECT_EQ(kick(outsider, bob.Guid()), "You are not in that room.");
    // Bob cannot raise himself to vice host.
    EXPECT_EQ(viceHost(bob, bob.Guid()), "Only the room's hosts may do that.");
    EXPECT_EQ(rename(bob), "Only the room's hosts may do that.");
    // The vice host may rename the room, but not act on its members.
    EXPECT_EQ(viceHost(ann, bob.Guid()), "");
    // The same request was refused a moment ago; Bob's appointment is what changed.
    EXPECT_EQ(rename(bob), "");
    EXPECT_EQ(kick(bob, ann.Guid()), "Only the room's hosts may do that.");
    // Comes last because it puts Bob out of the room, and the checks above need him in it.
    EXPECT_EQ(kick(ann, bob.Guid()), "");
}

TEST_F(PracticeArena, AnEnteringMemberLearnsTheWholeNameOfTheRoom)
{
    auto rename = MakeMessage<Proto::MobaRoomUpdateNameAndPasswordReq>();
    // At 52 characters the name does not fit a list entry, so it has to reach the client by
    // another message.
    const std::string name = "A room whose name is longer than the room list holds";
    rename.roomName = name;
    Send(ann, rename);
    // Cy enters the world after the renaming, so he cannot have got the name from a notice sent at
    // that time; it must come with his entering the room.
    Visitor& cy = Enter("Cy");
    ASSERT_TRUE(Enters(cy));
    const auto* told = cy.bot.LastReceived<Proto::MobaRoomNameUpdateNtf>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->roomName.Str(), name);
}

TEST_F(PracticeArena, AMatchEndsWithItsResultToldInTheLobbyAlsoWhenAFighterLeaves)
{
    const auto toldOf = [](Visitor& visitor) {
        const auto* box = visitor.bot.LastReceived<Proto::MsgDlgReq>();
        // The text is cut at the length sent with it rather than read to the end of its field.
        return box ? std::string(box->text.Chars(box->textLength)) : std::string();
    };
    PlayAMatch();
    EXPECT_TRUE(toldOf(ann).starts_with("The blue camp wins!"));
    EXPECT_TRUE(toldOf(bob).starts_with("The blue camp wins!"));
    // Both are named to each other again, in their seats and not ready.
    const auto* members = bob.bot.LastReceived<Proto::MobaRoomMemberListNtf>();
    ASSERT_TRUE(members);
    // Losing a match does not cost Ann her place in the room.
    ASSERT_EQ(members->memberCount, 2);
    EXPECT_EQ(members->members[0].param4, 0);

    // Bob, who leads a Taoist, leaves the world in the next match: the red camp wins it, and the room is Ann's.
    auto taoist = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
    taoist.camp = Proto::kMobaCampSecond;
    // Bob leads another job this time, so that leaving in the middle of a match would show if he
    // came back as a Taoist.
    taoist.position = kJobTaoist;
    Send(bob, taoist);
    Ready(ann);
    Ready(bob);
    ASSERT_TRUE(Run("where Ann").starts_with("arena"));
    ASSERT_TRUE(SettleUntil([&] { return bob.Attribute(RoleAttr::Job) == kJobTaoist; }));
    // The command names the account, which for Bob is bot_Bob. With him gone the blue camp has no
    // fighter left, so the match ends without a blow.
    Run("kick bot_Bob");
    ASSERT_TRUE(SettleUntil([&] { return Run("where Ann").starts_with("village"); }));
    EXPECT_TRUE(toldOf(ann).starts_with("The red camp wins!"));
    // Fetched again, because the earlier pointer was to the list from the first match.
    members = ann.bot.LastReceived<Proto::MobaRoomMemberListNtf>();
    ASSERT_TRUE(members);
    EXPECT_EQ(members->memberCount, 1);
    // He comes back in the lobby, as himself, and in no room.
    Visitor& back = Enter("Bob");
    EXPECT_TRUE(Run("where Bob").starts_with("village"));
    EXPECT_EQ(back.Attribute(RoleAttr::Job), kJobWarrior);
    Send(ann, MakeMessage<Proto::GetMobaRoomListReq>());
    const auto* list = ann.bot.LastReceived<Proto::MobaRoomListAck>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->roomCount, 1);
    // Bob's return to the world does not put him back in the room: Ann is still its one member.
    EXPECT_EQ(list->rooms[0].param2, 1);
}

TEST_F(PracticeArena, EachRefusedRoomRequestAnswersWhyAndChangesNoRoom)
{
    const auto enter = [](int roomId, const char* password = "") {
        auto request = MakeMessage<Proto::EnterMobaRoomReq>();
        request.roomId = roomId;
        request.password = password;
        return request;
    };
    const auto seat = [](uint8_t camp) {
        auto request = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
        request.camp = camp;
        request.position = 1;
        return request;
    };
    const auto toggle = [](uint64_t member) {
        auto request = MakeMessage<Proto::MobaRoomToggleCampReq>();
        request.playerId = member;
        return request;
    };
    // Filled before the table below, whose rows take these visitors by reference while it is being
    // built.
    std::map<std::string, Visitor*> more;
    for (const char* name : {"Cy", "Dee", "Eve", "Fay", "Gus", "Hal"})
        more[name] = &Enter(name);
    const auto create = MakeMessage<Proto::CreateMobaRoomReq>();
    const auto ready = MakeMessage<Proto::MobaRoomMemberReadyReq>();
    const auto exit = MakeMessage<Proto::ExitMobaRoomReq>();
    // The requests are named variables because AnswerTo keeps references to them. The room id is
    // 100 too high for "elsewhere", and "full" carries the password that a later row sets.
    const auto wrongPassword = enter(room), elsewhere = enter(room + 100), full = enter(room, "pw");
    const auto noCamp = seat(7), firstCamp = seat(Proto::kMobaCampFirst);
    const auto toggleHal = toggle(more["Hal"]->Guid()), toggleBob = toggle(bob.Guid());
    const auto none = [] {};
    // The rows run in order and build on each other: what one prepares, such as the password or
    // the filled camp, still holds for those after it. Moving a row can change the reason for
    // which a request is refused.
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<std::string()> request;
        const char* told;
    } refused[] = {
        {"a second room", none, AnswerTo<Proto::CreateMobaRoomAck>(ann, create), "You are in a room already."},
        {"another room", none, AnswerTo<Proto::EnterMobaRoomAck>(bob, elsewhere), "You are in a room already."},
        {"a room that is not there", none, AnswerTo<Proto::EnterMobaRoomAck>(*more["Cy"], elsewhere),
         "There is no such room."},
        {"a wrong password",
         [&] {
             auto rename = MakeMessage<Proto::MobaRoomUpdateNameAndPasswordReq>();
             rename.roomName = "Duel";
             rename.password = "pw";
             // Ann may set a password as host. From here on a request without the right one is
             // refused, as Cy's is in this row.
             Send(ann, rename);
         },
         AnswerTo<Proto::EnterMobaRoomAck>(*more["Cy"], wrongPassword), "The password is wrong."},
        {"a full room",
         [&] {
             // Ann and Bob plus these four make six, which fills the room, so Hal is refused as
             // the seventh although his password is right. Fay takes no seat, which the row about
             // being ready without one needs.
             for (const char* name : {"Cy", "Dee", "Eve", "Fay"})
                 Send(*more[name], full);
         },
         AnswerTo<Proto::EnterMobaRoomAck>(*more["Hal"], full), "The room is full."},
        {"a camp that is not there", none, AnswerTo<Proto::MobaRoomChangeCampAndPosAck>(bob, noCamp),
         "There is no such camp."},
        {"a full camp",
         [&] {
             // Ann sits in the first camp already, so Cy and Dee bring it to three and Eve finds
             // it full. Toggling Bob out of the second camp fails later for the same reason.
             Send(*more["Cy"], firstCamp);
             Send(*more["Dee"], firstCamp);
         },
         AnswerTo<Proto::MobaRoomChangeCampAndPosAck>(*more["Eve"], firstCamp), "That camp is full."},
        {"a member toggled into a full camp", none, AnswerTo<Proto::MobaRoomToggleCampAck>(ann, toggleBob),
         "That camp is full."},
        {"one toggled who is not in the room", none, AnswerTo<Proto::MobaRoomToggleCampAck>(ann, toggleHal),
         "That player has left the room."},
        {"ready without a seat", none, AnswerTo<Proto::MobaRoomMemberReadyAck>(*more["Fay"], ready),
         "Take a seat in a camp first."},
        {"ready outside a room", none, AnswerTo<Proto::MobaRoomMemberReadyAck>(*more["Hal"], ready),
         "You are not in that room."},
        {"leaving no room", none, AnswerTo<Proto::ExitMobaRoomAck>(*more["Hal"], exit), "You are not in that room."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // The preparation is settled before the lists are counted, because filling the room or a
        // camp may send new ones.
        c.prepare();
        Settle();
        // Ann stays in the room throughout, so her count of member lists shows whether a refused
        // request led to a new one.
        const int lists = ann.bot.CountReceived("MobaRoomMemberListNtf");
        EXPECT_EQ(c.request(), c.told);
        EXPECT_EQ(ann.bot.CountReceived("MobaRoomMemberListNtf"), lists) << "the room is as it was";
    }
}

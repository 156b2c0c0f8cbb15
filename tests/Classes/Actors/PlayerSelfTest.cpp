// The local player and its handlers, in the whole client against the practice server.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/ProgressBar.h"
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "GameData/Settings/GameProtectSettingData.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Counters.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/World/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

namespace {

constexpr int kPowerStrike = 101;
constexpr int kWhirlwind = 102;
// Values of the flag in the move messages. A MoveNtf with kPlaced sets the player on a cell
// outright, and the tests of its death use that to bring it back to life.
constexpr uint8_t kWalk = 1;
constexpr uint8_t kRun = 0;
constexpr uint8_t kPlaced = 2;

/// The sanitizer multiplies both time and memory, and needs no half hour to see a fault.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Reads the second number of Linux's statm, the resident size in pages, and turns it into whole
// megabytes: 25,600 pages of 4,096 bytes are 104,857,600 bytes, and shifted right by 20 that is
// 100. If the file cannot be read, the test fails and the result is 0.
size_t ResidentMegabytes()
{
    size_t totalPages = 0, residentPages = 0;
    EXPECT_TRUE(std::ifstream("/proc/self/statm") >> totalPages >> residentPages);
    return residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) >> 20;
}

// Enters the world as a player and drives it from both sides: Command changes the practice
// server's world, while Receive hands the client a message that the server never sent. TestClient
// is a base, so it is complete before m_guid's initializer calls EnterWorld.
class PlayerSelf : public testing::Test, public TestClient {
protected:
    explicit PlayerSelf(const TestRole& role = {}) : m_guid(EnterWorld(role))
    {
        Command("clear_monsters", {"village"});
        Wait(100);
    }

    static GameSence& Scene() { return *GameSence::GetInstance(); }
    static CPlayerSelfCL& Self() { return *Scene().GetPlayerSelf(); }

    std::string Command(const std::string& name, const std::vector<std::string>& arguments)
    {
        return Server().RunCommand(name, arguments);
    }

    // Moves the player on the server, gives the client half a second to follow, and then forgets
    // the requests received so far. Counts in a test therefore start at its latest Place, which
    // has to come before the actions that it counts.
    void Place(TerrainPoint cell)
    {
        Command("place", {"Hero", "village", std::to_string(cell.x), std::to_string(cell.y)});
        Wait(500);
        Server().ClearReceived();
    }

    // The command answers with the new monster's id as text. The three frames let the client hear
    // of it before the lookup; if it has not, the result is null, so tests that depend on the
    // monster check it first.
    RDSmartPtr<CMonster> Spawn(TerrainPoint cell)
    {
        const std::string guid = Command("spawn", {"slime", "village", std::to_string(cell.x), std::to_string(cell.y)});
        Step(3);
        return Scene().GetMonster(std::stoull(guid));
    }

    /// Hands a message to its handler at once, with no frame after it.
    template <class Message>
    void Receive(void (NetDataGS::*handler)(Message&), Message message, bool forHero = false)
    {
        // The flag lives in the shared CNetMgr and tells the handler whether the message is meant
        // for the hero or for the player.
        CNetMgr::GetInstance()->SetHeroPackage(forHero);
        (m_handlers.*handler)(message);
        // Left on, the flag would make later messages for the player count as the hero's.
        CNetMgr::GetInstance()->SetHeroPackage(false);
    }

    // Answers a move in the server's place. The result field is 0 for an accepted step, hence the
    // negation, and the cell is where the player is to stand, so a refusal names the cell to go
    // back to.
    void ReceiveMoveAck(TerrainPoint cell, bool accepted)
    {
        Receive(&NetDataGS::OnRecv_MoveAck,
                {{}, !accepted, kWalk, static_cast<uint16_t>(cell.x), static_cast<uint16_t>(cell.y), 0});
    }

    // Teaches a skill to the client alone, to the player or with forHero to its hero. The practice
    // server hears nothing of it.
    void Learn(uint16_t skillId, bool forHero = false)
    {
        auto message = MakeMessage<Proto::SkillAddAck>();
        message.skills.Append(message.skillCount)->skillId = skillId;
        Receive(&NetDataGS::OnRecv_SkillAddAck, message, forHero);
    }

    // Waits up to a minute for the walk and whatever action is still in progress to be over. It
    // gives false when the time runs out, so callers assert it before they look at where the
    // player stands.
    bool WalkEnds()
    {
        return WaitUntil([] { return !Self().IsWalking() && !Self().IsBusy(); }, 60'000);
    }

    // The player's own id. Messages handed to the handlers carry it to concern the player, and
    // m_guid + 1 serves as the id of somebody else.
    uint64_t m_guid;
    NetDataGS m_handlers;
};

/// Her first skill, the fireball, lies on the first cell of the wheel.
class Mage : public PlayerSelf {
protected:
    Mage() : PlayerSelf({.job = kJobMage}) {}
};

TEST_F(PlayerSelf, WalksWithoutStutterHoweverLateTheAnswers)
{
    for (const uint32_t delay : {0, 100, 300}) {
        SCOPED_TRACE(delay);
        Place({6, 12});
        Server().GetOptions().replyDelayMs = delay;
        Self().WalkTo({17, 12}, true);
        // These frames get the walk going. From then on the loop compares every frame with the one
        // before, so a single frame without progress on the way to the goal fails.
        Step(2);
        const float goal = RoleTrackCL::CellCenter({17, 12}).x;
        for (float last = Self().GetCurPos().x; last < goal; last = Self().GetCurPos().x) {
            Step();
            ASSERT_GT(Self().GetCurPos().x, last);
        }
        ASSERT_TRUE(WalkEnds());
        EXPECT_EQ(Command("where", {"Hero"}), "village 17 12");
        EXPECT_EQ(Self().GetCurPos(), RoleTrackCL::CellCenter(Self().GetServerPos()));
        // The way is 11 cells long and a running step covers two: five of them make 10, and a
        // sixth request covers the last cell.
        EXPECT_EQ(Server().CountReceived<Proto::MoveReq>(), 6);
        EXPECT_NEAR(Self().GetMoveNetDelayTick(), delay, 60);
    }
}

TEST_F(PlayerSelf, TheDelayUnderTheMapBelongsToTheMapAndTheConnectionThatItTimed)
{
    // The wait comes before the text is read, to give the plate time to renew it after a change.
    const auto plate = [this] {
        Wait(1100);
        return FindWindow("DownLoadWnd/NetSituation")->GetTextM();
    };
    const auto walk = [this](TerrainPoint goal) {
        Self().WalkTo(goal, true);
        return WalkEnds();
    };
    Place({6, 12});
    Server().GetOptions().replyDelayMs = 300;
    ASSERT_TRUE(walk({12, 12}));
    EXPECT_NEAR(Self().GetMoveNetDelayTick(), 300, 40);
    // The plate shows half of the round trip in whole milliseconds, so a timed delay of 301 reads
    // as 150 ms.
    EXPECT_EQ(plate(), std::to_string(Self().GetMoveNetDelayTick() / 2) + " ms");

    // Another map, as after a Town Scroll: nothing is timed there until a step is answered.
    Server().GetOptions().replyDelayMs = 0;
    Command("place", {"Hero", "forest", "12", "36"});
    Wait(500);
    EXPECT_FALSE(Self().HasMoveNetDelay());
    EXPECT_EQ(plate(), "-- ms");
    ASSERT_TRUE(walk({16, 36}));
    // The bound lies far below the 300 ms of the walk in the village, so a figure carried over or
    // averaged with it would fail.
    EXPECT_LT(Self().GetMoveNetDelayTick(), 40u);

    // A connection taken up again is timed anew, and while the server is gone nothing is.
    Self().OnReConnect();
    EXPECT_EQ(plate(), "-- ms");
    ASSERT_TRUE(walk({12, 36}));
    EXPECT_EQ(plate(), std::to_string(Self().GetMoveNetDelayTick() / 2) + " ms");
    Server().Stop();
    EXPECT_EQ(plate(), "-- ms");
    RestartServer();
}

TEST_F(PlayerSelf, SendsOneStepAtATimeAndIsPutBackOnRefusal)
{
    Place({6, 12});
    // The answer is held back longer than all the waits of this test together, so the only answers
    // that the client sees are those handed to it below.
    Server().GetOptions().replyDelayMs = 5000;
    Self().WalkTo({17, 12}, false);
    Wait(3000);
    EXPECT_EQ(Server().CountReceived<Proto::MoveReq>(), 1);
    EXPECT_EQ(Server().LastReceived<Proto::MoveReq>()->moveFlag, kWalk);
    // The client walks ahead of the server: the request for cell 7 is still unanswered when the
    // player has gone on to 8, whose request is held until the answer comes.
    EXPECT_EQ(Self().GetCurPosition(), (TerrainPoint{8, 12})) << "one step out, one waiting";

    // The refusal puts the player back on cell 6. The walk itself goes on from there, so the next
    // request is for cell 7 again and not for the cell that was waiting.
    ReceiveMoveAck({6, 12}, false);
    EXPECT_EQ(Self().GetCurPosition(), (TerrainPoint{6, 12}));
    Wait(400);
    EXPECT_EQ(Server().LastReceived<Proto::MoveReq>()->x, 7) << "the waiting step is dropped";

    // With the refusal above these make three without an accepted step between them, and at the
    // third the walk is given up.
    ReceiveMoveAck({6, 12}, false);
    ReceiveMoveAck({6, 12}, false);
    EXPECT_FALSE(Self().IsWalking());
}

/// A quest's walk that the server stops with its refusals is over: the button reads Auto again, where it would stay
/// at Stop over a player who stands.
TEST_F(PlayerSelf, AQuestWalkThatTheServerKeepsRefusingEndsAndLeavesNothingGoingByItself)
{
    Place({6, 12});
    Server().GetOptions().replyDelayMs = 5000;
    // The first argument is the template id of the NPC to talk to at the end, here none. The
    // questId makes this a quest's walk.
    ASSERT_TRUE(Self().SetAutoMove(0, 17, 12, 0, {.questId = 1}));
    EXPECT_TRUE(Self().IsPlayingByItself());
    // Long enough for the first step to be under way, and far short of the five seconds after
    // which the server would answer by itself.
    Wait(400);
    for (int refusal = 0; refusal < 3; ++refusal)
        ReceiveMoveAck({6, 12}, false);
    EXPECT_FALSE(Self().IsWalking());
    EXPECT_FALSE(Self().IsPlayingByItself());
}

TEST_F(PlayerSelf, AnAnswerToNoRequestMovesItAndReportsAReliveRegionOnce)
{
    Place({14, 10});
    // With the current region forgotten, the next position inside one counts as entering it. Both
    // answers below lie in that region, yet only one report may go out.
    Scene().SetCurReliveRegion({});
    ReceiveMoveAck({12, 10}, true);
    ReceiveMoveAck({11, 10}, true);
    Wait(2000);
    EXPECT_EQ(Self().GetCurPosition(), (TerrainPoint{11, 10}));
    EXPECT_EQ(Server().CountReceived<Proto::SetRelivePT>(), 1);
}

TEST_F(PlayerSelf, RunsOnlyWithEnoughHealth)
{
    // No health reaches this threshold here, so the automatic run is turned down, while WalkTo
    // still goes but at a walk.
    GameStatus::GetInstance()->m_minHpToRun = 1'000'000;
    EXPECT_FALSE(Self().SetAutoMove(0, 10, 14, 1));
    Self().WalkTo({10, 14}, true);
    ASSERT_TRUE(WalkEnds());
    // A walking step covers one cell and a running one two, so a run over the same way would have
    // needed only two requests.
    EXPECT_EQ(Server().CountReceived<Proto::MoveReq>(), 4);
}

TEST_F(PlayerSelf, FollowsAJoystickWhereverInItsCellItIs)
{
    // The joystick's own reckoning, with y upwards.
    const auto target = [](int columns, int rowsUp) {
        // The player's offset inside its cell, counted in cells, is taken off, so the point is
        // reckoned from the cell and not from where the player is drawn. With an offset of 0.25
        // and no columns, the target lies a quarter of a cell left of the window's middle.
        const float x = SystemUtil::win_width / 2 + (columns - Scene().GetPlayerGridOffsetX()) * DrawInfo::m_GridWidth;
        const float y = SystemUtil::win_height / 2 + (rowsUp - Scene().GetPlayerGridOffsetY()) * DrawInfo::m_GridHeight;
        return Engine::Vec2(x, SystemUtil::win_height - y);
    };
    for (const int steps : {1, 2}) {
        Place({10, 10});
        // A touch on the player's own cell gives no direction, so no step may be requested.
        GameMain::GetInstance()->doTouchStart(target(0, 0), 0, true);
        Wait(200);
        EXPECT_EQ(Server().CountReceived<Proto::MoveReq>(), 0);
        // The target is reckoned anew for every frame, because the offset changes while the player
        // crosses a cell. Rows count upwards here and downwards on the map, so -steps makes the
        // player's y grow.
        while (Server().CountReceived<Proto::MoveReq>() < 3) {
            GameMain::GetInstance()->doTouchMove(target(0, -steps), 0, true);
            Step();
        }
        GameMain::GetInstance()->doTouchEnded({}, 0, true);
        Wait(2000);
        // The stick is let go after the third request, and the steps already asked for are
        // finished: three walking steps lead from row 10 to 13, three running ones to 16.
        EXPECT_EQ(Self().GetCurPosition(), (TerrainPoint{10, 10 + 3 * steps}));
        EXPECT_EQ(Server().LastReceived<Proto::MoveReq>()->moveFlag, steps == 1 ? kWalk : kRun);
    }
}

TEST_F(PlayerSelf, AJourneyEndsInATalkOrAFight)
{
    constexpr int kRanger = 4;
    Place({90, 50});
    AutoFindPathObject& journey = *AutoFindPathObject::GetInstance();
    ASSERT_TRUE(journey.Find("village", "forest"));
    // The target lies on the other map. The walk started below leads only to the last point of the
    // route, and the journey goes on to the NPC from there.
    journey.SetTargetPlace("forest", kRanger, 10, 36);
    // Automatic fighting is switched off so that the last check can only pass if the second
    // journey turned it on.
    Self().SetAutoAttac(false);
    Self().SetAutoMove(kRanger, journey.GetRoute().back().x, journey.GetRoute().back().y, 1);
    ASSERT_TRUE(WaitUntil([&] { return Server().CountReceived<Proto::NpcSelect>() == 1; }));
    EXPECT_EQ(Self().GetSelctNpc(), Scene().GetNPCByTemplateID(kRanger)->GetID());

    // This time there is no NPC, and the quest's own target asks for a fight. Its cell is the same
    // as the goal of the walk, so the fight starts on arrival.
    Self().SetAutoMove(0, 8, 40, 1, {.questId = 1, .autoAttack = true, .x = 8, .y = 40, .mapKey = "forest"});
    EXPECT_TRUE(WaitUntil([] { return Self().IsAutoAttac(); }));
}

TEST_F(PlayerSelf, FollowsALeaderOutOfSightToWhereItWasLastSeenAndSaysWhenItIsLost)
{
    const uint64_t ann = AddBot({.name = "Ann", .account = "ann"}).Guid();
    const auto at = [&](int x) { Command("place", {"Ann", "village", std::to_string(x), "12"}); };
    const auto lastLine = [] {
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        return records.empty() ? std::string() : std::string(records.back().text);
    };
    // Within two cells in both directions, judged by the position that the server knows: with the
    // leader at 10, the cell (8, 12) is near and (7, 12) is not.
    const auto near = [](int x) {
        const TerrainPoint cell = Self().GetServerPos();
        return std::max(std::abs(cell.x - x), std::abs(cell.y - 12)) <= 2;
    };
    Place({6, 12});
    at(10);
    ASSERT_TRUE(WaitUntil([&] { return Scene().GetRoleByID(ann) != nullptr; }));
    Self().SetFollowPlayerID(ann);
    ASSERT_TRUE(WaitUntil([&] { return near(10); }));

    // Out of sight, then back just beyond it: on the way to where it stood, it comes into view again.
    at(60);
    at(26);
    ASSERT_TRUE(WaitUntil([&] { return near(26) && Scene().GetRoleByID(ann) != nullptr; }, 20'000));
    EXPECT_NE(lastLine(), "You are no longer following Ann.");

    // Far beyond: the follower stops where it was last seen, and says so.
    at(60);
    ASSERT_TRUE(WaitUntil([&] { return lastLine() == "You are no longer following Ann."; }, 20'000));
    // With the leader out of sight, the follower goes to the very cell where it was last seen, not
    // merely near it, and the second look shows that it then stays.
    EXPECT_EQ(Self().GetServerPos(), (TerrainPoint{26, 12}));
    Wait(1000);
    EXPECT_EQ(Self().GetServerPos(), (TerrainPoint{26, 12}));
}

TEST_F(PlayerSelf, ACastCoolsDownUnlessItIsRefused)
{
    Place({30, 30});
    EXPECT_FALSE(Self().UseSkill(kPowerStrike)) << "no target";
    Scene().SetCurSelect(Spawn({34, 30}));
    // The target is selected by now, so only the ban can make this cast fail. It is lifted again
    // before the real one.
    Self().SetForbidSkill(kPowerStrike, true);
    EXPECT_FALSE(Self().UseSkill(kPowerStrike));
    Self().SetForbidSkill(kPowerStrike, false);

    ASSERT_TRUE(Self().UseSkill(kPowerStrike));
    // GetSkillCDTick gives -1 while a skill is not cooling down. The cooldown shows up some time
    // after the cast, so it has to be waited for.
    ASSERT_TRUE(WaitUntil([] { return Self().GetSkillCDTick(kPowerStrike) != -1; }));
    EXPECT_EQ(Self().GetSkillResetTick(kPowerStrike), 2000);
    EXPECT_FALSE(Self().UseSkill(kPowerStrike));

    // The server knows that it is not learnt yet.
    ASSERT_TRUE(Self().UseSkill(kWhirlwind));
    ASSERT_TRUE(WaitUntil([&] { return Server().CountReceived<Proto::SpellGrid>() == 1; }));
    Wait(200);
    // The refusal leaves no cooldown running, which is why the same skill can be tried again
    // straight away.
    EXPECT_EQ(Self().GetSkillCDTick(kWhirlwind), -1);
    EXPECT_TRUE(Self().UseSkill(kWhirlwind));
}

TEST_F(PlayerSelf, KeepsItsTargetThroughRefusalsThatCanPassButNotWhenItMayNotFightIt)
{
    Place({30, 30});
    Scene().SetCurSelect(Spawn({34, 30}));
    // Hands the client a refusal with the given result and tells whether the player still has its
    // target afterwards.
    const auto refuse = [&](int32_t result) {
        auto answer = MakeMessage<Proto::SpellAck>();
        answer.skillId = kPowerStrike;
        answer.result = result;
        Receive(&NetDataGS::OnRecv_SpellAck, answer);
        return Self().GetAttacObj() != nullptr;
    };
    constexpr int32_t kCoolDownGivenBack = 300;
    Self().SetClickCommonAttac(true);
    EXPECT_TRUE(refuse(kCoolDownGivenBack));
    EXPECT_TRUE(refuse(kCoolDownGivenBack));
    EXPECT_FALSE(refuse(kCoolDownGivenBack)) << "the third in a row";

    // The third refusal took the target away. Without attacking anew, the next check would find
    // none and pass whatever the client made of the answer.
    Self().SetClickCommonAttac(true);
    EXPECT_FALSE(refuse(Proto::SpellAck::kNotAnEnemy));
}

TEST_F(Mage, OneTapOfASkillAtAPlayerWhoIsNoEnemyCastsOnceAndSaysWhyOnce)
{
    const uint64_t ann = AddBot({.name = "Ann", .account = "ann"}).Guid();
    Place({30, 30});
    Command("place", {"Ann", "village", "33", "30"});
    ASSERT_TRUE(WaitUntil([&] { return Scene().GetRoleByID(ann) != nullptr; }));

    const auto tapAtAnn = [&](const std::string& reason) {
        SCOPED_TRACE(reason);
        // The helper runs twice, so the requests of the earlier tap must not count towards this
        // one.
        Server().ClearReceived();
        Scene().SetCurSelect(Scene().GetRoleByID(ann));
        Tap("Skill1");
        Wait(3000);
        // The two counts are added because it does not matter here which of the messages carries
        // the cast, only that the tap sends one and no repeat.
        EXPECT_EQ(Server().CountReceived<Proto::SpellTarget>() + Server().CountReceived<Proto::SpellGrid>(), 1);
        // The line, or the first of the rows that it takes when it is wider than its room.
        const auto opensTheReason = [&](const ScreenText& shown) {
            // A wrapped line counts through its first row alone: "Players do not fight" begins the
            // reason and is followed by a space there, while a second row such as "each other
            // here." does not begin it. Empty texts are left out since every string starts with
            // them. The sizes are compared first, so the reason is not indexed at its end.
            return !shown.text.empty() && reason.starts_with(shown.text) &&
                   (shown.text.size() == reason.size() || reason[shown.text.size()] == ' ');
        };
        EXPECT_EQ(std::ranges::count_if(VisibleTexts(), opensTheReason), 1);
        EXPECT_FALSE(Self().GetAttacObj());
        Wait(5000);  // till the line is gone
    };
    tapAtAnn("Players do not fight each other here.");

    auto invite = MakeMessage<Proto::TeamInvite>();
    invite.roleName = "Ann";
    CNetMgr::GetInstance()->SendPkg(invite);
    Wait(200);
    // The server accepts the invitation in Ann's name. The team has to stand before the second
    // tap, because it changes the reason that is shown.
    Command("team_answer", {"Ann", "Hero", "1"});
    ASSERT_EQ(Command("team_of", {"Hero"}), "2");
    tapAtAnn("You do not fight your teammates.");
}

TEST_F(Mage, ShowsItsFireballOnlyOnceTheServerHasTakenTheCast)
{
    const uint64_t ann = AddBot({.name = "Ann", .account = "ann"}).Guid();
    Place({30, 30});
    Command("place", {"Ann", "village", "33", "30"});
    ASSERT_TRUE(WaitUntil([&] { return Scene().GetRoleByID(ann) != nullptr; }));
    const RDSmartPtr<CMonster> slime = Spawn({30, 33});
    ASSERT_TRUE(slime);
    // The answer comes well after the fireball would leave her hand; the circle at her feet shows at once.
    Server().GetOptions().replyDelayMs = 1500;
    constexpr int kFireballFlies = 2010, kFireballBursts = 2011;
    // Either of the two magics will do, as the flying one may already have given way to the burst.
    const auto fireShown = [] {
        return std::ranges::any_of(CMagicManagerCL::GetInstance()->GetActiveMagics(), [](const auto& entry) {
            const int magic = entry.second->GetInfo().templateId;
            return magic == kFireballFlies || magic == kFireballBursts;
        });
    };
    // Looks after each frame for the whole span, so a fireball that comes and goes within it is
    // still noticed.
    const auto showsFireWithin = [&](int milliseconds) {
        bool shown = false;
        for (const int64_t end = Engine::Clock::Milliseconds() + milliseconds; Engine::Clock::Milliseconds() < end;) {
            Step();
            shown = shown || fireShown();
        }
        return shown;
    };

    Scene().SetCurSelect(Scene().GetRoleByID(ann));
    Tap("Skill1");
    // The span covers the 1.5 seconds until the answer and leaves more than two for a fireball
    // that would wrongly follow it.
    EXPECT_FALSE(showsFireWithin(4000)) << "refused: she is no enemy";
    ASSERT_TRUE(WaitUntil([&] { return !Self().GetAttacObj(); }));

    Scene().SetCurSelect(slime);
    Tap("Skill1");
    // Still before the answer, which is held back for 1.5 seconds, so nothing may show although
    // this cast will be accepted.
    EXPECT_FALSE(showsFireWithin(1000));
    EXPECT_TRUE(WaitUntil(fireShown, 3000)) << "taken";

    // Taken before its moment, it leaves her hand when it always did.
    Server().GetOptions().replyDelayMs = 0;
    Self().SetClickCommonAttac(false);
    // The earlier fireball must be gone, or the last check would be satisfied by it instead of the
    // new one.
    ASSERT_TRUE(WaitUntil([&] { return !fireShown() && !Self().IsBusy(); }));
    ASSERT_TRUE(slime->IsAlive());
    Wait(1500);  // till it cools down
    Tap("Skill1");
    EXPECT_TRUE(WaitUntil(fireShown, 1000));
}

TEST_F(Mage, AFireballWhoseRequestNeverWentShowsNoneAndAnAcceptanceReleasesTheCastThatItAnswers)
{
    constexpr int kFireball = 201, kFireballFlies = 2010, kFireballBursts = 2011;
    Place({30, 30});
    const RDSmartPtr<CMonster> slime = Spawn({30, 33});
    ASSERT_TRUE(slime);
    // Where each fireball that has shown was aimed: at a role, or at a cell.
    std::set<const RoleCL*> aims;
    // Called after each frame to collect the aims. A fireball aimed at a cell has no role and
    // enters the set as a null pointer, which keeps it apart from one aimed at the slime.
    const auto look = [&] {
        for (const auto& [id, magic] : CMagicManagerCL::GetInstance()->GetActiveMagics()) {
            const int shown = magic->GetInfo().templateId;
            if (shown == kFireballFlies || shown == kFireballBursts)
                aims.insert(magic->GetInfo().target.role.get());
        }
    };
    const auto stepFor = [&](int milliseconds) {
        for (const int64_t end = Engine::Clock::Milliseconds() + milliseconds; Engine::Clock::Milliseconds() < end;) {
            Step();
            look();
        }
    };

    // A cast at the cell ahead waits behind the step that is out, and is dropped when the server moves her itself.
    Server().GetOptions().replyDelayMs = 1500;
    Self().WalkTo({34, 30}, false);
    ASSERT_TRUE(WaitUntil([] { return Self().IsBusy(); }, 1000)) << "on its first step";
    // The target is a bare position, the cell (30, 26), with no role behind it. That is how its
    // fireball could be told from the later one.
    ASSERT_TRUE(Self().UseSkill(kFireball, false, MakeSmart<AttacAbleObject>(RoleTrackCL::CellCenter({30, 26}))));
    // She already counts as casting, although the request has not gone out: the answer to her step
    // is still awaited.
    ASSERT_TRUE(WaitUntil([] { return Self().GetCurStatus() == kStatusSpell; }, 2000));
    const TerrainPoint at = Self().GetServerPos();
    // The server's own move, one row further down, does away with the waiting cast.
    Receive(&NetDataGS::OnRecv_MoveNtf,
            {{}, m_guid, kWalk, static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y + 1)});
    // Twice the delay of the answers, so a request or fireball that was merely late would still be
    // caught.
    stepFor(3000);
    EXPECT_EQ(Server().CountReceived<Proto::SpellGrid>(), 0) << "never sent";

    Server().GetOptions().replyDelayMs = 0;
    ASSERT_TRUE(WaitUntil([] { return !Self().IsBusy() && !Self().IsWalking(); }, 5000));
    Scene().SetCurSelect(slime);
    ASSERT_TRUE(Self().UseSkill(kFireball, false, slime));
    stepFor(3000);
    EXPECT_EQ(Server().CountReceived<Proto::SpellTarget>(), 1);
    // The acceptance of the second cast must release that one alone. Had it released the dropped
    // cast, the set would hold a null pointer as well.
    EXPECT_EQ(aims, std::set<const RoleCL*>{slime.get()});
}

TEST_F(PlayerSelf, TheAttackButtonAtAPlayerWhoIsNoEnemyStrikesOnceAndSaysWhyOnce)
{
    const uint64_t ann = AddBot({.name = "Ann", .account = "ann"}).Guid();
    Place({30, 30});
    Command("place", {"Ann", "village", "33", "30"});
    ASSERT_TRUE(WaitUntil([&] { return Scene().GetRoleByID(ann) != nullptr; }));

    // She stands beyond a blow's reach: the warrior walks up to her first.
    Scene().SetCurSelect(Scene().GetRoleByID(ann));
    Tap("Skill0");
    Wait(4000);
    EXPECT_EQ(Server().CountReceived<Proto::SpellGrid>(), 1);
    EXPECT_EQ(Server().LastReceived<Proto::SpellGrid>()->targetId, ann);
    // The line may wrap where it floats.
    const auto isRefusal = [](const ScreenText& shown) { return shown.text.starts_with("Players do not fight"); };
    EXPECT_EQ(std::ranges::count_if(VisibleTexts(), isRefusal), 1);
    // If the target or the walk towards it remained, the player would go on striking and be
    // refused again.
    EXPECT_FALSE(Self().GetAttacObj());
    EXPECT_FALSE(Self().IsWalking());
}

TEST_F(PlayerSelf, HitsSetItsNumbersAtOnceAndADeathClearsTheSelection)
{
    auto hit = MakeMessage<Proto::AttrShowNtf2>();
    hit.targetId = m_guid;
    hit.targetHp = 7;
    hit.targetMp = 3;
    // The same message is handed over first as the hero's. It carries the player's id, but its
    // numbers must leave the player's health alone.
    Receive(&NetDataGS::OnRecv_AttrShowNtf2, hit, true);
    EXPECT_NE(Self().GetRoleProperty()[RoleAttr::Hp], 7);
    Receive(&NetDataGS::OnRecv_AttrShowNtf2, hit);
    EXPECT_EQ(Self().GetRoleProperty()[RoleAttr::Hp], 7);
    EXPECT_EQ(Self().GetRoleProperty()[RoleAttr::Mp], 3);

    const auto monster = Spawn({14, 14});
    Scene().SetCurSelect(monster);
    Receive(&NetDataGS::OnRecv_ObjDieNtf, {{}, monster->GetID(), 0, {}});
    EXPECT_FALSE(monster->IsAlive());
    EXPECT_FALSE(Scene().GetCurSelect());

    // Switched on only so that the death can be seen to end it.
    Self().SetAutoAttac(true);
    auto death = MakeMessage<Proto::ObjDieNtf>();
    death.objectId = m_guid;
    death.killerName = "Wolf";
    Receive(&NetDataGS::OnRecv_ObjDieNtf, death);
    EXPECT_EQ(Self().GetKillName(), "Wolf");
    EXPECT_FALSE(Self().IsAutoAttac());
    Receive(&NetDataGS::OnRecv_MoveNtf, {{}, m_guid, kPlaced, 12, 13});
    EXPECT_TRUE(Self().IsAlive());
    EXPECT_EQ(Self().GetCurPosition(), (TerrainPoint{12, 13}));
}

TEST_F(PlayerSelf, OnlyAPlayerWhoKillsGoesToTheEnemyList)
{
    ASSERT_TRUE(CPlayerSelfCL::ADDKILLERTO_BLACKLIST);  // the village counts its killers
    const uint64_t ann = AddBot({.name = "Ann", .account = "ann"}).Guid();
    Place({6, 12});
    Command("place", {"Ann", "village", "8", "12"});
    ASSERT_TRUE(WaitUntil([&] { return Scene().GetRoleByID(ann) != nullptr; }));
    const auto monster = Spawn({7, 13});
    ASSERT_TRUE(monster);
    Server().ClearReceived();

    const struct {
        uint64_t killer;
        const char* name;
        int listed;
    } cases[] = {
        {monster->GetID(), "Slime", 0},
        {0, "Poison", 0},
        {ann, "Ann", 1},
    };
    // The requests are not cleared between the cases, so listed is a running total. It works
    // because the one case that sends a request comes last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto death = MakeMessage<Proto::ObjDieNtf>();
        death.objectId = m_guid;
        death.killerId = c.killer;
        death.killerName = c.name;
        Receive(&NetDataGS::OnRecv_ObjDieNtf, death);
        Wait(100);
        EXPECT_EQ(Server().CountReceived<Proto::FriendDelReq>(), c.listed);
        // Sets the player on its feet again, so that the next case is once more the death of a
        // living player.
        Receive(&NetDataGS::OnRecv_MoveNtf, {{}, m_guid, kPlaced, 6, 12});
    }
    EXPECT_EQ(Server().LastReceived<Proto::FriendDelReq>()->roleName.Str(), "Ann");
}

TEST_F(PlayerSelf, TheHeroHasItsOwnSkillsAndItsPartInAJointHit)
{
    // Collects in the Lua global Learnt the id of each skill whose learning is announced.
    Eval("Learnt = {} GameEvent.On('SkillLearned', 'Test', function(id) table.insert(Learnt, id) end)");
    Self().SummonHero();
    ASSERT_TRUE(WaitUntil([] { return Scene().GetOtherPlayer(Self().GetCurHeroGUID()) != nullptr; }));
    const auto hero = Scene().GetPlayerHero();
    const uint64_t heroId = hero->GetID();
    // The hero is already there, so the second notice must keep the same object and not replace
    // it.
    Receive(&NetDataGS::OnRecv_HeroCreateNtf, {{}, heroId});
    EXPECT_EQ(Scene().GetPlayerHero(), hero);

    Learn(kWhirlwind, true);
    EXPECT_EQ(hero->GetSkillIDByLinkID(kWhirlwind), kWhirlwind);
    EXPECT_EQ(Self().GetSkillIDByLinkID(kWhirlwind), 0);
    Learn(60'000);
    Learn(kWhirlwind);
    // Just one entry: neither what the hero learnt nor the id 60,000 was announced, only the
    // player's own new skill.
    EXPECT_EQ(Eval("Learnt"), LuaList(kWhirlwind));

    DATA::Skill joint{};
    joint.id = 1;
    // Puts a skill with this id into the table, so that the message below refers to one that
    // exists.
    DATA::SkillConfig::sm_poInstance->FillMapping(joint);
    Wait(1000);
    Receive(&NetDataGS::OnRecv_JointHitNtf, {{}, heroId, m_guid, joint.id, 12, 12, 0, {}});
    EXPECT_EQ(hero->GetCurStatus(), kStatusSpell);
    // The hero begins the joint hit at once and the player joins in shortly after, within the
    // quarter of a second waited below.
    EXPECT_EQ(Self().GetCurStatus(), kStatusIdle);
    Wait(250);
    EXPECT_EQ(Self().GetCurStatus(), kStatusSpell);

    Receive(&NetDataGS::OnRecv_HeroDestroyNtf, {{}, heroId});
    EXPECT_FALSE(Scene().GetPlayerHero());
    EXPECT_EQ(Self().GetCurHeroGUID(), 0u);
}

TEST_F(PlayerSelf, RidesFasterThanItRuns)
{
    constexpr uint16_t kMountSite = 16;
    constexpr uint16_t kPonySite = 26;
    const uint32_t onFoot = Self().GetStepDuration();
    // The pony's guid is read straight from the server's own record of the player, because the
    // request to wear it has to name that very item.
    Practice::Player& rider = Practice::World::PlayerOf(*Server().GetAccounts().FindRole("Hero"));
    auto wear = MakeMessage<Proto::ItemMove>();
    wear.itemGuid = rider.items.At(kPonySite)->guid;
    wear.position = kMountSite;
    Self().SendPkg(wear);
    Wait(200);
    Self().RideHorse();
    Wait(200);
    EXPECT_TRUE(Self().IsRiding());
    EXPECT_LT(Self().GetStepDuration(), onFoot);
    // The same call mounts and dismounts, and afterwards a step must take exactly as long as
    // before.
    Self().RideHorse();
    Wait(200);
    EXPECT_EQ(Self().GetStepDuration(), onFoot);
}

TEST_F(PlayerSelf, FetchesItemsAndGoldFromTheGround)
{
    auto drop = MakeMessage<Proto::GoldDrop>();
    drop.gold = 100;
    Self().SendPkg(drop);
    Wait(200);
    Place({13, 10});
    Command("drop", {"1", "village", "13", "13"});
    Wait(200);
    // The gold and the item must both lie there first; with an empty ground the wait below would
    // succeed at once.
    ASSERT_EQ(Scene().GetSenceItems().size(), 2u);

    Self().SetAutoPickUpItem(true);
    EXPECT_TRUE(WaitUntil([] { return Scene().GetSenceItems().empty(); }));
    EXPECT_EQ(Server().CountReceived<Proto::ItemPickUp>(), 2);
    // The 100 gold dropped at the start are part of this sum again.
    EXPECT_EQ(Command("gold", {"Hero"}), "500");
}

TEST_F(PlayerSelf, OnlyItsOwnProgressOpensTheBar)
{
    Receive(&NetDataGS::OnRecv_ProgressStartNtf, {{}, m_guid + 1, {}, 5000});
    EXPECT_FALSE(GetWnd<ProgressBar>());
    Receive(&NetDataGS::OnRecv_ProgressStartNtf, {{}, m_guid, {}, 5000});
    EXPECT_TRUE(GetWnd<ProgressBar>());
    Receive(&NetDataGS::OnRecv_ProgressCancelNtf, {{}, m_guid, 0});
    // The window goes away with the frames after the notice, not within the handler.
    Step(2);
    EXPECT_FALSE(GetWnd<ProgressBar>());
}

TEST_F(PlayerSelf, HalfAnHourOfAutomaticPlayLeavesNothingBehind)
{
    const auto playRound = [&](const std::string& map, const std::string& x, const std::string& y) {
        // The level is set anew each time, so what was gained in earlier rounds does not change
        // the fights.
        Command("set", {"Hero", "level", "20"});
        Command("place", {"Hero", map, x, y});
        Wait(200);
        Self().SetAutoAttac(true);
        // Two plays in each of six rounds at 150 seconds make 1,800 seconds, the half hour of the
        // name. Under the sanitizer they last 30 seconds, six minutes in all.
        Wait(kSanitized ? 30'000 : 150'000);
        EXPECT_TRUE(Self().IsAutoAttac());
        EXPECT_GT(Server().CountReceived<Proto::SpellGrid>(), 5);
        Server().ClearReceived();
    };
    // Brings the client to the same quiet state each time before counting: no fighting, the same
    // cell, the same chat, and five seconds for magics and passing lines to end. Only then can two
    // counts be compared.
    const auto countAtHome = [&] {
        Self().SetAutoAttac(false);
        Command("place", {"Hero", "village", "10", "10"});
        Wait(200);
        // The chat keeps its last 50 lines; so that the counts compare, it holds the same ones each time.
        for (int line = 0; line < 60; ++line)
            Tools::ShowTypeMessage(Tools::kMessageSystemChat, "A line", false, true);
        Wait(5000);
        EXPECT_EQ(CMagicManagerCL::GetInstance()->GetActiveMagics().size(), 0u);
        const size_t actors =
            Scene().GetAllMonsters().size() + Scene().GetNearbyPlayers().size() + Scene().GetSenceItems().size();
        return std::pair(Engine::GetCounters().nodesAlive, actors);
    };

    std::pair<int64_t, size_t> early;
    // The process's resident size holds whatever the tests before this one left, so only its growth counts.
    size_t earlyMegabytes = 0;
    for (int round = 0; round < 6; ++round) {
        playRound("forest", "25", "35");
        // Gives the player something to fight in the village, which the fixture cleared. What is
        // left of them is removed after the play, so they do not add up over the rounds.
        for (int count = 0; count < 6; ++count)
            Spawn({30 + count, 30});
        playRound("village", "30", "32");
        Command("clear_monsters", {"village"});
        // The first count is taken after one full round, when both maps have been visited. What
        // they load once then belongs to the baseline and does not pass for growth.
        if (round == 0) {
            early = countAtHome();
            earlyMegabytes = ResidentMegabytes();
        }
    }
    const auto [nodes, actors] = countAtHome();
    // The lines of the chat and of its small view hang in groups, and may each straddle one group more by now.
    constexpr int kChatViews = 2;
    EXPECT_LE(nodes, early.first + kChatViews);
    EXPECT_LE(actors, early.second);
    if (!kSanitized) {
        // Five more rounds on maps and caches that the first one filled must keep the size nearly where it was.
        constexpr size_t kGrowthMegabytes = 32;
        EXPECT_LT(ResidentMegabytes(), earlyMegabytes + kGrowthMegabytes);
    }
}

TEST(Protection, ARowIsDueBelowItsThreshold)
{
    GameProtectSettingData settings;
    // The lists give row 0 two items and row 4 one. Row 1 gets none, which a case below relies on.
    settings.m_Combox0ItemID = {1, 2};
    settings.m_Combox4ItemID = {4};
    settings.FillRows();
    settings.m_CheckData.assign(10, true);
    // Even with a delay of zero, the row's interval may not fall below the minimum checked at the
    // end.
    settings.m_DelayTime[0] = 0;
    SRoleProp prop;
    prop[RoleAttr::MaxHp] = prop[RoleAttr::MaxMp] = 2000;

    // Row 0 watches health and row 4 mana. As a plain number the limit is 500, so 499 is due and
    // 500 is not; as a rate it is half of 2,000, so 999 is due and 1,000 is not. Choice 2 lies
    // past row 0's two items and row 1 has none, so these are not due however low the numbers are.
    const struct {
        size_t row;
        int choice;
        bool useRate;
        int hp, mp;
        bool due;
    } cases[] = {
        {0, 1, false, 499, 2000, true}, {0, 1, false, 500, 0, false},  {0, 1, true, 999, 2000, true},
        {4, 0, true, 1, 1000, false},   {4, 0, true, 2000, 999, true}, {0, 2, false, 1, 1, false},
        {1, 0, false, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        settings.m_UseHPRate = c.useRate;
        settings.m_SelectDataIndex[c.row] = c.choice;
        prop[RoleAttr::Hp] = c.hp;
        prop[RoleAttr::Mp] = c.mp;
        // Loaded anew for each case, after the settings above have been changed for it.
        ProtectData row;
        row.Load(settings, c.row);
        EXPECT_EQ(row.IsDue(prop), c.due);
        EXPECT_GE(row.interval, CPlayerSelfCL::MINPROTECTUPDATATICK);
    }
}

}  // namespace

TEST_F(PlayerSelf, AStallKeepsThePlayerWhereHeStandsAndItsEndStartsNoWalk)
{
    Place({10, 18});
    const auto travelling = [] { return IsShown(FindWindow("AutoPathWnd")); };
    // A walk under way when the stall is asked for, and others asked for while it stands, as a map, a link or a
    // quest would ask.
    ASSERT_TRUE(Self().SetAutoMove(0, 17, 4, 1));
    auto ready = MakeMessage<Proto::TradeStallReadyNtf>();
    ready.playerId = m_guid;
    // This notice about the player's own stall ends the walk started above and blocks new ones
    // until the stall is closed.
    m_handlers.OnRecv_TradeStallReadyNtf(ready);
    EXPECT_FALSE(Self().SetAutoMove(0, 17, 4, 1)) << "while setting up";
    auto open = MakeMessage<Proto::TradeStallNtf>();
    open.playerId = m_guid;
    open.stallName = "Corner";
    m_handlers.OnRecv_TradeStallNtf(open);
    EXPECT_FALSE(Self().SetAutoMove(0, 17, 4, 1)) << "while the stall is open";
    Wait(500);
    EXPECT_FALSE(travelling()) << "no travel sign over a stall";
    // Taken while the stall is open, so the later comparison also shows that the old walk is not
    // resumed when it closes.
    const TerrainPoint stand = Self().GetCurPosition();

    auto closed = MakeMessage<Proto::TradeStallCloseNtf>();
    closed.playerId = m_guid;
    m_handlers.OnRecv_TradeStallCloseNtf(closed);
    Wait(3000);
    EXPECT_EQ(Self().GetCurPosition(), stand) << "nobody asked for a walk after the stall";
    EXPECT_FALSE(travelling());
    // The block ends with the stall: a new request is accepted, while none of the refused ones was
    // kept for later.
    EXPECT_TRUE(Self().SetAutoMove(0, 12, 18, 1)) << "a walk asked for afterwards";
}

/*
 * Plays whole scenes on a practice server through its sockets and checks what each client was
 * told. A scene gives the server text commands with Run and acts as a client with Send, Move and
 * Cast. It then lets messages or game time pass with Settle and Wait, and reads the Visitor's
 * picture, which is built from received messages. An expectation on that picture therefore makes
 * sense only once the messages have been drained. Cells, hit points, prices in mana and experience
 * are those of the starter tables, so a change there can move the numbers here. The two
 * PracticeMap tests need no server and drive a WorldMap directly.
 */
#include "tools/PracticeServer/World/World.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/Network/Support/RandomBody.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/World/AttributeRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

using Practice::Cell;
using enum RoleAttr;

namespace {

using PracticeWorld = WorldFixture;

// These ids must match the starter tables. Each class here can cast the plain attack, a new mage
// already has the fireball, and the frost burst comes to her by level 3.
constexpr uint16_t kPlainAttack = 25;
constexpr uint16_t kFireball = 201;
constexpr uint16_t kFrostBurst = 202;
constexpr uint16_t kVenom = 303;

// The top four bits of a GUID tell the kind of object, and 2 marks a monster. Bodies stay in view
// for a while with their dead flag set, so they are left out. The result is in ascending GUID
// order, because the map is.
std::vector<uint64_t> LivingMonsters(const Visitor& visitor)
{
    std::vector<uint64_t> guids;
    for (const auto& [guid, seen] : visitor.inView) {
        if (guid >> 60 == 2 && !seen.dead)
            guids.push_back(guid);
    }
    return guids;
}

}  // namespace

TEST_F(PracticeWorld, ANewRoleBeginsInTheVillageAndReturnsWhereItLeft)
{
    Visitor& ann = Enter("Ann", kJobMage);
    EXPECT_EQ(ann.map, "village");
    EXPECT_EQ(ann.Cell(), (Cell{10, 10}));
    EXPECT_EQ(ann.bot.CountReceived("NPCAppearNtf"), 4);
    EXPECT_EQ(ann.Attribute(Hp), 51);
    EXPECT_EQ(ann.skills.count(kFireball), 1u);
    EXPECT_EQ(ann.skills.count(kFrostBurst), 0u);

    // One diagonal step away from the starting cell, so that a return to 10,10 by default would
    // not pass for a remembered place.
    ASSERT_TRUE(Move(ann, {11, 11}));
    Send(ann, MakeMessage<Proto::ExitGSReq>());
    // The job is left at its default, warrior, yet the role exists already and must come back with
    // the mage's skills. The old Visitor stays in the fixture's list, where adding another does
    // not move it, so both pictures can be compared.
    Visitor& again = Enter("Ann");
    EXPECT_EQ(again.Cell(), (Cell{11, 11}));
    EXPECT_EQ(again.skills, ann.skills);
    EXPECT_EQ(again.items.size(), ann.items.size());
    EXPECT_EQ(again.wealth, ann.wealth);
}

TEST_F(PracticeWorld, AResumedRoleIsToldItsWorldAgainButNotItsSkills)
{
    Visitor& ann = Enter("Ann");
    Run("hero Ann");
    // Emptied here, so that whatever is in view afterwards was told by the resume itself.
    const size_t inView = std::exchange(ann.inView, {}).size();
    const size_t items = ann.items.size();
    // The skills are a multiset: a skill told a second time would raise its count and make the
    // comparison below fail.
    const auto skills = ann.skills;
    // Attribute reads a number that was not told as 0, so after this the expected 20 mana can come
    // only from a new message.
    ann.attributes.clear();

    m_server.ResumeWorld(m_server.GetPlayers().front()->account);
    Settle();
    EXPECT_EQ(ann.inView.size(), inView);
    EXPECT_EQ(ann.items.size(), items);
    EXPECT_EQ(ann.Attribute(Mp), 20);
    EXPECT_EQ(ann.skills, skills);  // a client would list them twice
}

TEST_F(PracticeWorld, RefusesLongStepsAndBlockedCells)
{
    Visitor& ann = Enter("Ann");
    // A walk covers one cell and a run two. From 10,10 this walk asks for two cells and the next
    // run for three, while the run to 8,10 is just long enough to be allowed.
    EXPECT_FALSE(Move(ann, {12, 10}));
    EXPECT_FALSE(Move(ann, {13, 10}, true));
    EXPECT_EQ(ann.Cell(), (Cell{10, 10}));
    EXPECT_TRUE(Move(ann, {8, 10}, true));

    const Practice::WorldMap& village = *m_server.GetRules<Practice::World>().FindMap("village");
    // Walks west until the next cell is blocked, so the test needs no fixed column for the wall.
    while (!village.IsBlocked(ann.Cell() + Cell{-1, 0}))
        ASSERT_TRUE(Move(ann, ann.Cell() + Cell{-1, 0}));
    const Cell beforeWall = ann.Cell();
    EXPECT_FALSE(Move(ann, beforeWall + Cell{-1, 0}));
    // The first cell of this run is the wall itself, so running must not carry her through it.
    EXPECT_FALSE(Move(ann, beforeWall + Cell{-2, 0}, true));
    EXPECT_EQ(ann.Cell(), beforeWall);
}

TEST_F(PracticeWorld, PlayersSeeEachOtherComeMoveAndGo)
{
    Visitor& ann = Enter("Ann");
    Visitor& bea = Enter("Bea");
    ASSERT_TRUE(Move(bea, bea.Cell() + Cell{0, 1}));
    EXPECT_EQ(ann.inView.at(bea.Guid()).cell, bea.Cell());
    EXPECT_EQ(bea.inView.at(ann.Guid()).cell, ann.Cell());

    // Far beyond the view of Ann, who stands at 10,10, and one step short of the gate at 95,50.
    Run("place Bea village 94 50");
    EXPECT_FALSE(ann.inView.contains(bea.Guid()));
    EXPECT_FALSE(bea.inView.contains(ann.Guid()));
    // The step onto the gate is accepted as a move, but it ends on another map: Bea arrives at
    // 7,40 in the forest, not at the cell she asked for.
    ASSERT_TRUE(Move(bea, {95, 50}));
    EXPECT_EQ(bea.map, "forest");
    EXPECT_EQ(bea.Cell(), (Cell{7, 40}));

    Run("place Ann forest 6 40");
    EXPECT_TRUE(bea.inView.contains(ann.Guid()));
    Send(ann, MakeMessage<Proto::ExitGSReq>());
    EXPECT_FALSE(bea.inView.contains(ann.Guid()));
}

// The view has slack: a player appears at 16 steps or nearer and, once seen, stays in view up to
// 18. Without it, someone pacing on the border would appear and vanish at each step. Bea walks and
// runs along a straight row while Ann stands at its start, so the distance is simply Bea's offset.
TEST_F(PracticeWorld, APlayerComesIntoViewSixteenStepsAwayAndGoesBeyondEighteen)
{
    Visitor& ann = Enter("Ann");
    Visitor& bea = Enter("Bea");
    // The counts of ObjDisappearNtf below cover whatever leaves Ann's view, so wandering monsters
    // would spoil them.
    Run("clear_monsters village");
    // A row of open ground longer than the view and its slack.
    constexpr int kRow = 22;
    const Practice::WorldMap& village = *m_server.GetRules<Practice::World>().FindMap("village");
    const auto open = [&](Cell start) {
        for (int x = 0; x <= kRow; ++x) {
            if (village.IsBlocked(start + Cell{x, 0}))
                return false;
        }
        return true;
    };
    Cell start{2, 2};
    while (!open(start)) {
        // Tries the next column while the row still fits inside the map, then goes on at column 2
        // of the next row.
        start = start.x + kRow + 2 < village.GetBounds().width ? start + Cell{1, 0} : Cell{2, start.y + 1};
        ASSERT_LT(start.y, village.GetBounds().height) << "the village has no open row";
    }
    Run("place Ann village " + std::to_string(start.x) + " " + std::to_string(start.y));
    Run("place Bea village " + std::to_string(start.x + 1) + " " + std::to_string(start.y));
    Settle();
    ASSERT_TRUE(ann.inView.contains(bea.Guid()));

    // The distance is measured from Ann's cell, and seen tells whether the two should be in each
    // other's view after the stride.
    struct Stride {
        int distance;
        bool run;
        bool seen;
    };
    std::vector<Stride> walk;
    // Starting in view, Bea stays seen as far as 18 and is lost at 19.
    for (int distance = 2; distance <= 19; ++distance)
        walk.push_back({distance, false, distance <= 18});
    // Coming back from 19, she is still unseen at 18 and 17 and appears at 16. A run to 18 keeps
    // her in view and one to 20 loses her. The last runs jump over the border cell: from 17 unseen
    // to 15 seen, then to 17, still seen.
    walk.insert(walk.end(), {{18, false, false},
                             {17, false, false},
                             {16, false, true},
                             {18, true, true},
                             {20, true, false},
                             {18, true, false},
                             {17, false, false},
                             {15, true, true},
                             {17, true, true}});
    const int appeared = ann.bot.CountReceived("PlayerAppearNtf");
    const int went = ann.bot.CountReceived("ObjDisappearNtf");
    int comings = 0;
    int goings = 0;
    bool seen = true;
    for (const Stride& stride : walk) {
        SCOPED_TRACE(testing::Message() << "to " << stride.distance << (stride.run ? " running" : " walking"));
        ASSERT_TRUE(Move(bea, start + Cell{stride.distance, 0}, stride.run));
        // A gate on the chosen row would take her to another map, where the distances mean
        // nothing.
        ASSERT_EQ(bea.map, "village");
        // Each one's answer leaves after what Bea's step told it.
        const int answers = ann.bot.CountReceived("ClientKeepAliveRet") + bea.bot.CountReceived("ClientKeepAliveRet");
        ann.bot.Send(MakeMessage<Proto::ClientKeepAlive>());
        bea.bot.Send(MakeMessage<Proto::ClientKeepAlive>());
        // A notice that should not come cannot be waited for. Once both answers are in, a missing
        // appearance is truly missing and not just late.
        ASSERT_TRUE(SettleUntil([&] {
            return ann.bot.CountReceived("ClientKeepAliveRet") + bea.bot.CountReceived("ClientKeepAliveRet") ==
                   answers + 2;
        }));
        EXPECT_EQ(ann.inView.contains(bea.Guid()), stride.seen);
        EXPECT_EQ(bea.inView.contains(ann.Guid()), stride.seen);
        // Counts the changes of state: the walk has two comings, at 16 and at 15, and two goings,
        // at 19 and at 20.
        comings += !seen && stride.seen;
        goings += seen && !stride.seen;
        seen = stride.seen;
    }
    // Comparing the number of messages also catches a player announced again while already in
    // view, which the map of what is in view would hide.
    EXPECT_EQ(ann.bot.CountReceived("PlayerAppearNtf") - appeared, comings);
    EXPECT_EQ(ann.bot.CountReceived("ObjDisappearNtf") - went, goings);
}

TEST_F(PracticeWorld, ACrowdPacingAcrossTheVillageSeesEachOtherAsTheirDistancesSay)
{
    Run("clear_monsters village");
    const Practice::WorldMap& village = *m_server.GetRules<Practice::World>().FindMap("village");
    const Practice::Area bounds = village.GetBounds();
    const std::string names[] = {"Ann", "Bea", "Cid", "Dan", "Eve", "Fay"};
    std::vector<Visitor*> crowd;
    for (const std::string& name : names)
        crowd.push_back(&Enter(name));
    // Spread along the middle, so that some pairs stand beyond the view, some in its slack and some well within.
    std::mt19937 random(7);
    std::vector<Cell> cells;
    for (size_t i = 0; i < crowd.size(); ++i) {
        // The six start at offsets -15, -9, -3, 3, 9 and 15 from the middle, so before any shift
        // the pairs are 6, 12, 18, 24 or 30 cells apart.
        Cell cell{bounds.width / 2 - 15 + static_cast<int>(i) * 6, bounds.height / 2};
        // A blocked or taken cell is passed over eastward, so no two of them start on the same
        // one.
        while (village.IsBlocked(cell) || std::ranges::find(cells, cell) != cells.end())
            cell = cell + Cell{1, 0};
        cells.push_back(cell);
        Run("place " + names[i] + " village " + std::to_string(cell.x) + " " + std::to_string(cell.y));
    }
    Settle();
    std::map<std::pair<size_t, size_t>, bool> seen;
    // What is seen stays so two steps further.
    const auto look = [&](size_t a, size_t b) {
        // The smaller index comes first, so a pair has one entry whichever of the two moved.
        bool& together = seen[{std::min(a, b), std::max(a, b)}];
        // On the right, together still holds the state before this move. At distance 17 a pair
        // that saw each other passes with 17 <= 18, and one that did not fails with 17 <= 16.
        together = Practice::Distance(cells[a], cells[b]) <= Practice::World::kViewRange + (together ? 2 : 0);
    };
    // Placement gives no slack: the plain range decides who sees whom at the start.
    for (size_t a = 0; a < crowd.size(); ++a) {
        for (size_t b = a + 1; b < crowd.size(); ++b)
            seen[{a, b}] = Practice::Distance(cells[a], cells[b]) <= Practice::World::kViewRange;
    }
    for (int turn = 0; turn < 60; ++turn) {
        const size_t mover = random() % crowd.size();
        const bool run = random() % 2 == 0;
        const Cell step = Practice::kSteps[random() % Practice::kDirectionCount];
        const Cell to = cells[mover] + (run ? step + step : step);
        // A refused step, into a wall for instance, leaves the role where it was, so the expected
        // cells and views must stay too.
        if (!Move(*crowd[mover], to, run))
            continue;
        cells[mover] = to;
        // One role moved, so only the pairs that include it can have changed.
        for (size_t other = 0; other < crowd.size(); ++other) {
            if (other != mover)
                look(mover, other);
        }
        Settle();
        // Checks the whole table and not just the mover's pairs, so a move that disturbs the view
        // between two others is caught as well.
        for (const auto& [pair, together] : seen) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << ", " << pair.first << " and " << pair.second);
            EXPECT_EQ(crowd[pair.first]->inView.contains(crowd[pair.second]->Guid()), together);
            EXPECT_EQ(crowd[pair.second]->inView.contains(crowd[pair.first]->Guid()), together);
        }
    }
}

TEST_F(PracticeWorld, ATurnIsToldToThoseWhoSeeTheRoleButNotToTheRoleThatTurned)
{
    Visitor& ann = Enter("Ann");
    Visitor& bea = Enter("Bea");
    ASSERT_TRUE(bea.inView.contains(ann.Guid()));
    const int annTurns = ann.bot.CountReceived("TurnNtf");
    const int beaTurns = bea.bot.CountReceived("TurnNtf");
    const int annAnswers = ann.bot.CountReceived("ClientKeepAliveRet");
    auto turn = MakeMessage<Proto::TurnReq>();
    turn.direction = 3;
    ann.bot.Send(turn);
    ann.bot.Send(MakeMessage<Proto::ClientKeepAlive>());  // answered after the turn's notices have left
    ASSERT_TRUE(SettleUntil([&] {
        // Both conditions are needed, since the two bots have links of their own: Bea's notice
        // says nothing about whether Ann's messages have arrived.
        return bea.bot.CountReceived("TurnNtf") > beaTurns && ann.bot.CountReceived("ClientKeepAliveRet") > annAnswers;
    }));
    const auto* told = bea.bot.LastReceived<Proto::TurnNtf>();
    EXPECT_EQ(told->objectId, ann.Guid());
    EXPECT_EQ(told->direction, 3);
    EXPECT_EQ(ann.bot.CountReceived("TurnNtf"), annTurns) << "Ann knows where she faces";
}

TEST_F(PracticeWorld, AnUnarmedBeginnerOfEachClassOutlivesFiveSlimesAndGainsALevel)
{
    for (const uint8_t job : {kJobWarrior, kJobMage, kJobTaoist}) {
        const std::string name = "Job" + std::to_string(job);
        SCOPED_TRACE(name);
        Visitor& visitor = Enter(name, job);
        for (int kills = 0; kills < 5; ++kills) {
            // On the cell beside the one where a new role enters, so the beginner can strike
            // without a step.
            const uint64_t slime = RunForGuid("spawn slime village 11 10");
            // The limit of 30 turns a beginner who cannot kill the slime into a failure instead of
            // an endless loop.
            for (int blows = 0; blows < 30 && !visitor.inView.at(slime).dead; ++blows) {
                ASSERT_TRUE(Cast(visitor, kPlainAttack, slime));
                // Lets the plain attack rest, as the next blow is asserted to be accepted.
                Wait(800);
            }
            ASSERT_TRUE(visitor.inView.at(slime).dead);
        }
        // A slime is worth 10 experience, so five give 50. That is exactly the price of level 2,
        // and nothing is left over.
        EXPECT_EQ(visitor.Attribute(Level), 2);
        EXPECT_EQ(visitor.bot.CountReceived("LevelUpNtf"), 1);
        EXPECT_EQ(visitor.wealth[RoleExtAttr::Exp], 0);
        Send(visitor, MakeMessage<Proto::ExitGSReq>());
    }
}

TEST_F(PracticeWorld, ASkillNeedsKnowledgeRangeManaAndRest)
{
    Visitor& ann = Enter("Ann", kJobMage);
    const uint64_t near = RunForGuid("spawn boar village 12 10");
    const uint64_t beside = RunForGuid("spawn boar village 12 11");
    // She does not know this skill yet. The next two casts fail for want of a target and for
    // distance, the last boar being some twenty cells away.
    EXPECT_FALSE(Cast(ann, kFrostBurst, near));
    EXPECT_FALSE(Cast(ann, kFireball));
    EXPECT_FALSE(Cast(ann, kFireball, RunForGuid("spawn boar village 30 30")));
    // Refused casts cost no mana. The accepted fireball below takes 4, from 32 to 28.
    EXPECT_EQ(ann.Attribute(Mp), 32);

    EXPECT_TRUE(Cast(ann, kFireball, near));
    EXPECT_EQ(ann.Attribute(Mp), 28);
    // The fireball hits its target alone. Asking contains first matters: the index would make a
    // missing entry and read its hit points as 0, which looks like a wound.
    EXPECT_FALSE(ann.attributes.contains(beside) && ann.attributes[beside][Hp] < 40);
    // The skill is still resting from the cast just before.
    EXPECT_FALSE(Cast(ann, kFireball, near));

    Run("set Ann level 3");
    EXPECT_TRUE(Cast(ann, kFrostBurst, near));
    // The burst was aimed at the other boar, and this one, a cell away from it, must have lost
    // some of its 40 as well.
    EXPECT_LT(std::stoi(Run("get " + std::to_string(beside) + " hp")), 40);
    // The rest has to be over before the last cast, so that mana alone can refuse it. The mana is
    // set after the wait, so none regained meanwhile counts: 3 is one short of the fireball's 4.
    Wait(1200);
    Run("set Ann mp 3");
    EXPECT_FALSE(Cast(ann, kFireball, near));
}

TEST_F(PracticeWorld, CastingASkillRaisesItsProficiencyToTheTablesMost)
{
    constexpr uint16_t kMagicShield = 203;
    constexpr int kMost = 100;  // its Proficiency
    Visitor& ann = Enter("Ann", kJobMage);
    Run("set Ann level 5");
    // Gives -1 when no notice came or when the latest was about another skill, so neither can pass
    // for a real value.
    const auto proficiency = [&] {
        const auto* told = ann.bot.LastReceived<Proto::SkillProficiencyNtf>();
        return told && told->skillId == kMagicShield ? told->proficiency : -1;
    };
    const auto cast = [&](int times) {
        for (int time = 0; time < times; ++time) {
            Engine::Clock::Advance(30'000);  // its cool-down
            // Refilled each time, so that a long series is not stopped by mana.
            Run("set Ann mp 50");
            EXPECT_TRUE(Cast(ann, kMagicShield));
        }
    };
    cast(3);
    EXPECT_EQ(proficiency(), 3);
    // Taken before the plain blow and used again further down as the base for counting the long
    // series.
    const int told = ann.bot.CountReceived("SkillProficiencyNtf");
    ASSERT_TRUE(Cast(ann, kPlainAttack));
    EXPECT_EQ(ann.bot.CountReceived("SkillProficiencyNtf"), told) << "the plain blow has none to reach";

    // Three casts are done already, so 97 of these hundred still raise the number and the last
    // three tell nothing.
    cast(kMost);
    EXPECT_EQ(proficiency(), kMost);
    EXPECT_EQ(ann.bot.CountReceived("SkillProficiencyNtf"), told + kMost - 3) << "nothing more is told at the most";

    // A client that comes back learns it with the skill.
    Practice::Player& player = Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view("Ann")));
    m_server.GetRules<Practice::AttributeRules>().SendSkills(player);
    Settle();
    const auto* skills = ann.bot.LastReceived<Proto::SkillAddAck>();
    ASSERT_NE(skills, nullptr);
    const auto shield =
        std::ranges::find(skills->skills.View(skills->skillCount), kMagicShield, &Proto::SKILL_INFO::skillId);
    ASSERT_NE(shield, skills->skills.View(skills->skillCount).end());
    // The skill list carries the proficiency in param2, so a client need not wait for the next
    // cast to learn it.
    EXPECT_EQ(shield->param2, kMost);
}

TEST_F(PracticeWorld, BuffsRaiseNumbersAndPoisonKillsForItsCaster)
{
    Visitor& ann = Enter("Ann", kJobTaoist);
    Run("set Ann level 5");
    const int attack = ann.Attribute(MaxPhyAtk);
    Run("buff Ann might 2000");
    EXPECT_EQ(ann.Attribute(MaxPhyAtk), attack + 5);
    // Exactly as long as the buff was given for; its 5 points must be gone by then, and its end
    // told once.
    Wait(2000);
    EXPECT_EQ(ann.Attribute(MaxPhyAtk), attack);
    EXPECT_EQ(ann.bot.CountReceived("BuffDestroyAck"), 1);

    const uint64_t slime = RunForGuid("spawn slime village 12 10");
    ASSERT_TRUE(Cast(ann, kVenom, slime));
    // No further blow is struck, so the slime dies of the poison alone, and its 10 experience must
    // still go to Ann.
    Wait(7000);
    EXPECT_TRUE(ann.inView.at(slime).dead);
    EXPECT_EQ(ann.wealth[RoleExtAttr::Exp], 10);
}

TEST_F(PracticeWorld, APackWandersAndItsDeadReturn)
{
    Visitor& ann = Enter("Ann");
    Run("place Ann village 30 30");
    const std::vector<uint64_t> pack = LivingMonsters(ann);
    ASSERT_EQ(pack.size(), 6u);
    Run("hurt " + std::to_string(pack[0]) + " 99");
    // Long enough for the body to leave the view. Ten seconds later the pack must be six again.
    Wait(5000);
    EXPECT_FALSE(ann.inView.contains(pack[0]));
    Wait(10000);
    EXPECT_EQ(LivingMonsters(ann).size(), 6u);
    EXPECT_GT(ann.bot.CountReceived("MoveNtf"), 6);
    // The pack, unlike the forest's wolves, leaves a player who stands among it unhurt.
    EXPECT_EQ(ann.Attribute(Hp), ann.Attribute(MaxHp));
}

TEST_F(PracticeWorld, WolvesKillOnSightAndTheDeadRiseAtHome)
{
    Visitor& ann = Enter("Ann");
    Run("place Ann forest 25 35");
    Wait(60000);
    ASSERT_TRUE(ann.inView.at(ann.Guid()).dead);
    EXPECT_EQ(ann.bot.LastReceived<Proto::ObjDieNtf>()->killerName, "Grey Wolf");
    const auto lastLine = [&ann] {
        const auto* line = ann.bot.LastReceived<Proto::CSSysMsgNtf>();
        return line ? line->text.Str() : std::string();
    };
    EXPECT_EQ(lastLine(), "You were slain by Grey Wolf.") << "the chat keeps who killed";
    EXPECT_EQ(ann.Attribute(Hp), 0);
    EXPECT_FALSE(Move(ann, {25, 36}));
    EXPECT_FALSE(Cast(ann, kPlainAttack));

    // Rising moves her from the forest to the village and gives back her full 60 hit points.
    Send(ann, MakeMessage<Proto::PlayerReliveReq>());
    EXPECT_EQ(ann.map, "village");
    EXPECT_FALSE(ann.inView.at(ann.Guid()).dead);
    EXPECT_EQ(ann.Attribute(Hp), 60);

    Run("hurt Ann 30");
    // A minute of game time heals the 30 points lost. The next command then takes exactly her
    // whole life, which is enough to kill.
    Wait(60000);
    EXPECT_EQ(ann.Attribute(Hp), 60);
    Run("hurt Ann 60");
    EXPECT_EQ(lastLine(), "You have fallen.") << "hurt by nobody";
    Send(ann, MakeMessage<Proto::PlayerReliveReq>());
    EXPECT_FALSE(ann.inView.at(ann.Guid()).dead);
    EXPECT_EQ(ann.Attribute(Hp), 60);
}

TEST_F(PracticeWorld, AMonsterThatAPlayerWalksOntoStepsAsideToFight)
{
    Visitor& ann = Enter("Ann");
    Run("place Ann forest 25 35");
    // Leaves one known wolf, so the wound checked at the end can come from no other.
    Run("clear_monsters forest");
    const uint64_t wolf = RunForGuid("spawn wolf forest 25 36");
    // A monster does not bar a player's way: the step onto its cell is accepted, and it is the
    // wolf that must give way.
    ASSERT_TRUE(Move(ann, {25, 36}));
    Wait(6000);  // its first rest
    // Looks at each second in turn, since a single look could catch the wolf beside her by chance.
    for (int second = 0; second < 10; ++second) {
        Wait(1000);
        ASSERT_TRUE(ann.inView.contains(wolf));
        EXPECT_EQ(Distance(ann.inView.at(wolf).cell, ann.Cell()), 1) << "at second " << second;
    }
    EXPECT_LT(ann.Attribute(Hp), 60) << "it fought from beside her";
}

TEST_F(PracticeWorld, NoMonsterHarmsAPlayerInASafeZoneNotEvenOneThatFollowedHim)
{
    Visitor& ann = Enter("Ann");
    Run("place Ann forest 18 38");  // in sight of the wolves, a few steps from the ranger's camp
    Wait(3000);
    // She must be wounded before she flees; otherwise nothing shows that the wolves were after
    // her.
    ASSERT_LT(ann.Attribute(Hp), ann.Attribute(MaxHp));
    ASSERT_TRUE(Move(ann, {17, 38}) && Move(ann, {16, 38}) && Move(ann, {15, 38}));
    // Taken once she is inside the camp. She may heal there but must not drop below this, in the
    // same minute that kills a player among the wolves.
    const int hp = ann.Attribute(Hp);
    Wait(60000);
    EXPECT_FALSE(ann.inView.at(ann.Guid()).dead);
    EXPECT_GE(ann.Attribute(Hp), hp);
}

TEST_F(PracticeWorld, MonstersKeepToTheirOwnCellsAndOutOfTheSafeZone)
{
    Visitor& ann = Enter("Ann");
    const Practice::WorldMap& village = *m_server.GetRules<Practice::World>().FindMap("village");
    Run("clear_monsters village");
    // A crowd of slimes just outside the village square, the east edge of which is column 21.
    std::vector<Cell> crowd;
    for (int y = 4; y < 22 && crowd.size() < 6; ++y) {
        for (const int x : {22, 23}) {
            // The cell to the west must be open too, because Ann later steps from column 21 onto a
            // slime in column 22.
            if (!village.IsBlocked({x, y}) && !village.IsBlocked({21, y}))
                crowd.push_back({x, y});
        }
    }
    ASSERT_EQ(crowd.size(), 6u);
    ASSERT_FALSE(village.IsSafe(crowd[0]));
    ASSERT_TRUE(village.IsSafe(crowd[0] + Cell{-1, 0}));
    const auto spawn = [&](Cell cell) {
        return RunForGuid("spawn slime village " + std::to_string(cell.x) + " " + std::to_string(cell.y));
    };
    std::vector<uint64_t> slimes;
    for (const Cell cell : crowd)
        slimes.push_back(spawn(cell));

    // A body keeps its cell while it lies there.
    Run("hurt " + std::to_string(slimes[0]) + " 99");
    Settle();
    // The new slime is asked for on the cell where the body lies and must be put on another.
    EXPECT_NE(ann.inView.at(spawn(crowd[0])).cell, crowd[0]);

    // Nobody is left standing on a monster: it steps aside.
    const Cell trodden = crowd.back().x == 22 ? crowd.back() : crowd[crowd.size() - 2];
    // The slimes were spawned in the order of the crowd's cells, so an index into one list serves
    // for the other.
    const uint64_t slime = slimes[static_cast<size_t>(std::ranges::find(crowd, trodden) - crowd.begin())];
    Run("place Ann village 21 " + std::to_string(trodden.y));
    ASSERT_TRUE(Move(ann, ann.inView.at(slime).cell));
    Wait(5000);
    EXPECT_NE(ann.inView.at(slime).cell, ann.Cell());
    // Back into the square before the long watch, so she stands at its edge with the slimes just
    // outside.
    ASSERT_TRUE(Move(ann, trodden + Cell{-1, 0}));

    for (int second = 0; second < 90; ++second) {
        Wait(1000);
        // Ann's own cell starts at 1, so a monster that shares it counts 2 and fails just as two
        // monsters on one cell do. Bodies are counted too.
        std::map<Cell, int> taken{{ann.Cell(), 1}};
        for (const auto& [guid, seen] : ann.inView) {
            if (guid >> 60 != 2)
                continue;
            EXPECT_FALSE(village.IsSafe(seen.cell)) << "at second " << second;
            EXPECT_EQ(++taken[seen.cell], 1) << seen.cell.x << "," << seen.cell.y << " at second " << second;
        }
    }
}

TEST_F(PracticeWorld, OthersSeeAPlayerGoWhenItsLinkDiesAndWhileItWaitsInTheArenaLobby)
{
    Visitor& ann = Enter("Ann");
    // The GUID is copied because Bea's Visitor is destroyed two lines below, and a reference to it
    // would dangle.
    const uint64_t bea = Enter("Bea").Guid();
    ASSERT_TRUE(ann.inView.contains(bea));
    // Removes the Visitor and its bot with no ExitGSReq sent, so the server has to learn of the
    // loss from the link itself.
    std::erase_if(m_visitors, [&](const Visitor& visitor) { return visitor.Guid() == bea; });
    EXPECT_TRUE(SettleUntil([&] { return !ann.inView.contains(bea); }));

    // Its client comes back, to the place where it left.
    Visitor& back = Enter("Bea");
    EXPECT_TRUE(ann.inView.contains(bea));
    EXPECT_TRUE(back.inView.contains(ann.Guid()));
    // Its client is the arena's: the lobby asks for the rooms. It is no longer in the streets.
    Send(back, MakeMessage<Proto::GetMobaRoomListReq>());
    EXPECT_FALSE(ann.inView.contains(bea));
    EXPECT_TRUE(back.inView.contains(bea));
    // A step makes the server work out Ann's view again, and Bea, though still connected, must not
    // come back through it.
    ASSERT_TRUE(Move(ann, ann.Cell() + Cell{0, 1}));
    EXPECT_FALSE(ann.inView.contains(bea));
}

TEST_F(PracticeWorld, TheHeroFollowsFightsAndRests)
{
    Visitor& ann = Enter("Ann");
    auto form = MakeMessage<Proto::SubmitForm>();
    // The form's name travels in GBK while the source text is UTF-8; unconverted, its bytes would
    // differ.
    form->formName = StringHelper::convertUTF8ToGBK("召唤英雄");
    Send(ann, form);
    ASSERT_EQ(ann.bot.CountReceived("HeroCreateNtf"), 1);
    const uint64_t hero = ann.bot.LastReceived<Proto::HeroCreateNtf>()->heroId;

    Run("place Ann village 10 18");
    Wait(3000);
    EXPECT_LE(Distance(ann.inView.at(hero).cell, ann.Cell()), 2);

    const uint64_t slime = RunForGuid("spawn slime village 11 18");
    ASSERT_TRUE(Cast(ann, kPlainAttack, slime));
    // Ann struck once and does nothing more. The hero's fight goes on for her, and the experience
    // must reach her.
    Wait(8000);
    EXPECT_EQ(ann.wealth[RoleExtAttr::Exp], 10);

    auto rest = MakeMessage<Proto::DummyStateSwitchReq>();
    // State 3 makes the hero stay where it is, even when its owner is placed elsewhere on the same
    // map.
    rest.heroState = 3;
    Send(ann, rest);
    const Cell resting = ann.inView.at(hero).cell;
    Run("place Ann village 10 10");
    Wait(3000);
    EXPECT_EQ(ann.inView.at(hero).cell, resting);

    // A change of map brings along even a resting hero.
    Run("place Ann forest 6 40");
    EXPECT_LE(Distance(ann.inView.at(hero).cell, ann.Cell()), 2);
    Run("hurt " + std::to_string(hero) + " 999");
    Wait(3000);
    EXPECT_EQ(ann.bot.CountReceived("HeroDestroyNtf"), 1);
}

TEST_F(PracticeWorld, SurvivesRandomRequestsAndBadCommands)
{
    Visitor& ann = Enter("Ann");
    // Real GUIDs are fed to the random bodies, so that requests can reach existing objects and get
    // past a mere lookup.
    std::vector<uint64_t> guids{ann.Guid(), RunForGuid("hero Ann"), RunForGuid("spawn boar village 11 10")};
    for (const auto& [guid, item] : ann.items)
        guids.push_back(guid);
    // Each line breaks a different rule, such as a cell off the map, an unknown monster, a missing
    // word or a number out of range. The error must come back to the caller as an exception.
    for (const char* line : {"place Ann village 999 0", "place Ann nowhere 1 1", "spawn dragon village 9 9", "give Ann",
                             "hurt Bea 1", "set Ann 500 1", "set Ann level 99", "give Ann 1 99999", "gold Ann -9999"})
        EXPECT_THROW(Run(line), std::runtime_error) << line;

    Proto::RecordMemory area;
    for (uint32_t seed = 0; seed < 4; ++seed) {
        for (const Proto::MessageCodec& codec : Proto::kGameCodec.messages) {
            // Leaving or entering would change the session itself, and the requests after it would
            // no longer be played by Ann.
            if (Proto::IsMessage<Proto::ExitGSReq>(codec.header) || Proto::IsMessage<Proto::EnterGSReqEx>(codec.header))
                continue;
            if (const auto* request = Proto::DecodeMessage(RandomBody(codec.header, seed, {.knownGuids = guids}), area))
                ann.bot.Send(*request);
        }
        for (int turn = 0; turn < 30; ++turn)
            Settle();
    }
    // Shows that the server still answers and that Ann can still act, as a dead role's moves are
    // refused. A move to the cell she stands on is accepted.
    EXPECT_TRUE(Move(ann, ann.Cell()));
}

TEST(PracticeMap, AStepLeadsRoundAWallAndNotIntoAPen)
{
    MapData ground;
    ground.width = ground.height = 5;
    // The cells are listed row by row from the top, so the character at y * 5 + x is the cell x,y.
    for (const char cell : std::string_view("..#.."
                                            "..#.."
                                            "....."
                                            "...##"
                                            "...#."))
        ground.blocked.push_back(cell == '#');
    const Practice::WorldMap map("yard", ground);
    // The wall fills column 2 in the upper two rows, so the way to 4,0 starts with a diagonal step
    // down to 2,2.
    EXPECT_EQ(map.FindStep({1, 1}, {4, 0}, {}), (Cell{2, 2}));
    // The third argument lists cells to be avoided. With 2,2 taken there would still be a way
    // through 2,3 up to 3,2, so both must be closed before no step is left.
    EXPECT_EQ(map.FindStep({1, 1}, {4, 0}, {{2, 2}, {2, 3}}), std::nullopt);
    // The cell 4,4 is shut in by blocked neighbours. The answer is no step at all, not a step that
    // merely comes nearer.
    EXPECT_EQ(map.FindStep({0, 0}, {4, 4}, {}), std::nullopt);
}

TEST(PracticeMap, WhatLooksAroundACellFindsAllThatStandsAtTheDistancesAskedEvenOffTheGround)
{
    MapData ground;
    ground.width = 50;
    ground.height = 37;
    ground.blocked.assign(ground.CellCount(), 0);
    Practice::WorldMap map("field", ground);
    // One on every cell, and a few beyond each edge.
    std::deque<Practice::Entity> standing;
    // Gives 56 by 43 entities, three deep beyond each edge. They live in a deque because the
    // visits are counted by address, and growing a deque at its end leaves the earlier elements in
    // place.
    for (int y = -3; y < ground.height + 3; ++y) {
        for (int x = -3; x < ground.width + 3; ++x) {
            Practice::Entity& entity = standing.emplace_back();
            entity.cell = {x, y};
            map.Enter(entity);
        }
    }
    const struct {
        Cell centre;
        int nearest;
        int farthest;
        // When set, the visit must reach fewer entities than the map holds, which proves that it
        // skips the near squares instead of walking through everything.
        bool passesOverSome;  // the squares wholly nearer
    } cases[] = {
        {{25, 18}, 15, 20, true}, {{25, 18}, 17, 18, true}, {{24, 17}, 14, 20, true}, {{3, 3}, 15, 20, true},
        {{49, 36}, 16, 19, true}, {{-2, 40}, 0, 4, false},  {{25, 18}, 0, 0, false},  {{25, 18}, 1, 60, false},
        {{31, 9}, 12, 12, true},  {{40, 30}, 16, 70, true},
    };
    // The check is one-sided: a visit may hand over entities outside the distances asked, but it
    // must miss none inside them and give none twice.
    const auto check = [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "around " << c.centre.x << "," << c.centre.y << " from " << c.nearest
                                            << " to " << c.farthest);
            std::map<const Practice::Entity*, int> visits;
            map.VisitAround(c.centre, c.nearest, c.farthest, [&](Practice::Entity& entity) { ++visits[&entity]; });
            int missed = 0;
            int inMap = 0;
            for (const Practice::Entity& entity : standing) {
                const int distance = Practice::Distance(entity.cell, c.centre);
                missed += distance >= c.nearest && distance <= c.farthest && !visits.contains(&entity);
                // Counts those still on the map, since the ones that left are put at -100.
                inMap += entity.cell.x > -100;
            }
            EXPECT_EQ(missed, 0);
            EXPECT_TRUE(std::ranges::all_of(visits, [](const auto& each) { return each.second == 1; }));
            EXPECT_LE(static_cast<int>(visits.size()), inMap);
            if (c.passesOverSome) {
                EXPECT_LT(static_cast<int>(visits.size()), inMap);
            }
        }
    };
    check();

    // Moved, each is found where it is now, and no more where it was.
    for (size_t i = 0; i < standing.size(); i += 7) {
        Practice::Entity& entity = standing[i];
        const Cell from = entity.cell;
        // Scatters them, some far off the ground, as the remainder of a negative number stays
        // negative: the first goes from -3,-3 to -37,-34. None falls as low as -100, so they still
        // count as on the map.
        entity.cell = {(from.x * 13 + 5) % 56 - 3, (from.y * 11 + 2) % 43 - 3};
        // The entity already holds its new cell, so the old one must be handed over for the map to
        // find where it was kept.
        map.Shift(entity, from);
    }
    for (size_t i = 0; i < standing.size(); i += 11)
        map.Leave(standing[i]);
    // Done after the leaving, because Leave is given no former cell and the entity must still hold
    // its own at that moment. At -100 it lies beyond the farthest distance asked in each case.
    for (size_t i = 0; i < standing.size(); i += 11)
        standing[i].cell = {-100, -100};  // gone: found nowhere near
    check();
}

TEST_F(PracticeWorld, WhatOnlyItsOwnerShowsOfAPlayerGoesToItsOwnerAloneAndTheRestToEveryViewer)
{
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    Run("place Ann village 30 30");
    Run("place Bob village 31 30");
    Settle();
    ASSERT_TRUE(bob.inView.contains(ann.Guid()));
    const int carried = ann.Attribute(Weight);

    Run("give Ann iron_sword 2");
    // Enough to raise her level, so that numbers which others may see change as well.
    Run("exp Ann 5000");
    EXPECT_GT(ann.Attribute(Weight), carried);
    EXPECT_GT(ann.Attribute(MaxWeight), 0);
    // Looks for the entry itself and not its value, since even a zero sent to Bob would be too
    // much.
    for (const RoleAttr ownersOnly :
         {Weight, MaxWeight, EquipWeight, MaxEquipWeight, FreePoints, FirstPackageSlotCount})
        EXPECT_FALSE(bob.attributes[ann.Guid()].contains(ownersOnly)) << static_cast<int>(ownersOnly);
    // Guards the loop above, which would also pass if Bob had been told nothing at all about Ann.
    EXPECT_GT(bob.attributes[ann.Guid()][Level], 1) << "what Bob's view of Ann shows still reaches it";
    EXPECT_EQ(bob.attributes[ann.Guid()][MaxHp], ann.Attribute(MaxHp));
}

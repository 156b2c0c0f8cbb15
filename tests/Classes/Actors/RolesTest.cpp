/*
 * Plays short scenes with monsters and players on a test stage and checks what the actors show for
 * them. A scene adds its roles, hands them reports such as steps, blows or buffs, and lets time
 * pass through RunFrame and RunFor. Only then does it read status, position, avatar or label
 * texts, because much of what a report sets off happens in later frames. The avatar test builds a
 * stage with pictures of its own, and the tests of the property record and of the talk bubble's
 * line breaking need no stage at all.
 */
#include "Classes/Actors/TalkBubble.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Counters.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Foundation/Support/AllocationCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr uint32_t kSlime = 1;
constexpr int kWolfFormBuff = 4;

// GoogleTest builds a new fixture object for every test, so no test meets the roles or the elapsed
// time of another.
class Roles : public testing::Test, public ActorStage {};

TEST(CRoleProperty, TakesOnlyTheLookFromAnAppearance)
{
    CRoleProperty property;
    EXPECT_EQ(property.moveSpeed, 440);
    property.prop[RoleAttr::Level] = 7;
    SRoleProp source{.roleId = 5, .name = "Ann", .clothesId = 8101};
    source[RoleAttr::Level] = 9;
    source[RoleAttr::Job] = kJobMage;

    // Name, clothes and job come over from the source. Level stays 7 although the source says 9,
    // and roleId stays 0 although the source says 5.
    property.UpdataAppearData(source);
    EXPECT_STREQ(property.prop.name, "Ann");
    EXPECT_EQ(property.prop.clothesId, 8101);
    EXPECT_EQ(property.prop[RoleAttr::Job], kJobMage);
    EXPECT_EQ(property.prop[RoleAttr::Level], 7);
    EXPECT_EQ(property.prop.roleId, 0u);
}

TEST_F(Roles, GlideEvenlyThroughReportedStepsAndThenStand)
{
    const auto monster = AddMonster(kMonsterId, kSlime, {10, 10});
    RunFrame();
    // Both steps are reported before another frame runs. The grid lists the monster on the last
    // reported cell at once, while its pixel position still has two steps to glide.
    monster->OnMoveAckNtf(11, 10, false);
    monster->OnMoveAckNtf(12, 10, false);
    EXPECT_EQ(Scene().GetRoleOnGrid(12, 10), monster);
    EXPECT_FALSE(Scene().GetRoleOnGrid(10, 10));

    // 64 pixels in 400 ms, across the seam between the steps too.
    for (int frame = 0; frame < 45; ++frame) {
        // The move of each single frame is measured, so a pause or a leap where one step joins the
        // next would show even if the end position were right. The 45 frames must end within the
        // 800 ms that two steps take, or the monster would no longer be walking.
        const float before = monster->GetCurPos().x;
        RunFrame();
        EXPECT_NEAR(monster->GetCurPos().x - before, 64.0f * kFrameTime / 400, 0.01f) << frame;
        EXPECT_EQ(monster->GetCurStatus(), kStatusWalk);
    }
    RunFor(300);
    EXPECT_EQ(monster->GetCurPos(), RoleTrackCL::CellCenter({12, 10}));
    EXPECT_EQ(monster->GetCurStatus(), kStatusIdle);
    // The steps went towards higher x, which is direction 2, and the monster goes on facing that
    // way once it stands.
    EXPECT_EQ(monster->GetAvatar()->GetCurDir(), 2);
}

TEST_F(Roles, ThatStandTurnTheirFramesOnTheSameTicksEachFromItsOwnFirst)
{
    const auto first = AddMonster(kMonsterId, kSlime, {10, 10});
    // Puts the second monster's arrival out of step with the first one's frames, so that equal
    // ticks later on can't come from equal starts.
    RunFor(130);  // part of a frame's time
    const auto second = AddMonster(kMonsterId + 1, kSlime, {14, 10});
    EXPECT_EQ(second->GetAvatar()->GetCurFrame(), 0);
    // So that a square of standing figures changes the picture a few times a second, not at each one's own moments.
    std::set<int> firstTurns;
    std::set<int> secondTurns;
    int firstFrame = first->GetAvatar()->GetCurFrame();
    int secondFrame = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrame();
        if (std::exchange(firstFrame, first->GetAvatar()->GetCurFrame()) != firstFrame)
            firstTurns.insert(frame);
        if (std::exchange(secondFrame, second->GetAvatar()->GetCurFrame()) != secondFrame)
            secondTurns.insert(frame);
    }
    // Two empty sets would be equal as well, so the comparison below counts only once several
    // turns were seen.
    EXPECT_GT(secondTurns.size(), 2u);
    EXPECT_EQ(firstTurns, secondTurns);
}

TEST_F(Roles, JumpWhenTooFarOrTooFarBehind)
{
    const auto monster = AddMonster(kMonsterId, kSlime, {10, 10});
    // Thirty cells in one report are too far to walk, so the monster is on the new cell without a
    // frame having run.
    monster->OnMoveAckNtf(40, 10, false);
    EXPECT_EQ(monster->GetCurPosition(), (TerrainPoint{40, 10}));

    // Thirty single steps arrive with no time to walk them. The monster may trail by ten cells at
    // most, hence the 60. Ten steps of 400 ms are the 4000 ms that it then gets to reach 70.
    for (int x = 41; x <= 70; ++x)
        monster->OnMoveAckNtf(x, 10, false);
    EXPECT_GE(monster->GetCurPosition().x, 60);
    RunFor(4000);
    EXPECT_EQ(monster->GetCurPosition(), (TerrainPoint{70, 10}));
}

TEST_F(Roles, StrikeAfterTheirStepAndLetGoOfTheTarget)
{
    const auto player = AddPlayer(PlayerRecord(kOtherId, "Ann", {10, 10}));
    const auto monster = AddMonster(kMonsterId, kSlime, {11, 11});
    player->OnMoveAckNtf(11, 10, false, false);
    player->SetAttacObj(monster);
    // The blow is asked for in the middle of the step. The player goes on walking, and the attack
    // begins only after the step's 400 ms, which the 500 ms below cover.
    player->OnPhyAttac();
    EXPECT_EQ(player->GetCurStatus(), kStatusWalk);

    RunFor(500);
    EXPECT_EQ(player->GetCurStatus(), kStatusAttack);
    EXPECT_EQ(player->GetAvatar()->GetCurAction(), kActionAttack);
    // The direction is taken from the cell where the step ended: from (11, 10) the monster on (11,
    // 11) is straight down, while from the starting cell it would be diagonal.
    EXPECT_EQ(player->GetAvatar()->GetCurDir(), kDirectionDown);
    // The target is released as soon as the strike has begun, not when its animation is over.
    EXPECT_FALSE(player->GetAttacObj());
    RunFor(1000);
    EXPECT_EQ(player->GetCurStatus(), kStatusIdle);
}

TEST_F(Roles, LoseHitPointsWhenTheBlowLandsAndFadeAfterDeath)
{
    const auto monster = AddMonster(kMonsterId, kSlime, {21, 20});
    const SRoleProp& prop = monster->GetRoleProperty();
    // The first number is the hit points that remain, not the damage: after both entries the
    // monster has 40, whereas losing 70 and then 40 would take it below zero.
    monster->AddHPDelayData({70, SystemUtil::getTime(), 600});
    monster->AddHPDelayData({40, SystemUtil::getTime(), 600});
    RunFor(200);
    EXPECT_EQ(prop[RoleAttr::Hp], 100);
    // The blow lands after 200 ms, and the loss shows at once instead of waiting for the 600 ms to
    // run out. No blow comes for the second entry, so its time has to bring it in: 200 + 500 ms is
    // past 600.
    monster->BeAttack(&Self(), 30, 0, 0, 1);
    EXPECT_EQ(prop[RoleAttr::Hp], 70);
    RunFor(500);
    EXPECT_EQ(prop[RoleAttr::Hp], 40);

    monster->OnRoleDie();
    // Death is final for the status: a later request to attack is ignored.
    monster->SetCurStatus(kStatusAttack);
    EXPECT_EQ(monster->GetCurStatus(), kStatusDead);
    RunFor(3000);
    EXPECT_TRUE(monster->IsCorpse());
    // The removal is gradual. The monster is still in the scene after 300 ms and gone from it
    // after 700.
    monster->OnDeleteRole();
    RunFor(300);
    EXPECT_TRUE(Scene().GetMonster(kMonsterId));
    RunFor(400);
    EXPECT_FALSE(Scene().GetMonster(kMonsterId));
    EXPECT_FALSE(monster->IsShown());
}

TEST_F(Roles, AppearAsCorpsesAndRise)
{
    SRoleProp record = PlayerRecord(kOtherId, "Ann", {22, 20});
    record.dead = 1;
    const auto player = AddPlayer(record);
    EXPECT_TRUE(player->IsCorpse());
    EXPECT_EQ(player->GetAvatar()->GetCurAction(), kActionDie);
    // The last frame means that the player already lies there; someone who comes into view dead
    // doesn't play the fall.
    EXPECT_EQ(player->GetAvatar()->GetCurFrame(), player->GetAvatar()->GetAvatarPartPtr(0)->GetFrameCount(4) - 1);

    player->SetRoleAlive(true);
    EXPECT_FALSE(player->IsCorpse());
    EXPECT_EQ(player->GetAvatar()->GetCurAction(), kActionStand);
}

TEST_F(Roles, AreTransformedByABuffUntilItEnds)
{
    SRoleProp record = PlayerRecord(kOtherId, "Ann", {22, 20});
    record.weaponId = 9101;
    record.mountId = 13001;
    const auto player = AddPlayer(record);
    const AvatarCL& avatar = *player->GetAvatar();
    EXPECT_EQ(avatar.GetCurAction(), kActionRideStand);

    player->AddBuffState({.buffId = kWolfFormBuff, .stackCount = 1});
    // The same buff again replaces the entry's stack count, so the list keeps one entry, now with
    // 2, instead of gaining a second.
    player->AddBuffState({.buffId = kWolfFormBuff, .stackCount = 2});
    RunFrame();
    ASSERT_EQ(player->GetBuffList().size(), 1u);
    EXPECT_EQ(player->GetBuffList()[0].stackCount, 2);
    EXPECT_NE(avatar.GetPartID(kSlotClothes), record.clothesId);
    // One sum covers both slots: a transformed player shows neither weapon nor mount.
    EXPECT_EQ(avatar.GetPartID(kSlotWeapon) + avatar.GetPartID(kSlotMount), 0u);
    EXPECT_TRUE(FindText("Grey Wolf"));

    // The parts from the record must come back, so the transformation may not overwrite the look
    // that it hides.
    player->EndBuffState(kWolfFormBuff);
    RunFrame();
    EXPECT_EQ(avatar.GetPartID(kSlotClothes), record.clothesId);
    EXPECT_EQ(avatar.GetPartID(kSlotWeapon), 9101u);
    EXPECT_EQ(avatar.GetPartID(kSlotMount), 13001u);
    EXPECT_TRUE(FindText("Ann"));
}

TEST_F(Roles, OnOneCellKeepEachHeadTogetherAndApartFromTheOthers)
{
    // Three players at their stalls on the local player's cell, and a fourth on the cell behind: more than the heads
    // can rise to clear in full.
    struct Keeper {
        uint64_t guid;
        TerrainPoint cell;
        const char* name;
        const char* family;
        const char* stall;
    };
    const Keeper keepers[] = {
        {kOtherId, kSelfCell, "Ann", "Oak", "Ann's Potions"},
        {kOtherId + 1, kSelfCell, "Bob", "Birch", "Fine Swords"},
        {kOtherId + 2, kSelfCell, "Cat", "Ash", "Cat's Cloth"},
        {kOtherId + 3, {kSelfCell.x, kSelfCell.y - 1}, "Dan", "Yew", "Dan's Bows"},
    };
    // The first line of each head is its name; the checks below rely on that when they look for
    // lines[0] and name a pair that overlaps.
    std::vector<std::vector<std::string>> heads = {{"Self", "Elm [Member]"}};
    Self().SetFamilyName("Elm");
    Self().SetFamilyTitle("Member");
    for (const Keeper& keeper : keepers) {
        const auto player = AddPlayer(PlayerRecord(keeper.guid, keeper.name, keeper.cell));
        player->SetFamilyName(keeper.family);
        player->SetFamilyTitle("Leader");
        player->SetInStallState(true);
        player->SetStallName(keeper.stall);
        // These have to equal the drawn texts letter for letter, for example "Oak [Leader]" and "[
        // Ann's Potions ]", because the lines are looked up by their text.
        heads.push_back(
            {keeper.name, std::string(keeper.family) + " [Leader]", std::string("[ ") + keeper.stall + " ]"});
    }

    struct Box {
        // Starts inside out, so the first line's edges replace all four values through min and
        // max. A head with no line showing stays inside out and overlaps nothing.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (int frame = 0; frame < 3; ++frame) {
        RunFor(100);
        // Each head's box round its lines that show; every name shows, and a line shows only with its own name.
        const std::vector<ScreenText> texts = VisibleTexts();
        std::vector<Box> boxes;
        for (const auto& lines : heads) {
            Box box;
            for (const std::string& line : lines) {
                const auto text = std::ranges::find(texts, line, &ScreenText::text);
                if (text == texts.end())
                    continue;
                // A text is given by its centre and size, so half the size goes to each side: a
                // line centred at 100 and 60 wide reaches from 70 to 130.
                box = {std::min(box.left, text->center.x - text->size.width / 2),
                       std::min(box.top, text->center.y - text->size.height / 2),
                       std::max(box.right, text->center.x + text->size.width / 2),
                       std::max(box.bottom, text->center.y + text->size.height / 2)};
            }
            EXPECT_NE(std::ranges::find(texts, lines[0], &ScreenText::text), texts.end()) << lines[0];
            boxes.push_back(box);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i], boxes[j])) << heads[i][0] << " and " << heads[j][0];
    }
}

TEST_F(Roles, LeaveNoNodesBehindAndCostNothingWhileNothingChanges)
{
    RunFor(100);
    const auto nodesBefore = Engine::GetCounters().nodesAlive;
    {
        const auto player = AddPlayer(PlayerRecord(kOtherId, "Ann", {22, 20}));
        RunFor(100);
        // Taken with the player standing and labelled, so that the speech, the damage number and
        // the miss that follow are measured against it.
        const auto nodesAtRest = Engine::GetCounters().nodesAlive;
        player->SetRoleTalkString("Well met");
        player->BeAttack(nullptr, 123, 4, 0, 0);
        player->OnAttacMiss(0);
        RunFor(100);
        EXPECT_TRUE(FindText("Well met"));
        RunFor(5000);
        EXPECT_EQ(Engine::GetCounters().nodesAlive, nodesAtRest);

        // Counted only after the passing effects have gone. From then on two seconds of frames may
        // neither allocate memory nor lay out a text again.
        const auto layouts = Engine::GetCounters().textLayouts;
        const int64_t allocations = AllocationCount();
        RunFor(2000);
        EXPECT_EQ(AllocationCount(), allocations);
        EXPECT_EQ(Engine::GetCounters().textLayouts, layouts);
    }
    // Comes after the block, so the test's own player variable is gone before the nodes are
    // counted.
    Scene().DelPlayerByID(kOtherId, false);
    EXPECT_EQ(Engine::GetCounters().nodesAlive, nodesBefore);
}

TEST(Avatar, StandsOnItsFootPointAndMirrorsWhatFacesLeft)
{
    // A part that only faces right, with a red dot 20 pixels right of and above the feet.
    constexpr uint32_t kPart = 6999;
    constexpr uint32_t kRed = 0xFFFF0000;
    CanvasOptions options;
    for (int frame = 0; frame < 4; ++frame) {
        // The dot is changed through the returned reference, which has to happen before the stage
        // is built from the options.
        TextureHashInfo& dot = options.pictures.Add(GetAvatarImageID(kPart, kActionStand, 2, frame), 8, 8, kRed);
        dot.originalWidth = dot.originalHeight = 160;
        dot.offsetX = 20;
        dot.offsetY = -20;
    }
    ActorStage stage(options);
    const auto monster = stage.AddMonster(stage.kMonsterId, kSlime, {24, 20});
    monster->GetAvatar()->SetAvatarPart(kSlotClothes, kPart);

    // Direction 6 has no picture of its own. It shows direction 2 mirrored about the feet, so the
    // dot moves from 20 pixels right to 20 pixels left.
    for (const auto& [direction, dx] : {std::pair{2, 20}, {6, -20}}) {
        monster->GetAvatar()->SetCurDir(direction);
        stage.RunFor(50);
        const RDPoint feet = stage.Scene().MapPixelToScreen(monster->GetCurPos());
        EXPECT_EQ(stage.Pixel(feet.x + dx, feet.y - 20), kRed);
        EXPECT_NE(stage.Pixel(feet.x - dx, feet.y - 20), kRed);
        // The dot is 8 pixels high and its middle is 20 above the feet, so its top edge is at 20 +
        // 4 = 24.
        EXPECT_EQ(monster->GetBodyHeight(), 24);
        EXPECT_TRUE(monster->GetAvatar()->GetBodyRect().Contains(dx, -20));
    }
}

TEST(TalkBubble, BreaksBetweenWordsAndCharactersAndKeepsFaces)
{
    // Writes the broken lines as one string: a face becomes its number in angle brackets, and
    // every line ends with a bar.
    const auto describe = [](const std::string& text) {
        std::string result;
        for (const TalkBubble::Line& line : TalkBubble::BreakLines(text)) {
            for (const TalkBubble::Piece& piece : line)
                result += piece.faceId != 0 ? "<" + std::to_string(piece.faceId) + ">" : piece.text;
            result += '|';
        }
        return result;
    };
    EXPECT_EQ(describe("The wolves are gathering behind the mill"), "The wolves are gathering |behind the mill|");
    // Only a complete tag with a number becomes a face. One with a letter for its number, or one
    // cut off by the end of the text, stays ordinary text and may be broken like it.
    EXPECT_EQ(describe("a#FACE<ID:12>#b #FACE<ID:x># #FACE<ID:3"), "a<12>b #FACE<ID:x># #|FACE<ID:3|");
    EXPECT_EQ(describe(Gbk("a一二三四五六七八九十一二三四")), Gbk("a一二三四五六七八九十一二三|四|"));
    // The longest chat line shows whole; a longer text says that it goes on.
    std::string longest;
    // Adds six bytes at a time while they still fit, so the text ends less than six bytes short of
    // the limit.
    while (longest.size() + 6 <= CChatRecord::kMaxTextBytes)
        longest += "words ";
    EXPECT_EQ(describe(longest).find("..."), std::string::npos);
    // Each word has exactly one "w", so equal counts mean that no word was lost in the breaking.
    EXPECT_EQ(std::ranges::count(describe(longest), 'w'), std::ranges::count(longest, 'w'));
    const std::string endless = describe(std::string(1000, 'x'));
    // A text without spaces is broken between characters, and the bubble stops at 13 lines, the
    // last of which ends in dots.
    EXPECT_EQ(std::ranges::count(endless, '|'), 13);
    EXPECT_TRUE(endless.ends_with("...|"));
}

}  // namespace

/*
 * Checks how SpreadLabels and LabelSpreader move boxes until none overlaps, with fixed tables,
 * walks played frame by frame and random crowds. A test fills a vector of boxes, takes pointers to
 * them, spreads them, and then reads the shift and fit that were written into the boxes.
 * OverlapsIn judges the outcome independently of the spreading code. The shift is also input: the
 * next call starts from the one before, which is why many tests spread the same boxes repeatedly.
 */
#include "Classes/Actors/WorldLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// The pointers lead into the vector itself, so it must have its final size before this is called;
// growing it later would leave them dangling.
std::vector<LabelBox*> PointersTo(std::vector<LabelBox>& boxes)
{
    std::vector<LabelBox*> pointers;
    for (LabelBox& box : boxes)
        pointers.push_back(&box);
    return pointers;
}

/// Where they are drawn, closer than the outlines' gap.
bool Overlap(const LabelBox& a, const LabelBox& b, Clearing way = Clearing::Up)
{
    // The comparisons below are strict, so boxes exactly 2 apart pass: a name 14 high at 0 and
    // another at 16 don't overlap, while one at 15 would.
    const float gapX = 2, gapY = 2;
    // The shift counts along one axis only: to the right when clearing sideways, upwards
    // otherwise.
    const float ax = a.left + (way == Clearing::Right ? a.shift : 0);
    const float bx = b.left + (way == Clearing::Right ? b.shift : 0);
    const float ay = a.bottom + (way == Clearing::Up ? a.shift : 0);
    const float by = b.bottom + (way == Clearing::Up ? b.shift : 0);
    return ax < bx + b.width + gapX && bx < ax + a.width + gapX && ay < by + b.height + gapY &&
           by < ay + a.height + gapY;
}

// Returns the pairs by index, such as "0-2 ", so that a failed comparison with the empty string
// says which boxes collide.
std::string OverlapsIn(const std::vector<LabelBox>& boxes, Clearing way = Clearing::Up)
{
    std::string pairs;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (Overlap(boxes[i], boxes[j], way))
                pairs += std::to_string(i) + "-" + std::to_string(j) + " ";
        }
    }
    return pairs;
}

// Cells of 64 by 32 pixels; in the world, y is up, so a higher row is lower. Heads stand 74 pixels over the feet.
LabelBox Bar(int column, int row)  // a monster's health bar
{
    // Centred on a cell of 64 pixels, a bar of 50 leaves 14 free before the next one, so a row of
    // bars needs no shift.
    return {column * 64.0f + 32 - 25, -row * 32.0f + 74, 50, 8};
}
LabelBox Named(int column, int row)  // a bar and a name over it
{
    // At 70 pixels it is wider than its cell, so names on neighbouring cells of a row always
    // collide unless one rises.
    return {column * 64.0f + 32 - 35, -row * 32.0f + 74, 70, 25};
}
LabelBox Own(int column, int row)  // the local player's bar, its hit points, its name and a title
{
    // Its 55 pixels are more than a row's 32, so it reaches into the heads of the row above.
    return {column * 64.0f + 32 - 30, -row * 32.0f + 74, 60, 55};
}

}  // namespace

TEST(WorldLabels, NeighboursRiseUntilNoneOverlapsAndDistantOnesStay)
{
    // Names of 60 by 14 pixels.
    const struct {
        const char* what;
        std::vector<LabelBox> boxes;
        // The rise each box should get, in the order listed. For the rise past two others, the box
        // at 6 would clear the first at 0 + 14 + 2 = 16, but there it meets the one at 4, so it
        // goes on to 4 + 14 + 2 = 20, a shift of 14.
        std::vector<float> shifts;
    } cases[] = {
        {"two loot names on neighbouring cells", {{0, 0, 60, 14}, {48, 0, 60, 14}}, {0, 16}},
        {"names far apart", {{0, 0, 60, 14}, {200, 0, 60, 14}}, {0, 0}},
        {"three on one cell stack up", {{0, 0, 60, 14}, {0, 0, 60, 14}, {0, 0, 60, 14}}, {0, 16, 32}},
        {"the lower one stays wherever it is listed", {{48, 5, 60, 14}, {0, 0, 60, 14}}, {11, 0}},
        {"a name that rises into a higher one's place pushes that one up",
         {{0, 0, 60, 14}, {0, 16, 60, 14}, {30, 0, 60, 14}},
         {0, 16, 16}},
        {"a rise that meets another rises past it too", {{0, 0, 60, 14}, {64, 4, 60, 14}, {30, 6, 60, 14}}, {0, 0, 14}},
        {"two bars on one cell", {Bar(5, 5), Bar(5, 5)}, {0, 10}},
        {"a line of bars on neighbouring cells keeps its places", {Bar(4, 5), Bar(5, 5), Bar(6, 5)}, {0, 0, 0}},
        {"a line of names rises every other one", {Named(4, 5), Named(5, 5), Named(6, 5), Named(7, 5)}, {0, 27, 0, 27}},
        {"distant heads stay", {Own(5, 5), Named(9, 5), Named(5, 9), Bar(1, 1)}, {0, 0, 0, 0}},
    };
    // A copy, because spreading writes into the boxes and the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<LabelBox*> boxes = PointersTo(c.boxes);
        for (LabelBox* box : boxes)
            box->shift = 99;  // alike for all: they stood in the same order the frame before
        SpreadLabels(boxes);
        for (size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_FLOAT_EQ(c.boxes[i].shift, c.shifts[i]) << i;
        EXPECT_EQ(OverlapsIn(c.boxes), "");
    }
}

TEST(WorldLabels, APackRoundThePlayerKeepsApartAndStaysPutFromFrameToFrame)
{
    const struct {
        const char* what;
        std::vector<LabelBox> boxes;
    } crowds[] = {
        {"a ring of bars",
         {Own(5, 5), Bar(4, 4), Bar(5, 4), Bar(6, 4), Bar(4, 5), Bar(6, 5), Bar(4, 6), Bar(5, 6), Bar(6, 6)}},
        {"a ring of names",
         {Own(5, 5), Named(4, 4), Named(5, 4), Named(6, 4), Named(4, 5), Named(6, 5), Named(4, 6), Named(5, 6),
          Named(6, 6)}},
        {"a pack on the player's cell and round it",
         {Own(5, 5), Named(5, 5), Bar(5, 5), Named(4, 5), Bar(6, 5), Named(5, 6), Bar(5, 6)}},
    };
    for (auto c : crowds) {
        SCOPED_TRACE(c.what);
        std::vector<LabelBox> boxes = c.boxes;
        std::vector<LabelBox*> pointers = PointersTo(boxes);
        SpreadLabels(pointers, Clearing::Up, 120);
        EXPECT_EQ(OverlapsIn(boxes), "");
        // What lies lowest on the screen keeps its place, and none rises far.
        const auto lowest =
            std::ranges::min_element(boxes, {}, [](const LabelBox& box) { return std::pair(box.bottom, box.left); });
        EXPECT_EQ(lowest->shift, 0);
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_LE(boxes[i].shift, 120) << i;
        const std::vector<LabelBox> placed = boxes;
        std::ranges::reverse(pointers);  // a list in another order changes nothing
        SpreadLabels(pointers, Clearing::Up, 120);
        // The second call starts from the first one's shifts, and the comparison is exact: even a
        // small drift would make standing heads creep from frame to frame.
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i].shift, placed[i].shift) << i;
    }
}

TEST(WorldLabels, AHeadThatWalksThroughAnotherMovesItOnlyWhileTheyWouldOverlap)
{
    {
        SCOPED_TRACE("up through a still one on its cell, a pixel a frame");
        std::vector<LabelBox> boxes{Named(5, 6), Named(5, 5)};
        std::vector<LabelBox*> pointers = PointersTo(boxes);
        float before = boxes[1].bottom;
        for (int frame = 0; frame <= 64; ++frame) {
            // The walker starts 32 pixels below the other and ends 32 above. A head needs 25 + 2 =
            // 27 pixels, so from frame 6 the other one has to rise, by 1 there and by one more
            // each frame. From frame 59 the walker is 27 above it, and it fits at its own place
            // again.
            boxes[0].bottom = Named(5, 6).bottom + static_cast<float>(frame);
            SpreadLabels(pointers);
            ASSERT_EQ(OverlapsIn(boxes), "") << frame;
            // Holds past frame 32 as well, when the walker's own place is already the higher one:
            // who gives way follows from the frame before, not from the present heights alone.
            ASSERT_EQ(boxes[0].shift, 0) << frame;  // the one that was lower keeps its place throughout
            // The other one rides on it, without a jump, and goes home once it can.
            const float placed = boxes[1].bottom + boxes[1].shift;
            EXPECT_TRUE(placed == before || placed == before + 1 || boxes[1].shift == 0) << frame;
            before = placed;
        }
        EXPECT_EQ(boxes[1].shift, 0);
    }
    for (const int step : {1, -1}) {
        SCOPED_TRACE(step > 0 ? "sideways from the left" : "sideways from the right");
        // The walker starts two cells from the standing name and covers four cells, so it passes
        // right through. The bars lie a row lower, with their tops 24 pixels under it.
        std::vector<LabelBox> boxes{Named(5, 5), Named(step > 0 ? 3 : 7, 5), Bar(4, 6), Bar(6, 6)};
        std::vector<LabelBox*> pointers = PointersTo(boxes);
        std::vector<int> changes(boxes.size());
        for (int frame = 0; frame < 4 * 64; ++frame) {
            const std::vector<LabelBox> before = boxes;
            boxes[1].left += static_cast<float>(step);
            SpreadLabels(pointers);
            ASSERT_EQ(OverlapsIn(boxes), "") << frame;
            // Counts a change of shift against the frame before. The two names are 128 pixels
            // apart at first and collide while closer than 72, which is from frame 57 to frame
            // 199, so one rise and one return are enough.
            for (size_t i = 0; i < boxes.size(); ++i)
                changes[i] += boxes[i].shift != before[i].shift;
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_LE(changes[i], 2) << i;  // up when they meet, down when they part
        EXPECT_EQ(boxes[0].shift, 0);
    }
}

TEST(WorldLabels, CrowdsOfAnySizeEndWithoutOverlapsAndNoneRisesPastItsLimit)
{
    // A fixed seed, so a failing crowd comes back on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 9);
    std::uniform_int_distribution<int> kind(0, 2);
    for (const int count : {3, 30, 300}) {
        SCOPED_TRACE(count);
        std::vector<LabelBox> boxes;
        for (int i = 0; i < count; ++i) {
            const int column = cell(random), row = cell(random);
            // The second draw happens only when the first isn't 0, so the shares are a third bars,
            // two ninths names and four ninths of the tallest kind.
            boxes.push_back(kind(random) == 0   ? Bar(column, row)
                            : kind(random) == 1 ? Named(column, row)
                                                : Own(column, row));
        }
        std::vector<LabelBox*> pointers = PointersTo(boxes);
        SpreadLabels(pointers);
        EXPECT_EQ(OverlapsIn(boxes), "");
        // None rises further than it must: one that moved rests on another, the outlines' gap over it.
        for (size_t i = 0; i < boxes.size(); ++i) {
            const LabelBox& box = boxes[i];
            const auto restsOn = [&](const LabelBox& other) {
                return &other != &box && box.left < other.left + other.width + 2 &&
                       other.left < box.left + box.width + 2 &&
                       box.bottom + box.shift == other.bottom + other.shift + other.height + 2;
            };
            EXPECT_TRUE(box.shift == 0 || std::ranges::any_of(boxes, restsOn)) << i;
        }

        // With a limit of 60, the same crowd may not find room for everyone, so only the limit is
        // checked and not the overlaps.
        SpreadLabels(pointers, Clearing::Up, 60);
        for (const LabelBox& box : boxes)
            EXPECT_LE(box.shift, 60);
    }
}

TEST(WorldLabels, ACrowdPastTheLimitShrinksItsHeadsAndHidesOnlyThoseThatFindNoRoomEvenShort)
{
    // Heads of 59 pixels, 25 with only the bar and the name, that rise at most 120 pixels, on one cell; one more
    // stands far aside.
    using enum LabelBox::Fit;
    const struct {
        int onOneCell;
        std::vector<LabelBox::Fit> fits;
    } cases[] = {
        {2, {Whole, Whole}},
        {3, {Short, Short, Short}},
        {6, {Short, Short, Short, Short, Short, Crowded}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onOneCell);
        std::vector<LabelBox> boxes(c.onOneCell, LabelBox{100, 74, 60, 59, 0, 25});
        boxes.push_back({600, 74, 60, 59, 0, 25});
        std::vector<LabelBox*> pointers = PointersTo(boxes);
        // The second frame starts from the shifts and fits of the first and must not swing back to
        // whole heads.
        for (int frame = 0; frame < 2; ++frame)
            SpreadLabels(pointers, Clearing::Up, 120);
        std::vector<LabelBox::Fit> fits;
        std::vector<LabelBox> shown;
        for (int i = 0; i < c.onOneCell; ++i) {
            fits.push_back(boxes[i].fit);
            // Overlaps are checked on what is drawn: a short head counts with its short height,
            // and a crowded one not at all.
            if (boxes[i].fit != Crowded)
                shown.push_back({boxes[i].left, boxes[i].bottom, boxes[i].width,
                                 boxes[i].fit == Short ? boxes[i].shortHeight : boxes[i].height, boxes[i].shift});
        }
        EXPECT_EQ(fits, c.fits);
        EXPECT_EQ(OverlapsIn(shown), "");
        // Shrinking stays with the crowd; the head that stands aside keeps its full height.
        EXPECT_EQ(boxes.back().fit, Whole);
        EXPECT_EQ(boxes.back().shift, 0);
    }
}

TEST(WorldLabels, StripsThatRiseByThemselvesMoveAsideInstead)
{
    // Numbers of 40 pixels rising 90 pixels: those of two roles on one cell stand side by side, those of roles on
    // neighbouring cells keep their places.
    std::vector<LabelBox> columns{{12, 60, 40, 90}, {12, 60, 40, 90}, {76, 28, 40, 90}, {200, 60, 40, 90}};
    std::vector<LabelBox*> pointers = PointersTo(columns);
    SpreadLabels(pointers, Clearing::Right);
    EXPECT_EQ(columns[0].shift, 0);
    // The first strip ends at 12 + 40 = 52; with the gap of 2 the second starts at 54, which is 42
    // further right.
    EXPECT_EQ(columns[1].shift, 42);
    // The moved strip now ends at 94, so the third has to start at 96 instead of 76. Their
    // heights, 60 to 150 and 28 to 118, do overlap.
    EXPECT_EQ(columns[2].shift, 20);  // cleared the moved one
    EXPECT_EQ(columns[3].shift, 0);
    EXPECT_EQ(OverlapsIn(columns, Clearing::Right), "");
}

TEST(WorldLabels, AKeptSpreaderPlacesEachFrameAsAFreshOneWould)
{
    // A walking crowd, with some who leave and come back and a frame in which all change places at once.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> cell(0, 7);
    std::uniform_int_distribution<int> step(-3, 3);
    std::vector<LabelBox> kept;
    for (int i = 0; i < 120; ++i)
        kept.push_back(i % 2 == 0 ? Named(cell(random), cell(random)) : Bar(cell(random), cell(random)));
    std::vector<LabelBox> fresh = kept;
    // Lives through all frames, unlike the spreading by SpreadLabels that it is compared with, so
    // anything it carries over wrongly would show as a different shift.
    LabelSpreader spreader;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (size_t i = 0; i < kept.size(); ++i) {
            if (frame == 20)
                kept[i].bottom = kept[kept.size() - 1 - i].bottom;
            kept[i].left += static_cast<float>(step(random));
            kept[i].bottom += static_cast<float>(step(random));
            // Only the position is copied. Each set keeps the shifts that its own spreading gave
            // it.
            fresh[i].left = kept[i].left;
            fresh[i].bottom = kept[i].bottom;
        }
        std::vector<LabelBox*> present;
        for (size_t i = 0; i < kept.size(); ++i) {
            // In frames 3, 10, 17 and so on, every fifth box is missing, and it is back in the
            // next frame.
            if (frame % 7 != 3 || i % 5 != 0)
                present.push_back(&kept[i]);
        }
        for (LabelBox* box : present)
            spreader.Add(box);
        spreader.Spread(Clearing::Up, 120);
        // Turns each pointer into the one for the same index in the other vector, so both ways get
        // the same boxes in the same order.
        for (LabelBox*& box : present)
            box = &fresh[static_cast<size_t>(box - kept.data())];
        SpreadLabels(present, Clearing::Up, 120);
        // Covers the absent boxes too: their shifts must have been left as they were in both sets.
        for (size_t i = 0; i < kept.size(); ++i)
            ASSERT_EQ(kept[i].shift, fresh[i].shift) << i;
    }
}

#include "Classes/Actors/WorldLabel.h"

#include <gtest/gtest.h>

#include <vector>

TEST(WorldLabels, NeighboursRiseUntilNoneOverlapsAndDistantOnesStay)
{
    // Names of 60 by 14 pixels; in the world, y is up.
    const struct {
        const char* what;
        std::vector<LabelBox> boxes;
        std::vector<float> lifts;
    } cases[] = {
        {"two loot names on neighbouring cells", {{0, 0, 60, 14}, {48, 0, 60, 14}}, {0, 16}},
        {"names far apart", {{0, 0, 60, 14}, {200, 0, 60, 14}}, {0, 0}},
        {"three on one cell stack up", {{0, 0, 60, 14}, {0, 0, 60, 14}, {0, 0, 60, 14}}, {0, 16, 32}},
        {"the lower one stays wherever it is listed", {{48, 5, 60, 14}, {0, 0, 60, 14}}, {11, 0}},
        {"a name that rises into a higher one's place pushes that one up",
         {{0, 0, 60, 14}, {0, 16, 60, 14}, {30, 0, 60, 14}},
         {0, 16, 16}},
        {"a rise that meets another rises past it too", {{0, 0, 60, 14}, {64, 4, 60, 14}, {30, 6, 60, 14}}, {0, 0, 14}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<LabelBox*> boxes;
        for (LabelBox& box : c.boxes) {
            box.lift = 99;  // left from the frame before
            boxes.push_back(&box);
        }
        SpreadLabels(boxes);
        for (size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_FLOAT_EQ(c.boxes[i].lift, c.lifts[i]) << i;
    }
}

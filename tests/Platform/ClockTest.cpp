/*
 * Checks that a frozen clock moves by what Advance adds, and follows system time again once
 * unfrozen.
 */
#include "Platform/Engine/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace Engine;

TEST(Clock, StandsStillWhileFrozenAndThenFollowsTheSystemAgain)
{
    Clock::Freeze(1000);
    Clock::Advance(17);
    EXPECT_EQ(Clock::Milliseconds(), 1017);

    Clock::Unfreeze();
    EXPECT_NEAR(Clock::Milliseconds() / 1000, std::time(nullptr), 5);
}

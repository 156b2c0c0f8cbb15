/*
 * Checks on a frozen clock that a timer keeps right time when the low 32 bits of the time start
 * over, and when its length or age outgrows 32 bits.
 */
#include "tools/PracticeServer/World/Timer.h"
#include "Platform/Engine/Clock.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
/// Where the milliseconds since the epoch pass a multiple of 2^32, as they do every 49.7 days.
constexpr int64_t kWrapMs = 419LL << 32;

class PracticeTimer : public testing::Test {
protected:
    // Gives the running clock back to later tests even when a check has failed.
    ~PracticeTimer() override { Engine::Clock::Unfreeze(); }
};

TEST_F(PracticeTimer, KeepsItsLengthAcrossTheClocksWrapAndForLongerThanTheWrapsSpan)
{
    // Sixty days are 5,184,000,000 ms, more than 2^32 (4,294,967,296). A one-second timer read
    // 2^32 ms later would look just started if the difference were cut to 32 bits, and at twice
    // that plus 500 ms it would look half run.
    const struct {
        const char* what;
        int64_t startAt;
        int64_t length;
        int64_t passed;
        int64_t left;
    } cases[] = {
        {"started before the wrap, read after it", kWrapMs - 1'000, 5'000, 3'000, 2'000},
        {"ended across the wrap", kWrapMs - 1'000, 5'000, 5'000, 0},
        {"sixty days", kWrapMs - kDayMs, 60 * kDayMs, kDayMs, 59 * kDayMs},
        {"sixty days, nearly over", kWrapMs - kDayMs, 60 * kDayMs, 60 * kDayMs - 1, 1},
        {"a second, long over", kWrapMs - 1'000, 1'000, 1LL << 32, 0},
        {"a second, over for twice the wrap's span", kWrapMs - 1'000, 1'000, (2LL << 32) + 500, 0},
        {"a length below none", kWrapMs, -5'000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Clock::Freeze(c.startAt);
        Practice::Timer timer;
        timer.Start(c.length);
        Engine::Clock::Advance(c.passed);
        EXPECT_EQ(timer.Left(), c.left);
        EXPECT_EQ(timer.IsOver(), c.left == 0);
    }
}

}  // namespace

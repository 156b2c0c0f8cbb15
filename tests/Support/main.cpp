/*
 * Runs the tests without a screen or sound, and turns an error line in the log into a test failure
 * unless ExpectedErrors accepts it. After each test the clock is unfrozen, so a frozen one does
 * not leak into the next.
 */
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"
#include "tests/Support/ExpectedErrors.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

class ClockReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Engine::Clock::Unfreeze(); }
};

}  // namespace

int main(int argc, char** argv)
{
    // No display and no sound device; one rasteriser thread, since tests run side by side.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    // False keeps a value that the environment already has.
    setenv("LP_NUM_THREADS", "0", false);

    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the new object.
    testing::UnitTest::GetInstance()->listeners().Append(new ClockReset);

    Engine::SetLogEcho(std::getenv("TARNIX_LOG") ? Engine::LogLevel::Info : Engine::LogLevel::Silent);
    const Engine::LogListener errorGuard([](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error && !ExpectedErrors::Offer(line))
            ADD_FAILURE() << "Unexpected error in the log: " << line;
    });
    return RUN_ALL_TESTS();
}

/*
 * Checks how Tools writes times, reads the frozen engine clock and judges typed accounts,
 * passwords and phone numbers, each against fixed examples.
 */
#include "Classes/App/Tools.h"

#include "Platform/Engine/Clock.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

TEST(Tools, DescribesTimes)
{
    const TestClient client;
    EXPECT_EQ(Tools::GetTimeDesc(86'399), "23h 59min");
    EXPECT_EQ(Tools::GetTimeDesc(90'000), "1d 1h ");
    EXPECT_EQ(Tools::GetTimeStrWithFormat(1'000'000'000, "%Y-%m"), "2001-09");
    // Nine years would fill 36 characters; this format, like a time far beyond the calendar below,
    // is expected to yield an empty string.
    EXPECT_EQ(Tools::GetTimeStrWithFormat(0, "%Y%Y%Y%Y%Y%Y%Y%Y"), "");
    EXPECT_EQ(Tools::GetTimeStr(UINT64_MAX / 2), "");

    Engine::Clock::Freeze(2'600);
    EXPECT_EQ(Tools::GetCurTime(), 2);
    // 2600 ms hold five whole frames of 500, and 5 % 4 = 1 gives 100 + 1. An interval and count of
    // zero give the first index instead of a division by zero.
    EXPECT_EQ(Tools::getCurFrameIndex(100, 500, 4), 101);
    EXPECT_EQ(Tools::getCurFrameIndex(100, 0, 0), 100);
}

TEST(Tools, ChecksWhatThePlayerTypes)
{
    const TestClient client;
    const struct {
        bool (*check)(std::string_view);
        const char* text;
        bool accepted;
    } cases[] = {
        {Tools::CheckAccount, "a.b@", true},
        {Tools::CheckAccount, "abc", false},
        {Tools::CheckAccount, "abcd\n", false},
        {Tools::CheckPassword, "secret123", true},
        {Tools::CheckPassword, "secret_123", false},
        {Tools::CheckPhone, "16612345678", true},
        {Tools::CheckPhone, "16712345678", false},
        {Tools::CheckPhoneVerifyCode, "01234", true},
        {Tools::CheckPhoneVerifyCode, "012345", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.text), c.accepted) << c.text;
}

}  // namespace

/*
 * Runs logout, exit and data calls for different channel tags and compares the text they log with
 * the Java method expected for that tag. The fixture's helper stores the tag in the shared game
 * status, listens to the log while one action runs, and returns what was tried as one string. The
 * tests reach the SDK layer directly, through the window library or through a Lua call, so the tag
 * is set before the action starts.
 */
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gmock/gmock.h>

namespace {

/// Without a Java host every channel call is "not found", and the line that says so names the method tried.
class ChannelCalls : public GuiFixture, public testing::Test {
protected:
    // Text up to the first space of a matching line is dropped and ";" is added, so two failed
    // calls would give "a not found;b not found;". An empty result means that no such line was
    // logged.
    std::string Tried(const std::string& channel, const std::function<void()>& action)
    {
        GameStatus::GetInstance()->m_channelTag = channel;
        std::string tried;
        const Engine::LogListener listener([&](Engine::LogLevel, std::string_view line) {
            if (line.find("not found") != std::string_view::npos)
                tried += std::string(line.substr(line.find(' ') + 1)) + ";";
        });
        action();
        return tried;
    }

    TestLua m_lua;
};

}  // namespace

TEST_F(ChannelCalls, LeavingTheAccountLogsOutOfTheChannelOfTheBuild)
{
    // An empty tag tries nothing, "quick" and "quick2" share one logout method, and "tupak" uses a
    // name without its tag.
    const struct {
        const char* channel;
        const char* tried;
    } cases[] = {
        {"", ""},
        {"zorb", "zorLogout not found;"},
        {"yijie", "yijieLogout function not found;"},
        {"quick", "quickLogout function not found;"},
        {"quick2", "quickLogout function not found;"},
        {"uc", "ucLogout function not found;"},
        {"tupak", "logout function not found;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tried(c.channel, GameWndLibAPI::ClearPlatformAccount), c.tried) << c.channel;
}

TEST_F(ChannelCalls, QuittingShowsTheExitDialogOfAChannelThatHasOne)
{
    const struct {
        const char* channel;
        const char* tried;
    } cases[] = {
        {"quick2", "quickExit function not found;"},
        {"uc", "ucExit function not found;"},
        {"yijie", "yijieExit function not found;"},
        {"k9", "sdkExit function not found;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tried(c.channel, [&] { m_lua.Run("CL:QuiteGame()"); }), c.tried) << c.channel;
}

TEST_F(ChannelCalls, WithoutTheJavaHostNoChannelOffersWeChatOrAnExitDialog)
{
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    EXPECT_EQ(Tried("tupak", [&] { EXPECT_FALSE(sdk.tupakIsSupportExit()); }), "tupakIsSupportExit funtion not found;");
    EXPECT_EQ(Tried("", [&] { EXPECT_FALSE(sdk.hasPayPlatform(PlatformSDK::kWeChatPay)); }),
              "hasPayPlatform funtion not found;");
    EXPECT_EQ(Tried("tupak", [&] { sdk.tupakSetData(4, 0, 0, 0, "0", "0", "1", "s", "1", "n", "1", ""); }),
              "tupakSetData not found;");
}

TEST_F(ChannelCalls, WithoutTheJavaHostTheLinkIsUnmeteredAndNothingIsTried)
{
    EXPECT_EQ(Tried("", [&] { EXPECT_TRUE(PlatformSDK::GetInstance()->isWifiConnected()); }), "");
    EXPECT_EQ(Tried("", [&] { EXPECT_TRUE(m_lua.Run("assert(CL:IsWifi())")); }), "");
}

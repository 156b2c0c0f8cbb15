// The client's shared library in a real virtual machine, with stand-ins of the channels' Java classes: the calls that
// reach Java, and the answers that come back through the exports.
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scheduler.h"
#include "Platform/Java/JavaHost.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

using namespace std::string_literals;

namespace {

JavaVM* StartVirtualMachine()
{
    void* library = dlopen("/usr/lib/jvm/default-java/lib/server/libjvm.so", RTLD_NOW);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    std::string classPath = "-Djava.class.path=" TARNIX_STAND_INS;
    std::string libraryPath = "-Dtarnix.library=" TARNIX_JNI_LIBRARY;
    JavaVMOption options[] = {{classPath.data()},
                              {libraryPath.data()},
                              {const_cast<char*>("-Xint")},
                              {const_cast<char*>("-Xcheck:jni")},
                              {const_cast<char*>("-Xmx32m")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, false};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    return create && create(&machine, &env, &arguments) == JNI_OK ? machine : nullptr;
}

struct Answer {
    bool ok;
    std::string first;
    std::string last;
    std::thread::id thread;

    bool operator==(const Answer&) const = default;
};

class ChannelBridge : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // One machine for the program: a virtual machine cannot be started twice in a process.
        static JavaVM* const machine = StartVirtualMachine();
        ASSERT_NE(machine, nullptr);
        Java::SetVirtualMachine(machine);
    }

    void SetUp() override
    {
        Reset();
        TakeCalls();
    }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        Engine::Scheduler::Get().Clear();
        ResetSingletons();
    }

    static std::string TakeCalls()
    {
        const auto calls = Java::CallStatic(PlatformSDK::kClassPath, "takeCalls", "()Ljava/lang/String;");
        return calls ? std::get<std::string>(*calls) : "(no stand-in)";
    }

    static void RunPosted() { Engine::Scheduler::Get().Update(); }

    const std::thread::id m_mainThread = std::this_thread::get_id();
};

TEST_F(ChannelBridge, AnswersRunOnTheMainThreadInTheirOrderAfterTheStartingCallReturned)
{
    std::vector<Answer> answers;
    PlatformSDK::GetInstance()->yijieLogin(
        [&](bool ok, const char* app, const char*, const char*, const char*, const char* message) {
            answers.push_back({ok, app, message, std::this_thread::get_id()});
        });
    EXPECT_EQ(TakeCalls(), "yijieLogin\n");
    // Both answers were sent before the call returned, the second from the stand-in's own thread.
    EXPECT_TRUE(answers.empty());

    RunPosted();
    const std::vector<Answer> expected = {{true, "app-1", "", m_mainThread},
                                          {false, "", "refused on another thread", m_mainThread}};
    EXPECT_EQ(answers, expected);

    // Each closure runs once.
    RunPosted();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ChannelBridge, ASecondLoginKeepsOnlyItsOwnCallback)
{
    std::vector<std::string> runs;
    PlatformSDK& sdk = *PlatformSDK::GetInstance();
    sdk.login([&](bool, const char*, const char*, const char*, const char*) { runs.push_back("first"); });
    sdk.login([&](bool ok, const char* token, const char* user, const char* app, const char*) {
        runs.push_back("second "s + (ok ? "ok " : "refused ") + token + " " + user + " " + app);
    });
    RunPosted();
    EXPECT_EQ(runs, std::vector<std::string>(2, "second ok token-1 user-2 app-3"));
    EXPECT_EQ(TakeCalls(), "login\nlogin\n");
}

TEST_F(ChannelBridge, AnAnswerWithoutAStoredCallbackIsDropped)
{
    // The stand-in answers a Quick login that was never started.
    ASSERT_TRUE(Java::CallStatic(PlatformSDK::kClassPath, "answerQuickLogin",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                 {"u"s, "n"s, "t"s, "a"s}));
    RunPosted();

    int runs = 0;
    PlatformSDK::GetInstance()->quickLogin([&](bool, auto...) { ++runs; });
    ASSERT_TRUE(Java::CallStatic(PlatformSDK::kClassPath, "answerQuickLogin",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                 {"u"s, "n"s, "t"s, "a"s}));
    RunPosted();
    EXPECT_EQ(runs, 1);
}

TEST_F(ChannelBridge, ReadsTheDeviceAndFallsBackWhereTheClassHasNoMethod)
{
    std::vector<std::string> lines;
    const Engine::LogListener listener([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    EXPECT_EQ(sdk.GetClassPath(), "com/kelvo/tarnix/PlatformSDK");
    EXPECT_EQ(sdk.GetDeviceUUID(), "device-7");
    EXPECT_EQ(sdk.GetDeviceType(), "stand-in");
    EXPECT_EQ(sdk.GetMacAddress(), "");
    EXPECT_TRUE(lines.empty()) << lines.front();

    EXPECT_EQ(sdk.getBatteryLevel(), 57);
    EXPECT_TRUE(sdk.hasPayPlatform(PlatformSDK::kWeChatPay));
    EXPECT_FALSE(sdk.hasPayPlatform(PlatformSDK::kAliPay));
    EXPECT_EQ(sdk.getNetSignalLevel(), 4);
    EXPECT_EQ(sdk.quickGetChannelType(), 0);
    EXPECT_EQ(sdk.getSDKVersion(), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"com/kelvo/tarnix/PlatformSDK getNetSignalLevel not found",
                                               "com/kelvo/tarnix/PlatformSDK quickGetChannelType not found",
                                               "com/kelvo/tarnix/PlatformSDK getSDKVersion not found"}));
}

TEST_F(ChannelBridge, PassesTheArgumentsInTheJavaMethodsOrder)
{
    PlatformSDK& sdk = *PlatformSDK::GetInstance();
    sdk.pay(PlatformSDK::kAliPay, "{\"order\":1}");
    EXPECT_EQ(sdk.GetPayPlatform(), PlatformSDK::kAliPay);
    sdk.quickPay({"42", "成就", "7", "1", "Practice", "900", "3", "Clan", "2026", "ingots", "p1"}, 600, 6.0, "x^y");
    sdk.zuntPay(6.5f, "goods", "1", "42", "zunt-9", "e");
    sdk.tupakSetData(3, 1200, 0, 2, "0", "0", "1", "Practice", "42", "Hero", "7", "");
    sdk.yijieSetData("levelup", "42", "Hero", 8, {"1", "Practice", "0", "2", "Clan", "1", "100"});
    sdk.wifiPay({"a", "b", "c", "d", "e", "f", "g", "h"});
    sdk.exit();

    // The product's name of the start setting goes in eighth place of the Wi-Fi pay.
    EXPECT_EQ(TakeCalls(), "pay|2|{\"order\":1}\n"
                           "qucikPay|42|成就|7|1|Practice|900|3|Clan|2026|ingots|p1|600|6.0|x^y\n"
                           "zuntPay|6.5|goods|1|42|zunt-9|e\n"
                           "tupakSetData|3|1200|0|2|0|0|1|Practice|42|Hero|7|\n"
                           "yijieSetData|levelup|42|Hero|8|1|Practice|0|2|Clan|1|100\n"
                           "wifiPay|a|b|c|d|e|f|g|Tarnix|h\n"
                           "exit\n");
}

TEST_F(ChannelBridge, ThePartnerChannelUsesItsOwnClass)
{
    GameStatus::GetInstance()->m_channelTag = "zorb";
    PlatformSDK& sdk = *PlatformSDK::GetInstance();
    EXPECT_EQ(sdk.GetClassPath(), "com/kelvo/tarnix/zorb/PlatformSDK");
    EXPECT_EQ(sdk.GetDeviceUUID(), "partner-device");

    std::vector<Answer> answers;
    sdk.zorLogin([&](bool ok, const std::string& uid, const std::string& token) {
        answers.push_back({ok, uid, token, std::this_thread::get_id()});
    });
    EXPECT_TRUE(answers.empty());
    RunPosted();
    EXPECT_EQ(answers, (std::vector<Answer>{{true, "uid-z", "token-z", m_mainThread}}));
}

}  // namespace

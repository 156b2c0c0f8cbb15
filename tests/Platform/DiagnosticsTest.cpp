#include "Platform/Engine/CrashReport.h"
#include "Platform/Engine/DebugConsole.h"
#include "tests/Support/TestFiles.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <csignal>

using testing::HasSubstr;

TEST(CrashReportDeathTest, WritesABacktraceAndLetsTheSignalEndTheProgram)
{
    const TempDir dir;
    const auto crash = [&] {
        CrashReport::Init("tarnix", dir.Path("crash.log"));
        CrashReport::setUserId("tester-Aria");
        std::raise(SIGSEGV);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "SIGSEGV");
    EXPECT_THAT(dir.Read("crash.log"), AllOf(HasSubstr("user: tester-Aria"), HasSubstr("PlatformTests")));
}

TEST(DebugConsole, CarriesTheLogAndYieldsATakenPort)
{
    const Engine::DebugConsole console(0);
    EXPECT_EQ(Engine::DebugConsole(console.Port()).Port(), 0);

    const int reader = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(console.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(reader, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    LogInfo("line %d", 1);

    char line[8] = {};
    recv(reader, line, sizeof line - 1, MSG_WAITALL);
    EXPECT_STREQ(line, "line 1\n");

    // A reader that has gone must not end the program.
    close(reader);
    LogInfo("line 2");
    LogInfo("line 3");
}

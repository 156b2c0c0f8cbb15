/*
 * Tests the two outlets for diagnostics: the report written on a crash and the console that sends
 * log lines over TCP. The crash runs in a child process, and its report is read back from a
 * temporary directory. The console is reached through a real socket on loopback, while the helpers
 * try it on the machine's other addresses, where it must not answer.
 */
#include "Platform/Engine/CrashReport.h"
#include "Platform/Engine/DebugConsole.h"
#include "tests/Support/TestFiles.h"

#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <csignal>

using testing::HasSubstr;

namespace {

/// Whether a connection to the port of this machine's address is taken.
bool Connects(in_addr address, uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = address};
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    close(socket);
    return connected;
}

/// The IPv4 addresses of this machine's other interfaces; there may be none.
std::vector<in_addr> OutwardAddresses()
{
    std::vector<in_addr> addresses;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return addresses;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the null check has to come first.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        // The top byte is 127 for the whole loopback range, not just for 127.0.0.1.
        if (ntohl(address.s_addr) >> 24 != 127)
            addresses.push_back(address);
    }
    freeifaddrs(interfaces);
    return addresses;
}

}  // namespace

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
    // The port is already held by the first console, so the second reports 0 instead of failing.
    EXPECT_EQ(Engine::DebugConsole(console.Port()).Port(), 0);

    const int reader = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(console.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(reader, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    LogInfo("line %d", 1);

    char line[8] = {};
    recv(reader, line, sizeof line - 1, MSG_WAITALL);
    EXPECT_STREQ(line, "line 1\n");

    for (const in_addr outward : OutwardAddresses())
        EXPECT_FALSE(Connects(outward, console.Port()));

    // A reader that has gone must not end the program.
    close(reader);
    // The first write after the close may still succeed and merely provoke a reset; the second
    // then meets the broken connection.
    LogInfo("line 2");
    LogInfo("line 3");
}

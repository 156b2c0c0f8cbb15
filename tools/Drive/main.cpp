// tarnix-drive: plays a Lua scenario with the real client, offscreen. See README.md.
#include "Platform/Engine/Window.h"
#include "tools/Drive/Driver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr char kUsage[] = R"(Usage: tarnix-drive [--server HOST:PORT] [--data DIR] [--shots DIR] SCENARIO.lua

  --server HOST:PORT  play against that server on the wall clock, not against a practice server of its own
  --data DIR          the client's writable folder (default: a temporary one)
  --shots DIR         where screenshots go (default: ../screenshots beside the program)

TARNIX_LOG=1 shows the client's whole log.
)";
// Tells a wrong command line from a scenario that failed, which ends with EXIT_FAILURE.
constexpr int kExitUsage = 2;

struct Arguments {
    TestClientOptions client;
    std::string screenshots = std::filesystem::path(ContentDir() + "../screenshots").lexically_normal();
};

// False for an unknown name and for a server address that does not parse. Either stops the loop in
// main, whose next check then prints the usage.
bool ApplyOption(std::string_view name, const char* value, Arguments& arguments)
{
    if (name == "--data")
        arguments.client.dataPath = value;
    else if (name == "--shots")
        arguments.screenshots = value;
    else if (const auto gate = ServerAddress::Parse(value); gate && name == "--server")
        arguments.client.server = gate;
    else
        return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && argv[1] == std::string_view("--help")) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    Arguments arguments;
    int next = 1;
    while (next + 1 < argc && ApplyOption(argv[next], argv[next + 1], arguments))
        next += 2;
    // Exactly one argument must be left. For `--data d s.lua` argc is 4 and next ends at 3, which
    // fits; with no arguments next is 1 and argc - 1 is 0, so argv[next], a null there, is not
    // read.
    if (next != argc - 1 || argv[next][0] == '-') {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }

    // Set before the Driver is made, as the libraries read these when they start. The last one
    // gives way to a value that the caller has set.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    setenv("LP_NUM_THREADS", "0", false);
    // Otherwise a write to a connection that the other side has closed would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    Engine::SetLogEcho(std::getenv("TARNIX_LOG") ? Engine::LogLevel::Info : Engine::LogLevel::Silent);

    // The Driver is a temporary: it is destroyed at the end of this statement, before the window
    // closes.
    const bool passed = Driver(arguments.client, arguments.screenshots).Play(argv[next]);
    Engine::Window::Get().Close();
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

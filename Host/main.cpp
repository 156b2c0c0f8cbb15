// The desktop client.
#include "Classes/App/GameApp.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Window.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace {

constexpr char kUsage[] =
    R"(Usage: tarnix [--data DIR] [--res DIR] [--server HOST:PORT] [--pay-gate HOST:PORT] [--web URL]

  --data DIR            where settings and the installed resources are kept (default: tarnix in the XDG data folder)
  --res DIR             the resource tree (default: ../res beside the program)
  --server HOST:PORT    the gate to connect to, in place of those in the tree's server list
  --pay-gate HOST:PORT  the payment and account gate, in place of those in the tree's server list
  --web URL             the web services for voice messages and resource downloads (http:// or https://)
  --help                show this text
)";
constexpr int kExitUsage = 2;

std::string DefaultResourcePath()
{
    std::error_code error;
    // Two steps up from the program: /opt/tarnix/bin/tarnix gives /opt/tarnix/res. If the link
    // cannot be read, the path is empty and the result is the relative "res".
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "res";
}

bool IsWebBase(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

bool ApplyOption(std::string_view name, const char* value, LaunchOptions& options)
{
    // The value is parsed as an address only when the name is neither --data nor --res, and `gate`
    // stays in scope for the branches after it. A bad address or web URL matches no branch and
    // ends in false, as an unknown name does. Repeating --server adds a gate, while repeating
    // --data replaces the path.
    if (name == "--data")
        options.dataPath = value;
    else if (name == "--res")
        options.resourcePath = value;
    else if (const auto gate = ServerAddress::Parse(value); gate && name == "--server")
        options.gates.push_back(*gate);
    else if (gate && name == "--pay-gate")
        options.payGates.push_back(*gate);
    else if (name == "--web" && IsWebBase(value))
        options.webBase = std::string(value) + (std::string_view(value).ends_with('/') ? "" : "/");
    else
        return false;
    return true;
}

int Play(const LaunchOptions& options)
{
    Engine::MainLoop& loop = Engine::MainLoop::Get();
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Engine::MainLoop::Get().Quit(); });
    // Writing to a connection that the other side has closed would otherwise end the process; now
    // the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);

    // A choice that only loading reads ends the loop with a request to start again: the next app loads it anew.
    do {
        // Destroyed at the end of each round, before the loop's condition is tested, so the
        // restart request is asked of the class and not of this object.
        GameApp app;
        if (!app.Launch(options))
            return EXIT_FAILURE;
        loop.Run();
    } while (GameApp::IsRestartRequested());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    LaunchOptions options;
    // Set before the options are read, so that --res replaces it.
    options.resourcePath = DefaultResourcePath();
    for (int i = 1; i < argc; i += 2) {
        if (argv[i] == std::string_view("--help")) {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        // The end is tested first, so ApplyOption never gets the null that follows the last
        // argument: a lone "--data" stops here.
        if (i + 1 == argc || !ApplyOption(argv[i], argv[i + 1], options)) {
            std::fprintf(stderr, "tarnix: %s is unknown, or lacks a valid value\n\n%s", argv[i], kUsage);
            return kExitUsage;
        }
    }

    const int status = Play(options);
    // Reached once, after the last app is gone; a restart stays inside Play and leaves the window
    // alone.
    Engine::Window::Get().Close();
    return status;
}

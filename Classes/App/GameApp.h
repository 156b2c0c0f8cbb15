// The application, from its launch to its orderly end. One may exist at a time; the host runs the engine's loop.
#pragma once

#include "Classes/App/GameResourceHost.h"
#include "Platform/Engine/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class DebugConsole;
}

struct ServerAddress {
    std::string host;
    int port = 0;

    /// From "HOST:PORT".
    static std::optional<ServerAddress> Parse(std::string_view text);
};

struct LaunchOptions {
    std::string resourcePath;                  ///< The shipped tree.
    std::string dataPath;                      ///< The writable folder; empty for the user's usual one.
    std::vector<ServerAddress> gates;          ///< In place of the server list's, unless empty.
    std::vector<ServerAddress> payGates = {};  ///< In place of the server list's payment gates, unless empty.
    /// The web services' base URL, with a trailing slash, in place of the server list's voice and download bases.
    std::string webBase = {};
    bool headless = false;  ///< No display, debug console or crash reports.
};

class GameApp {
public:
    GameApp();
    /// Joins every thread and frees the whole game, at whatever stage it is. The window stays open.
    ~GameApp();

    /// Opens the window and starts the loading scene. On false the reason has been shown or logged.
    bool Launch(const LaunchOptions& options);

    /// Ends the main loop with a request to start again: the host then frees this app and launches a new one with the
    /// same options, in the same process and window. A choice that only loading reads, such as the arena mode, takes
    /// effect so.
    static void RequestRestart();
    /// Until the next app is made.
    static bool IsRestartRequested();

    /// The size at which the game draws on a frame of that size: as wide as designed, but at least 720 high.
    static Engine::Size FitDesignSize(Engine::Size frame, float designWidth);

private:
    GameResourceHost m_resourceHost;
    std::unique_ptr<Engine::DebugConsole> m_console;
};

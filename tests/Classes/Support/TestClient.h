// The whole client, offscreen, with a practice server in the same process. Scenarios run on it too.
// It stands in for TestScreen and the fixtures built on that; one may exist at a time.
#pragma once

#include "Classes/App/GameApp.h"
#include "Platform/Engine/Image.h"
#include "Platform/Engine/Input.h"
#include "tests/Classes/Support/LuaValues.h"
#include "tests/Support/TestFiles.h"

#include <functional>
#include <map>

class PracticeBot;
class PracticeServer;
class SpawnedServer;
namespace Practice {
class Accounts;
}

struct TestClientOptions {
    std::string resourcePath = ContentDir();
    std::string dataPath = "";  ///< A temporary folder when empty.
    /// Another server, in place of the practice server; time is then the wall clock's.
    std::optional<ServerAddress> server = {};
    int practiceServers = 1;    ///< Each is a gate of the server list.
    bool finishLoading = true;  ///< False leaves the client in its loading scene, with the worker running.
    /// The content, installed once for the process, is linked into the temporary data folder in place of being
    /// copied there: for the tests that only read it.
    bool sharedContent = false;
};

struct TestRole {
    std::string name = "Hero";  ///< UTF-8
    int job = 1;
    int gender = 1;
    std::string account = "tester";
    std::string password = "secret123";
};

/// What cannot be done throws std::runtime_error. Times are milliseconds; points are design pixels, y down.
class TestClient {
public:
    static constexpr int kDefaultLimit = 10'000;
    /// On the wall clock, where a busy machine takes longer than any stepped limit, no wait gives up sooner: a hang.
    static constexpr int kHangingLimitMs = 60'000;

    /// Ends with the main scene's first frame or, when loading fails, with its message box.
    explicit TestClient(TestClientOptions options = {});
    ~TestClient();

    /// Ends the client as closing its window would. The servers keep their state, but stand still.
    void Quit();
    /// Starts it anew on the same data folder; unless `finishLoading`, it stays in its loading scene.
    void Restart(bool finishLoading = true);
    bool IsRunning() const { return m_app != nullptr; }
    /// In the loading scene, with its worker running or its message box shown.
    bool IsLoading() const;
    /// In the loading scene, blocks until its worker has run the scripts, so that the next frame opens its window.
    void AwaitLoadingWindow();
    /// Blocks until the loading scene's worker has ended, then steps until the scene has passed on, if it can.
    void FinishLoading();
    /// With a trailing slash.
    std::string DataPath() const;

    PracticeServer& Server(size_t index = 0);
    /// Starts one more practice server, the list's last gate from the next start on. Gives its index.
    size_t AddServer();
    /// Ends the practice server and starts a fresh one on its ports, as an operator's restart does.
    void RestartServer(size_t index = 0);
    /// Gate 1 becomes `tarnix-server` in a process of its own, on that world file, and the client starts again on it,
    /// on the wall clock. The practice server of this process stops listening; bots then play on sample accounts.
    void SpawnServer(const std::string& world);
    /// Null unless SpawnServer was called.
    SpawnedServer* GetSpawnedServer() { return m_spawned.get(); }
    /// A command of gate 1's server, in this process or spawned.
    std::string RunCommand(const std::vector<std::string>& words);

    /// Each frame advances the clock by the client's own frame interval. Nothing is drawn until Capture.
    void Step(int frames = 1);
    void Wait(int milliseconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int limit = kDefaultLimit);
    /// Runs frames until `condition` holds, for the end of what runs on the wall clock beside the game (a web transfer,
    /// the voice worker): the stepped clock stands still meanwhile, so that no limit of the game's own clock is reached
    /// for the machine's slowness. False only after a minute of the wall clock, a hang.
    [[nodiscard]] bool AwaitTransfer(const std::function<bool()>& condition);
    /// Steps frames until `condition` holds, for a limit of the game's own clock on what runs on the wall clock (a
    /// transfer that crawls below its floor of speed): however many frames it takes, false only after a minute of the
    /// wall clock.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

    // Input, through the engine. A frame runs after every event.

    void Tap(Engine::Vec2 point);
    /// Waits for the window (see FindWindow) to be shown.
    void Tap(std::string_view path);
    /// A quick mouse click as the window system delivers it: the press and the release wait together in the
    /// window's event queue, and one frame takes both.
    void Click(Engine::Vec2 point);
    void Press(Engine::Key key);
    void Type(std::string_view utf8);

    /// Lets the pictures in view load first, which takes a few frames.
    Engine::Image Capture();
    /// Runs an expression or statements in the client's Lua state, and gives the first result.
    CLuaValue Eval(const std::string& code);

    // Short cuts that drive the login flow itself, past its windows.

    void LogIn(const std::string& account = "tester", const std::string& password = "secret123");
    /// Logs in and enters with that role, which the practice server makes if need be. Gives its GUID.
    uint64_t EnterWorld(const TestRole& role = {});

    /// Brings a second player into the world.
    PracticeBot& AddBot(const TestRole& role);
    PracticeBot& Bot(const std::string& roleName);
    void RemoveBot(const std::string& roleName);

private:
    void Launch();
    void RunFrame();
    void PassFrameTime();
    void Await(const std::function<bool()>& condition, std::string_view what);
    uint64_t FindOrAddRole(const TestRole& role);

    TestClientOptions m_options;
    TempDir m_temporaryData;
    std::unique_ptr<GameApp> m_app;
    // After the application, so that they end while the tables that they share with it are still there.
    std::vector<std::unique_ptr<PracticeServer>> m_servers;
    std::unique_ptr<SpawnedServer> m_spawned;
    std::unique_ptr<Practice::Accounts> m_spawnedAccounts;  // what a bot needs to know of its account there
    std::map<std::string, std::unique_ptr<PracticeBot>> m_bots;
};

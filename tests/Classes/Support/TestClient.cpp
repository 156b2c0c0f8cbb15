/*
 * Runs the real client without a display for a test, along with the practice servers and bots it
 * plays with. Everything moves in Step: time passes by one frame, then bots, servers and client
 * take their turns, and all waiting and input is built on that. Servers in this process share the
 * client's stepped clock, while a spawned or foreign server needs the wall clock. Launch hands the
 * client the servers' ports, so servers must be listening before it, and Quit, Restart and
 * SpawnServer replace the client while this object lives on. Lua code and logins need a client
 * that has finished loading.
 */
#include "tests/Classes/Support/TestClient.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/ResourceInstaller.h"
#include "Classes/App/SceneLoadingDb.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Resources/MPackDataGet.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/TextureCache.h"
#include "Platform/Engine/Window.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/SpawnedServer.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

using Engine::Input;
using Engine::MainLoop;

namespace {

constexpr char kLoopback[] = "127.0.0.1";
/// Longer than the windows take to notice a picture that has arrived.
constexpr int kPictureDelayMs = 300;
constexpr int kAppearanceLimitMs = 1000;

// Null when another scene is up, or none, so the result also serves as the test for loading.
SceneLoadingDb* LoadingScene()
{
    return dynamic_cast<SceneLoadingDb*>(MainLoop::Get().GetScene());
}

}  // namespace

TestClient::TestClient(TestClientOptions options) : m_options(std::move(options))
{
    // Singletons outlive a client, so what an earlier one left in them is cleared before anything
    // new is built.
    ResetSingletons();
    if (!m_options.server && !Engine::Clock::IsFrozen())
        Engine::Clock::Freeze();
    for (int i = 0; !m_options.server && i < m_options.practiceServers; ++i)
        AddServer();
    Launch();
}

TestClient::~TestClient()
{
    if (LoadingScene())
        Quit();  // its worker must not be in the tables while the servers end
    // The clock belongs to the whole process and would otherwise stay frozen for whatever runs
    // next.
    Engine::Clock::Unfreeze();
}

namespace {

/// The content as the client installs it, once for the process, and the tables' cache that the first client made
/// of it.
struct InstalledContent {
    TempDir tree;
    bool tablesCached = false;
};

InstalledContent& InstalledOnce(const std::string& shipped)
{
    static std::map<std::string, InstalledContent> installed;  // by the shipped tree
    // Only the first call for a shipped tree gets `made` as true and installs. References into a
    // map stay valid when others are added, so the result can be held.
    const auto [content, made] = installed.try_emplace(shipped);
    if (made && !ResourceInstaller::Install(shipped, content->second.tree.Path())) {
        // Without this a failed installation would stay in the map, and the next call would take
        // its unfinished tree for a good one.
        installed.erase(content);
        throw std::runtime_error("the content could not be installed");
    }
    return content->second;
}

/// Links `from`'s files into `to`. The client replaces a file whole when it writes one (FileSystem::WriteFile), so
/// that what one client writes never reaches another's.
void LinkFiles(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    fs::copy(from, to,
             fs::copy_options::recursive | fs::copy_options::create_hard_links | fs::copy_options::skip_existing);
}

/// The first client to finish loading leaves the cache of the tables that it made to those that follow.
void ShareTablesCache(const std::string& shipped, const std::string& data)
{
    InstalledContent& content = InstalledOnce(shipped);
    // The first cache is kept, and a client that has made none leaves the flag unset for a later
    // one.
    if (content.tablesCached || !std::filesystem::exists(data + "db"))
        return;
    // The cache goes into the installed tree itself, so the next Launch links it along with the
    // rest of the content.
    LinkFiles(data + "db", content.tree.Path("db"));
    content.tablesCached = true;
}

}  // namespace

void TestClient::Launch()
{
    // A test that names its own data path gets neither the linked content nor a part in sharing
    // the cache.
    const bool shared = m_options.sharedContent && m_options.dataPath.empty();
    if (shared)
        LinkFiles(InstalledOnce(m_options.resourcePath).tree.Path(), DataPath());
    LaunchOptions launch{.resourcePath = m_options.resourcePath, .dataPath = DataPath(), .gates = {}, .headless = true};
    if (m_options.server)
        launch.gates.push_back(*m_options.server);
    for (const auto& server : m_servers) {
        // A spawned server takes the place of the first one in this process, whose entry stays in
        // the list. Gate 0 then leads to the spawned program, and the other gates keep their
        // numbers.
        const bool spawned = m_spawned && server == m_servers.front();
        launch.gates.push_back({kLoopback, spawned ? m_spawned->GetPort() : server->GetPort()});
        launch.payGates.push_back({kLoopback, spawned ? m_spawned->GetPayPort() : server->GetPayPort()});
    }
    if (!m_servers.empty())
        launch.webBase = m_spawned ? m_spawned->GetWebBase() : m_servers.front()->GetWeb().GetBase();

    Engine::TakeShownMessages();
    m_app = std::make_unique<GameApp>();
    if (!m_app->Launch(launch)) {
        m_app.reset();
        throw std::runtime_error("the client did not start");
    }
    MainLoop::Get().SetDrawing(MainLoop::Drawing::None);
    if (m_options.finishLoading)
        FinishLoading();
    // A client that is still loading may have written only part of its cache, so nothing is shared
    // from it.
    if (shared && !IsLoading())
        ShareTablesCache(m_options.resourcePath, DataPath());
}

void TestClient::Quit()
{
    // Servers and bots stay. Step still passes time without a client, but pumps none of them.
    m_app.reset();
}

void TestClient::Restart(bool finishLoading)
{
    Quit();
    // The choice holds for this launch; the usual one is put back for later restarts, such as one
    // that the client itself requests.
    const bool usual = std::exchange(m_options.finishLoading, finishLoading);
    Launch();
    m_options.finishLoading = usual;
}

bool TestClient::IsLoading() const
{
    return m_app && LoadingScene();
}

void TestClient::AwaitLoadingWindow()
{
    if (IsLoading()) {
        // Waits in real time for the loading thread to be done with the scripts; the frame after
        // it lets the scene act on that.
        LoadingScene()->WaitForScripts();
        Step();
    }
}

void TestClient::FinishLoading()
{
    if (!IsLoading())
        return;
    // The worker reads on a thread of its own, at the pace of the disk rather than of the stepped clock.
    LoadingScene()->WaitForWorker();
    // The scene shows its window in one frame and passes on in the next.
    for (int frame = 0; frame < 2 && LoadingScene(); ++frame)
        Step();
    // The scene that follows gets a frame of its own before the test goes on.
    if (!LoadingScene())
        Step();
}

std::string TestClient::DataPath() const
{
    // The result ends in a slash because callers append names to it directly, as in DataPath() +
    // "db".
    return m_options.dataPath.empty() ? m_temporaryData.Path() : m_options.dataPath + "/";
}

PracticeServer& TestClient::Server(size_t index)
{
    if (index >= m_servers.size())
        throw std::runtime_error("there is no such practice server in this process");
    return *m_servers[index];
}

// Returns the index for Server(). The client learns its gates in Launch, so a server added later
// is known to it only after a restart.
size_t TestClient::AddServer()
{
    if (m_options.server)
        throw std::runtime_error("the client plays on another server");
    auto server = std::make_unique<PracticeServer>();
    server->GetOptions().resourceDir = m_options.resourcePath;
    server->GetOptions().timedNotices = false;  // a test that wants them says "notices on"
    server->GetOptions().auditKeep = true;      // a change that no mark says fails the test
    if (!server->Start())
        throw std::runtime_error("the practice server cannot listen");
    m_servers.push_back(std::move(server));
    return m_servers.size() - 1;
}

void TestClient::RestartServer(size_t index)
{
    std::unique_ptr<PracticeServer>& server = m_servers.at(index);
    // The ports are noted while the old server still exists, because the running client goes on
    // using them.
    const uint16_t port = server->GetPort();
    const uint16_t payPort = server->GetPayPort();
    const uint16_t webPort = server->GetWeb().GetPort();
    auto fresh = std::make_unique<PracticeServer>(server->GetOptions());
    // The old server must be gone before the new one starts, or its ports would still be taken.
    // Its options were copied just before. References that Server() gave out earlier end here.
    server.reset();
    if (!fresh->Start(port, webPort, payPort))
        throw std::runtime_error("the practice server cannot listen on its ports again");
    server = std::move(fresh);
}

void TestClient::SpawnServer(const std::string& world)
{
    if (m_servers.empty())
        throw std::runtime_error("the client plays on another server");
    // Bots and client go before the server they are connected to.
    m_bots.clear();
    Quit();
    m_servers.front()->Stop();
    // Ends a previous program first, so that two of them never work on the same world file at
    // once.
    m_spawned.reset();
    m_spawned = std::make_unique<SpawnedServer>(world, m_options.resourcePath);
    // A server of its own runs on the wall clock, so the client does too, as with any other server.
    Engine::Clock::Unfreeze();
    // The spawned server's accounts live in another process, so AddBot looks up a bot's account in
    // this set instead.
    if (!m_spawnedAccounts)
        m_spawnedAccounts = std::make_unique<Practice::Accounts>();
    Launch();
}

std::string TestClient::RunCommand(const std::vector<std::string>& words)
{
    if (words.empty())
        throw std::runtime_error("no command");
    if (m_spawned)
        return m_spawned->Run(words);
    // The first word names the command and the others are its arguments; without a spawned server
    // it goes to server 0.
    return Server().RunCommand(words[0], std::span(words).subspan(1));
}

void TestClient::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Time passes even when there is no client, so a wait after Quit still comes to its end.
        PassFrameTime();
        if (m_app)
            RunFrame();
    }
}

void TestClient::PassFrameTime()
{
    // The interval is in seconds and is rounded to whole milliseconds: 1/60 s becomes 17. On the
    // stepped clock these pass at once, without sleeping.
    const auto interval = std::lround(MainLoop::Get().GetFrameInterval() * 1000);
    if (Engine::Clock::IsFrozen())
        Engine::Clock::Advance(interval);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(interval));
}

void TestClient::RunFrame()
{
    // The servers read the client's tables, which belong to the worker during loading.
    if (!LoadingScene()) {
        // Bots go first, then the servers, then the client's frame, so the servers' answers can be
        // waiting when the client looks. A spawned server is not pumped, as it runs by itself.
        for (const auto& [name, bot] : m_bots)
            bot->Pump();
        for (const auto& server : m_servers)
            server->Pump();
        // On the stepped clock no time passes while the disk is read.
        MPackDataGet::GetInstance()->WaitForReads();
        Engine::TextureCache::Get().WaitForLoads();
    }
    MainLoop::Get().RunFrame();
    // As the desktop host does when its loop ends so.
    if (GameApp::IsRestartRequested())
        Restart();
}

void TestClient::Wait(int milliseconds)
{
    // Time moves in whole frames, so a wait may run over: with frames of 17 ms, Wait(200) takes 12
    // of them, 204 ms. A wait of 0 runs none.
    for (const int64_t end = Engine::Clock::Milliseconds() + milliseconds; Engine::Clock::Milliseconds() < end;)
        Step();
}

bool TestClient::WaitUntil(const std::function<bool()>& condition, int limit)
{
    // A server of its own runs on the wall clock, on which a busy machine takes longer than any stepped limit.
    if (!Engine::Clock::IsFrozen())
        limit = std::max(limit, kHangingLimitMs);
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time, and one met just at the limit still counts.
    for (const int64_t end = Engine::Clock::Milliseconds() + limit; !condition(); Step()) {
        if (Engine::Clock::Milliseconds() >= end)
            return false;
    }
    return true;
}

bool TestClient::AwaitTransfer(const std::function<bool()>& condition)
{
    // The limit is in real time, because a transfer takes real time whatever the stepped clock
    // says.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangingLimitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        // On the stepped clock, frames run here without any time passing, so the client's own time
        // limits cannot run out while the transfer is under way. The yield gives other threads
        // their turn.
        if (!Engine::Clock::IsFrozen())
            PassFrameTime();
        else
            std::this_thread::yield();
        if (m_app)
            RunFrame();
    }
    return true;
}

bool TestClient::StepUntil(const std::function<bool()>& condition)
{
    // Unlike in WaitUntil, the limit is real time while each frame still moves the clock, so any
    // amount of stepped time may pass before the condition holds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangingLimitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        Step();
    }
    return true;
}

void TestClient::Await(const std::function<bool()>& condition, std::string_view what)
{
    // Turns a missed condition into an exception, which ends a scenario at the step that failed
    // rather than at a later one.
    if (!WaitUntil(condition))
        throw std::runtime_error("waited in vain for " + std::string(what));
}

void TestClient::Tap(Engine::Vec2 point)
{
    Input::Get().BeginTouch(point);
    // The frame between lets the client see the finger down before it lifts.
    Step();
    Input::Get().EndTouch(point);
    Step();
}

void TestClient::Click(Engine::Vec2 point)
{
    // The window scales its frame to the design screen; the click is placed in the frame.
    const Engine::Window& window = Engine::Window::Get();
    const Engine::Vec2 origin = window.ToDesign({0, 0});
    const Engine::Vec2 scale = window.ToDesign({1, 1}) - origin;
    // Solves point = origin + scale * frame for the frame. If (0,0) maps to (0,0) and (1,1) to
    // (2,2), the point (300,100) lies at (150,50) in the frame.
    const Engine::Vec2 frame{(point.x - origin.x) / scale.x, (point.y - origin.y) / scale.y};
    // Both events go into SDL's queue before a single frame, so they take the way of a real mouse,
    // where Tap speaks to the input directly.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = static_cast<int>(std::lround(frame.x)),
                        .y = static_cast<int>(std::lround(frame.y))};
        // SDL returns 1 for a queued event, 0 for one that a filter dropped and a negative number
        // for an error.
        if (SDL_PushEvent(&event) != 1)
            throw std::runtime_error(std::string("the window takes no events: ") + SDL_GetError());
    }
    Step();
}

void TestClient::Tap(std::string_view path)
{
    // The window is looked up afresh in each frame, since it may not exist yet or may be replaced
    // while it opens. Once this returns, the lookup below cannot give null, because IsSettled is
    // false for null.
    Await([&] { return IsSettled(FindWindow(path)); }, path);
    Tap(CenterOf(*FindWindow(path)));
}

void TestClient::Press(Engine::Key key)
{
    Input::Get().PressKey(key);
    // The key is held for one frame, as a touch is in Tap.
    Step();
    Input::Get().ReleaseKey(key);
    Step();
}

void TestClient::Type(std::string_view utf8)
{
    // Without an open edit field the text would have no receiver, so a missing tap is reported
    // here.
    if (!Input::Get().IsTextInputOn())
        throw std::runtime_error("the keyboard is closed: tap an edit field first");
    Input::Get().TypeText(utf8);
    Step();
}

Engine::Image TestClient::Capture()
{
    // Gives pictures that are still arriving time to show. During loading the screen is taken as
    // it is, as waiting would move the loading on.
    if (!LoadingScene())
        Wait(kPictureDelayMs);
    return MainLoop::Get().Capture();
}

CLuaValue TestClient::Eval(const std::string& code)
{
    // The code is first compiled as an expression, so "1 + 2" gives 3. When "return" before it
    // makes no valid chunk, as with "x = 1", it is compiled as it stands. If that fails too,
    // assert raises the compiler's message.
    constexpr char kEvaluate[] = R"(function(code)
        local chunk, problem = loadstring("return " .. code, "=eval")
        if not chunk then
            chunk, problem = loadstring(code, "=eval")
        end
        return assert(chunk, problem)()
    end)";
    if (!m_app || LoadingScene())
        throw std::runtime_error("the client's scripts are not running");
    return CallLua<CLuaValue>(kEvaluate, code);
}

void TestClient::LogIn(const std::string& account, const std::string& password)
{
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    // The login goes through the handler rather than these windows, so they are closed before it
    // starts.
    CloseWnd<ServerSelect>();
    CloseWnd<LoginGUI>();
    login.SetUserNameAndPwd(account, password);
    login.SetLoginPending(true);
    login.DoServerSelect(0);
    // Only success is watched: a refused login shows up as a wait in vain.
    Await([] { return GameStatus::GetInstance()->m_loggedIn; }, "the login");
}

uint64_t TestClient::FindOrAddRole(const TestRole& role)
{
    if (m_spawned) {
        try {
            // The server refuses "guid" for a name it does not know, and the role is then added.
            // If the server has ended instead, the second Run throws as well, so that failure is
            // not hidden.
            return std::stoull(m_spawned->Run({"guid", role.name}));
        } catch (const std::runtime_error&) {
            return std::stoull(m_spawned->Run(
                {"add_role", role.account, role.name, std::to_string(role.job), std::to_string(role.gender)}));
        }
    }
    Practice::Accounts& accounts = Server().GetAccounts();
    // Server tables in this process hold names in GBK, while commands to a spawned server take the
    // name as the test wrote it.
    const std::string name = StringHelper::convertUTF8ToGBK(role.name);
    // The name alone decides: an existing role keeps its account, job and gender, whatever `role`
    // says.
    if (const Practice::Role* existing = accounts.FindRole(name))
        return existing->Guid();
    Practice::Account* account = accounts.Find(role.account);
    // An account can hold several roles, and the password counts only when the account is made
    // here.
    return accounts
        .AddRole(account ? *account : accounts.Add(role.account, role.password), name, static_cast<uint8_t>(role.job),
                 static_cast<uint8_t>(role.gender))
        .Guid();
}

uint64_t TestClient::EnterWorld(const TestRole& role)
{
    // The role must exist before the login, so that it is in the list from which it is then
    // chosen.
    const uint64_t guid = FindOrAddRole(role);
    const GameStatus& status = *GameStatus::GetInstance();
    // A client that is logged in already stays with its account, so the role has to belong to that
    // one.
    if (!status.m_loggedIn)
        LogIn(role.account, role.password);
    Step(4);  // the role list
    AutoLoginHandle::GetInstance()->HandleSelelctRole(guid);
    Await([&] { return status.m_inGame; }, "the entry into the world");
    // The result is dropped on purpose: if the player's own appearance does not come within the
    // limit, the test goes on without it.
    std::ignore = WaitUntil([&] { return !status.m_awaitingSelf; }, kAppearanceLimitMs);
    Step(2);  // the camera finds the player
    return guid;
}

PracticeBot& TestClient::AddBot(const TestRole& role)
{
    const uint64_t guid = FindOrAddRole(role);
    // The bot's place in the map is what gets it pumped in each frame, so it must be there before
    // the wait below. A second bot for the same role name replaces the first and ends references
    // to it.
    auto& bot = m_bots[role.name];
    Practice::Accounts& accounts = m_spawned ? *m_spawnedAccounts : Server().GetAccounts();
    if (!accounts.Find(role.account))
        throw std::runtime_error("there is no account " + role.account);
    bot = std::make_unique<PracticeBot>(m_spawned ? m_spawned->GetPort() : Server().GetPort(),
                                        *accounts.Find(role.account), guid);
    Await([&] { return bot->IsInWorld(); }, role.name + " to enter");
    return *bot;
}

PracticeBot& TestClient::Bot(const std::string& roleName)
{
    if (!m_bots.contains(roleName))
        throw std::runtime_error("no bot is named " + roleName);
    return *m_bots.at(roleName);
}

void TestClient::RemoveBot(const std::string& roleName)
{
    // Destroys the bot, so references from AddBot or Bot end here. An unknown name does nothing.
    m_bots.erase(roleName);
}

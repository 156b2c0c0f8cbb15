/*
 * Brings the game up in stages that rest on one another: the hosts, the installed content with its
 * search paths, the window, the start settings and at last the loading scene. A stage that fails
 * makes Launch return false, and the destructor then takes down what exists so far. Overrides from
 * the launch options are written into the parsed settings before the loading scene is run. A
 * restart is a flag of the process together with a quit of the main loop; the flag outlives the
 * app object, so the host can still read it after the app is gone, and the next constructor clears
 * it.
 */
#include "Classes/App/GameApp.h"

#include "Classes/Account/Payment.h"
#include "Classes/App/GameSettingHost.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/ResourceInstaller.h"
#include "Classes/App/SceneLoadingDb.h"
#include "Classes/Windows/Hud/GuideDlg.h"
#include "Foundation/Core/FileBaseCL.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/CrashReport.h"
#include "Platform/Engine/DebugConsole.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Window.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <tinyxml.h>

#include <charconv>

namespace FileSystem = Engine::FileSystem;

namespace {

bool g_restartRequested = false;

constexpr char kApplicationId[] = "com.kelvo.tarnix";
constexpr uint16_t kConsolePort = 5678;
const Engine::FileSystem::GameFile kCrashLog("crash.log");
constexpr float kMinDesignHeight = 720;

constexpr const char* kSearchPaths[] = {
    "res/",
    "res/config",
    "res/DB",
    "res/Font",
    "res/GUIRes",
    "res/Setting",
    "res/Setting/Skill",
    "res/Setting/Magic",
    "res/Shader",
    "res/Sound",
};

/// "MobileConfig.xml".
struct MobileConfig {
    int width = 1280;
    int height = 720;
    float sceneScale = 1;
    bool autoLogin = false;
};

MobileConfig ReadMobileConfig()
{
    MobileConfig config;
    TiXmlDocument document;
    // A missing file is parsed as an empty string. The handle then finds no "Root" and passes null
    // along, so the defaults stand and no step needs a check of its own.
    document.Parse(FileSystem::ReadFile("MobileConfig.xml").value_or("").c_str());
    const TiXmlHandle root = TiXmlHandle(&document).FirstChild("Root");

    if (const TiXmlElement* resolution = root.FirstChild("Resolution").ToElement()) {
        int width = 0;
        int height = 0;
        resolution->QueryIntAttribute("Width", &width);
        resolution->QueryIntAttribute("Height", &height);
        // Width and height are taken together or not at all. An attribute that is missing or no
        // number leaves its 0 and fails the first test; a side above kMaxSide fails the second.
        if (std::min(width, height) > 0 && std::max(width, height) <= Engine::Image::kMaxSide) {
            config.width = width;
            config.height = height;
        }
    }
    if (const TiXmlElement* scale = root.FirstChild("SceneScale").ToElement())
        scale->QueryFloatAttribute("Scale", &config.sceneScale);
    if (const TiXmlElement* login = root.FirstChild("AutoLogin").ToElement())
        login->QueryBoolAttribute("Login", &config.autoLogin);
    return config;
}

/// "12.5 MB", or "300 KB" below a megabyte; rounded up, since it is what must at least be made free.
std::string RoomText(uintmax_t bytes)
{
    constexpr uintmax_t kKilo = 1024, kMega = kKilo * kKilo;
    // 307200 bytes read "300 KB" and 307201 read "301 KB"; one byte short of a megabyte reads
    // "1024 KB".
    if (bytes < kMega)
        return std::to_string((bytes + kKilo - 1) / kKilo) + " KB";
    // Counts tenths of a megabyte in whole numbers, rounded up: 1048577 bytes give 11534345 /
    // 1048576 = 11, which reads "1.1 MB".
    const uintmax_t tenths = (bytes * 10 + kMega - 1) / kMega;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

/// Before the content is installed there are no texts to take it from, and before the window there are no windows.
void TellMissingRoom(uintmax_t bytes, const std::string& workPath, bool headless)
{
    const std::string folder = workPath.ends_with('/') ? workPath.substr(0, workPath.size() - 1) : workPath;
    const std::string text = "Tarnix cannot install its content: " + RoomText(bytes) +
                             " more of free room is needed in " + folder +
                             ". Please make room there and start the game again.";
    if (headless)
        Engine::ShowMessageBox(text, "Tarnix");
    else
        Engine::ShowMessageBoxWithoutWindow(text, "Tarnix");
}

bool SetUpFiles(const LaunchOptions& options)
{
    const std::string workPath = FileSystem::GetWritablePath();
    const ResourceInstaller::Result installed = ResourceInstaller::Install(options.resourcePath, workPath);
    if (!installed) {
        // A count above 0 marks the failure that the player can mend by making room; for any
        // other, no message is shown here.
        if (installed.missingBytes > 0)
            TellMissingRoom(installed.missingBytes, workPath, options.headless);
        return false;
    }
    // The files are looked up in the copy under the writable folder, not in the shipped tree, so
    // this has to follow the installation.
    FileSystem::SetResourcePath(workPath + "res");
    for (const char* folder : kSearchPaths)
        FileSystem::AddSearchPath(folder);
    return true;
}

bool OpenWindow(const MobileConfig& config, bool headless)
{
    Engine::Window& window = Engine::Window::Get();
    if (!window.Open({.width = config.width, .height = config.height, .headless = headless}))
        return false;
    // The frame is read back from the open window instead of being taken from the config, of which
    // only the width counts here. The engine, SystemUtil and DrawInfo are each told the result and
    // have to agree on it.
    const Engine::Size design = GameApp::FitDesignSize(window.GetFrameSize(), static_cast<float>(config.width));
    window.SetDesignSize(design);
    SystemUtil::win_width = design.width;
    SystemUtil::win_height = design.height;
    DrawInfo::GetInstance()->SetScreenInfo(static_cast<int>(design.width), static_cast<int>(design.height));
    return true;
}

void SetUpStatus(const MobileConfig& config, const GameStartSetting& start)
{
    GameStatus& status = *GameStatus::GetInstance();
    const Engine::Size frame = Engine::Window::Get().GetFrameSize();
    status.m_frameWidth = static_cast<int>(frame.width);
    status.m_frameHeight = static_cast<int>(frame.height);
    status.SetSceneScale(config.sceneScale);
    status.m_autoLoginOffer = status.m_autoLoginAllowed = status.m_enterGameRequested = config.autoLogin;

    status.m_bundleId = start.m_Package;
    // Any other grid width leaves the angle mode as it was.
    if (start.m_GridWidth == 48)
        status.m_mapAngleMode = GameStatus::kAngle48;
    else if (start.m_GridWidth == 60)
        status.m_mapAngleMode = GameStatus::kAngle60;
}

/// The gates keep the name of the list's first server.
void ReplaceGates(const std::vector<ServerAddress>& gates)
{
    std::vector<std::string>& entries = GameSettingParse::GetInstance()->GetServerList()->m_ServerInfo;
    // An entry reads "name|host|port", so "East|hostA|7000" gives "East"; without any entry the
    // first gate's host serves as the name. The name is copied out before the list is cleared, and
    // gates must not be empty, since its front is read.
    const std::string name =
        entries.empty() ? gates.front().host : entries.front().substr(0, entries.front().find('|'));
    entries.clear();
    for (const ServerAddress& gate : gates)
        entries.push_back(name + '|' + gate.host + '|' + std::to_string(gate.port));
}

void ReplacePayGates(const std::vector<ServerAddress>& gates)
{
    std::string& list = GameSettingParse::GetInstance()->GetServerList()->m_CloudGateList;
    list.clear();
    // Gates a:1 and b:2 become "a:1;b:2", with no separator before the first.
    for (const ServerAddress& gate : gates)
        list += (list.empty() ? "" : ";") + gate.host + ':' + std::to_string(gate.port);
}

/// The voice clips, the content delivery and the channel services of one web service, as the practice server offers
/// them.
void ReplaceWebBase(const std::string& base)
{
    GameServerList& servers = *GameSettingParse::GetInstance()->GetServerList();
    servers.m_RecordUpDownloadUrl = base + "voice/";
    servers.m_DownloadResUrl = base + "cdn/";
    KeySettings& keys = *KeySettings::GetInstance();
    keys.m_accountServiceUrl = base + "account/";
    keys.m_payServiceUrl = base + "pay/";
    keys.m_unionApiUrl = base + "union/";
    keys.m_ucPayNotifyUrl = base + "pay/ucpaynotify.do";
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text)
{
    // The last colon divides the text, so "a:b:80" gives the host "a:b". An empty host is refused,
    // and so is a '|', which would break the entries that ReplaceGates joins with it.
    const size_t colon = text.rfind(':');
    if (colon == 0 || colon == text.npos || text.find('|') != text.npos)
        return std::nullopt;
    uint16_t port = 0;
    // The 16-bit type bounds the port: "70000" is out of range. "80x" stops short of the end, and
    // an empty port or 0 is refused as well.
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), port);
    if (error != std::errc() || end != text.end() || port == 0)
        return std::nullopt;
    return ServerAddress{std::string(text.substr(0, colon)), port};
}

GameApp::GameApp()
{
    g_restartRequested = false;
}

GameApp::~GameApp()
{
    // The scene goes first, and the loading worker with it; the windows go while all that they sign off from is there.
    Engine::MainLoop::Get().Reset();
    // The guides that wait for their turn are the game's, as the windows are: the next game begins without them.
    GuideDlg::DelAllGuideDlg();
    // After a Launch that failed early there may be no window manager, and then there are no
    // windows to destroy.
    if (RDUIManagerCL::PeekInstance())
        RDDestroyGUI();
    ResetSingletons();
    // What this game installed and learnt ends with it: the next game, in this process, starts as a new one would.
    SettingHost::SetInstance(nullptr);
    Payment::ForgetAgentKey();
    GameGUIDataBridge::SetInstance(nullptr);
    Engine::MainLoop::Get().Reset();  // whatever the destructors have scheduled
    // The installed host is a member of this object and dies right after this body, so the pointer
    // to it is withdrawn first.
    IResourceHost::Install(nullptr);
    FileSystem::Reset();
}

bool GameApp::Launch(const LaunchOptions& options)
{
    // Has to come first, because SetUpFiles asks for the writable path and installs the content
    // there.
    if (!options.dataPath.empty())
        FileSystem::SetWritablePath(options.dataPath);
    if (!options.headless) {
        m_console = std::make_unique<Engine::DebugConsole>(kConsolePort);
        CrashReport::Init(kApplicationId, kCrashLog.Path());
    }
    FileBaseCL::Install();
    GameSettingHost::Install();
    IResourceHost::Install(&m_resourceHost);
    if (!SetUpFiles(options))
        return false;

    // Read after SetUpFiles, which has set the search paths by which the file is found.
    const MobileConfig config = ReadMobileConfig();
    if (!OpenWindow(config, options.headless))
        return false;

    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    if (!start) {
        Engine::ShowMessageBox(Wording("GameStartSetting 加载失败"), "");
        return false;
    }
    SetUpStatus(config, *start);
    // The check is needed for more than keeping the parsed list: ReplaceGates reads the first gate
    // without looking whether there is one.
    if (!options.gates.empty())
        ReplaceGates(options.gates);
    if (!options.payGates.empty())
        ReplacePayGates(options.payGates);
    if (!options.webBase.empty())
        ReplaceWebBase(options.webBase);

    // Puts the tick on the clock before the first scene runs, so that the frames which advance it
    // do not start with a large drift.
    RDSetTickCount(SystemUtil::getTime());
    Engine::MainLoop::Get().RunScene(Engine::MakeRef<SceneLoadingDb>());
    return true;
}

void GameApp::RequestRestart()
{
    g_restartRequested = true;
    Engine::MainLoop::Get().Quit();
}

bool GameApp::IsRestartRequested()
{
    return g_restartRequested;
}

// Keeps the frame's proportions in both cases. For a design width of 1280, a frame of 1024 by 768
// gives 1280 by 960. A frame of 2400 by 1080 would give a height of only 576, so the height is set
// to 720 and the width grows to 1600. Both sides of the frame must be above 0, as they are divided
// by.
Engine::Size GameApp::FitDesignSize(Engine::Size frame, float designWidth)
{
    const float height = frame.height * designWidth / frame.width;
    if (height >= kMinDesignHeight)
        return {designWidth, height};
    return {frame.width * kMinDesignHeight / frame.height, kMinDesignHeight};
}

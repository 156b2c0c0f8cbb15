/*
 * Loads the game on two threads. OnEnter sets up on the main thread what the progress bar needs,
 * builds a list of steps, and starts a worker that runs them in order while Update draws how far
 * it has come. The two meet in a few atomics and in a lock that keeps them from using the canvas
 * at once. When the scripts are ready, Update also opens the loading window; when all steps are
 * done and no download is running, it moves on to the main scene.
 */
#include "Classes/App/SceneLoadingDb.h"
#include "Classes/Downloads/DownManager.h"
#include "Classes/Downloads/ResourceDownload.h"
#include "Classes/Voice/RecordThread.h"

#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/NodeCanvasCL.h"
#include "Classes/App/ResourceInstaller.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CMonsInfoDataMgr.h"
#include "Classes/DataMgr/CMonsterNPCDataMgr.h"
#include "Classes/DataMgr/CRegionDataMgr.h"
#include "Classes/DataMgr/UserGuideMgr.h"
#include "Classes/LuaCom/GameBaseBridgeCL.h"
#include "Classes/LuaCom/GameGUIDataBridgeCL.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaStartup.h"
#include "Classes/Magic/CMagicTemplateManagerCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Login/LoadingUI.h"
#include "Classes/Windows/Moba/MOBALoadingUI.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/CModelSelectRangeMgr.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/QuestTemplate.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "GameData/Texts/NameManager.h"
#include "Platform/Engine/CrashReport.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace FileSystem = Engine::FileSystem;

namespace {

constexpr int kTextLoadingConfiguration = 422;
constexpr int kTextLoadingDownload = 423;
constexpr const char* kEssentialTables[] = {"item", "monster", "npc", "skill", "att", "buff", "map"};

/// The server list names the area, and the area every further path.
void ChooseArea()
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    GameStatus& status = *GameStatus::GetInstance();
    GameServerList& servers = *settings.GetServerList();
    if (servers.m_AreaID.empty())
        servers.m_AreaID = "0";
    status.m_oemId = servers.m_oemID;
    // One client serves every channel: the tree's server list names the one of this build, if any.
    status.m_channelTag = servers.m_oemID;
    CrashReport::setChannel(servers.m_AgentID);
    // The order matters: the setting path is asked for only after the area is set, and the server
    // info is read only after the settings have that path.
    status.SetExteraDataPath(servers.m_AreaID);
    settings.SetSettingPath(status.GetSettingDataPath());
    settings.SetServerInfoList();
}

void StartNetwork()
{
    CNetMgr::GetInstance()->InitNetManager();
    CNetMgr::GetInstance()->PayTestInitialize();
}

void LoadTables()
{
    const GameStatus& status = *GameStatus::GetInstance();
    DATA::ItemConfig::sm_settingsSet = status.m_mapAngleMode;
    DBManager& tables = *DBManager::GetInstance();
    tables.SetDBDataPath(status.GetDBDataPath());
    tables.LoadData();
    // The exception ends up in ThreadFunc, which stops the loading and requests a repair, so that
    // the next Install compares every file instead of trusting its stamp.
    for (const char* name : kEssentialTables) {
        if (!FileSystem::FileExists(GetReadXMLPath(status.GetDBDataPath(), name)))
            throw std::runtime_error(std::string("the table ") + name + " is missing");
    }
}

void LoadScripts()
{
    // Both bridges are in place before the scripts start, and the globals below are read only
    // after the scripts have had their chance to set them.
    GameGUIDataBridge::SetInstance(std::make_unique<GameGUIDataBridgeCL>());
    GameBaseBridge::SetInstance(std::make_unique<GameBaseBridgeCL>());
    StartLua();
    RDItemCtrlCL::ReadScriptOptions();
    GameStatus::GetInstance()->m_newAvatar = LuaAux::GetLuaGlobal("UseNewAvatart", true);
    MOBAManager& moba = *MOBAManager::GetInstance();
    moba.m_bMOBAMode = LuaAux::GetLuaGlobal("MOBAMode", false);
    moba.m_authorText = LuaAux::GetLuaGlobal("MOBAAuthorText", MOBAManager::kDefaultAuthorText);
}

void LoadResourceIndexes()
{
    // Needs m_newAvatar, which LoadScripts sets, so this step has to come after that one.
    SetUpResources({.userResourceId = GameSettingParse::GetInstance()->GetServerList()->m_UserResourceID,
                    .newAvatar = GameStatus::GetInstance()->m_newAvatar});
    const int mode = GameStatus::GetInstance()->m_mapAngleMode;
    // Other modes leave the three names as they are. With kAngle48 they become "res/resource3/",
    // "resource3" and "DownloadData3".
    if (mode == GameStatus::kAngle48 || mode == GameStatus::kAngle60) {
        const std::string number = mode == GameStatus::kAngle48 ? "3" : "4";
        DownManager::RES_PREFIX = "res/resource" + number + "/";
        MPackDataServer::RESOURCE_FLODER_NAME = "resource" + number;
        ResourceDownload::m_DownloadFolderName = "DownloadData" + number;
    }
}

void LoadSound()
{
    CSoundManagerCL::GetInstance()->Init();
    if (const GameAudioSetting* audio = GameSettingParse::GetInstance()->GetGameAudioSetting()) {
        CSoundManagerCL::GetInstance()->ApplySetting(*audio);
        CSoundHelp::GetInstance()->ApplySetting(*audio);
    }
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    // The recorder is handed the sound manager's system, so it is set up after the manager's own
    // Init.
    RecordThread::GetInstance()->Init(CSoundManagerCL::GetInstance()->GetSystem(),
                                      FileSystem::GetWritablePath() + "Temp/",
                                      servers ? servers->m_RecordUpDownloadUrl : "", servers ? servers->m_AreaID : "");
}

// Runs after kScriptsReady and without the canvas lock, while the main thread may be in Lua or
// drawing. A store added here must touch neither.
void LoadSmallStores()
{
    CMagicTemplateManagerCL::GetInstance()->Load(GameStatus::GetInstance()->GetSettingDataPath());
    NameManager::GetInstance()->loadXml();
    CModelSelectRangeMgr::GetInstance()->Load(GameStatus::GetInstance()->GetSettingDataPath());
    UserGuideMgr::GetInstance()->LoadXml();
    CMonsInfoDataMgr::GetInstance()->Load();
    CMonsterNPCDataMgr::GetInstance()->Load();
    CRegionDataMgr::GetInstance()->Load();
    GameSence::GetInstance()->LoadMapArchives();
}

}  // namespace

void SceneLoadingDb::OnEnter()
{
    // The bar needs its texts, paths and canvas at once, and connections belong to this thread.
    MultiLanguageManager::GetInstance()->Init();
    ChooseArea();
    StartNetwork();
    CreateCanvas();

    // The quest folders are listed here, on the main thread, so ChooseArea must have set the paths
    // by now. The list has to be complete before the worker starts to read it.
    m_steps = MakeSteps();
    m_worker = std::jthread([this](const std::stop_token& stop) { ThreadFunc(stop); });
    // EnterMainScene cancels by the same Node pointer, hence the cast in both places.
    Engine::Scheduler::Get().Every(static_cast<Node*>(this), "update", 0, [this](float) { Update(); });
}

void SceneLoadingDb::OnExit()
{
    // The worker looks at the request only between steps, so leaving can take as long as the step
    // in progress. It must be waited for, because it uses this object's members.
    m_worker.request_stop();
    WaitForWorker();
}

void SceneLoadingDb::WaitForWorker()
{
    // After a first join the thread is no longer joinable, so OnExit may call this again after an
    // outside caller has.
    if (m_worker.joinable())
        m_worker.join();
}

void SceneLoadingDb::WaitForScripts()
{
    // Either flag ends the wait. kWorkerEnded is set after a failure too, so a script that throws
    // does not leave the caller blocked.
    for (unsigned state = m_workerState; state == 0; state = m_workerState)
        m_workerState.wait(state);
}

void SceneLoadingDb::AddWorkerState(WorkerState state)
{
    // Flags are added and never cleared: 1 once the scripts are ready, then 3 when the worker
    // ends. Without the notification WaitForScripts could sleep on.
    m_workerState |= state;
    m_workerState.notify_all();
}

void SceneLoadingDb::CreateCanvas()
{
    const int width = static_cast<int>(SystemUtil::win_width);
    const int height = static_cast<int>(SystemUtil::win_height);
    FontSetting::GetInstance()->LoadSetting(GameStatus::GetInstance()->GetExteraDataPath());
    auto canvas = std::make_unique<NodeCanvasCL>(width, height);
    // The plain pointer is taken before the move, since the manager owns the canvas from then on.
    m_canvas = canvas.get();
    CanvasManagerCL::GetInstance()->SetScreenCanvas(std::move(canvas));
    m_canvas->Init(false);
    RDGetUIManager()->SetDeskTopSizeM(width, height);

    const auto screen = Engine::MakeRef<Node>();
    screen->SetPosition(0, SystemUtil::win_height);
    AddChild(screen);
    m_screen = screen.Get();
}

std::vector<SceneLoadingDb::Step> SceneLoadingDb::MakeSteps()
{
    // The lock is held for the whole step. Update only tries it, so frames are skipped meanwhile
    // and the main thread is not blocked.
    const auto withCanvas = [this](void (*step)()) {
        return [this, step] {
            const std::lock_guard lock(m_canvasLock);
            step();
        };
    };
    // The bar counts every step alike, whatever its length. With 12 quest files there are 7 steps
    // here, 1 that clears the quests and 12 that parse, so 5 finished steps of 20 show as 25
    // percent.
    std::vector<Step> steps = {
        LoadTables,
        withCanvas(LoadScripts),
        withCanvas(LoadResourceIndexes),
        [] { GameSettingParse::GetInstance()->GetGameItemSettingData(); },
        LoadSound,
        [this] { AddWorkerState(kScriptsReady); },  // from here on Lua belongs to the main thread
        LoadSmallStores,
    };
    LoadQuestFromDir(steps);
    return steps;
}

/// One step for each quest file. A file of the area's overlay hides the shipped one of its name.
void SceneLoadingDb::LoadQuestFromDir(std::vector<Step>& steps)
{
    // Comes before the parsing steps, which use the instance made here.
    steps.push_back([] {
        QuestTemplate::CreateInstance();
        QuestTemplate::sm_poInstance->quests.clear();
    });
    std::set<std::string> taken;
    for (const std::string& folder :
         {GameStatus::GetInstance()->GetTaskPath(), FileSystem::GetWritablePath() + "res/task/"}) {
        for (const std::string& name : FileSystem::ListDirectory(folder)) {
            // The area's folder is listed first, so a name found in both folders is already taken
            // when the shipped one comes up. Names ending in a slash are folders and are passed
            // over.
            if (!name.ends_with('/') && taken.insert(name).second)
                steps.push_back([path = folder + name] { QuestTemplate::sm_poInstance->parse(path); });
        }
    }
}

void SceneLoadingDb::ThreadFunc(const std::stop_token& stop)
{
    try {
        // The count rises only after a step has returned. A step that throws is therefore not
        // counted, the total is never reached, and Update does not leave the scene.
        for (; m_finishedSteps < m_steps.size() && !stop.stop_requested(); ++m_finishedSteps)
            m_steps[m_finishedSteps]();
    } catch (const std::exception& error) {
        LogError("Loading failed: %s", error.what());
        ResourceInstaller::RequestRepair(FileSystem::GetWritablePath());
        m_failed = true;
        // The box is modal; shown from here, it would keep the program from ending.
        Engine::Scheduler::Get().Post([] { Engine::ShowMessageBox(Wording("DB 加载失败，请尝试修复资源"), ""); });
    }
    // Reached after success, failure and an early stop alike, as WaitForScripts relies on it.
    AddWorkerState(kWorkerEnded);
}

void SceneLoadingDb::Update()
{
    // Read once, because the worker may go on counting during this frame, and the test and the
    // percentage should agree.
    const size_t finished = m_finishedSteps;
    const bool loaded = finished == m_steps.size();
    if (loaded) {
        DownManager::ALLOW_DOWN = true;
        // What the loading steps asked for arrives before the world shows, and the window shows at least once,
        // however soon after the scripts the worker ends.
        if (m_windowOpened && !DownManager::GetInstance()->isDownloadingRes())
            return EnterMainScene();
    }

    // Fails while the worker is in a step that uses the canvas; the last picture then stays until
    // a later frame. Leaving for the main scene is decided above, before the lock is held.
    const std::unique_lock lock(m_canvasLock, std::try_to_lock);
    if (!lock)
        return;
    RDSetTickCount(SystemUtil::getTime());
    if (loaded)
        m_canvas->DrawProgerssInterFace(100, Text(kTextLoadingDownload), m_screen);
    else
        UpdateLoadingBarPercent(static_cast<int>(finished * 100 / m_steps.size()));
    // The flag stays set when a later step fails, so the window goes on being updated and drawn
    // then.
    if (m_workerState & kScriptsReady)
        UpdateLoadingWindow();
}

void SceneLoadingDb::UpdateLoadingBarPercent(int percent)
{
    if (MOBAManager::IsOn()) {
        // The canvas takes UTF-8, so the text is converted first. A text "Loading" at 40 is drawn
        // as "Loading 40 % ...".
        const std::string text = StringHelper::convertGBKToUTF8(MOBAManager::GetInstance()->m_configText, true);
        m_canvas->DrawMOBAProgerssInterFace(percent, Format("%s %d %% ...", text, percent), m_screen);
    } else {
        m_canvas->DrawProgerssInterFace(percent, Text(kTextLoadingConfiguration), m_screen);
    }
}

/// The window is built by a script, so it can open only once the scripts are there.
void SceneLoadingDb::UpdateLoadingWindow()
{
    // The exchange gives back the old value, so the window is opened on the first call only.
    // Update also waits for this flag before it leaves.
    if (!std::exchange(m_windowOpened, true)) {
        AddChild(RDGetWndDeskTop()->GetNode(), GameMain::kDesktopZOrder);
        if (MOBAManager::IsOn())
            ShowWnd<MOBALoadingUI>();
        else
            ShowWnd<LoadingUI>();
    }
    RDGuiUpDatedataM();
    RDGuiRender(m_canvas);
}

void SceneLoadingDb::EnterMainScene()
{
    // Cancelled first, so that no further Update runs on a scene that is being replaced.
    Engine::Scheduler::Get().CancelAll(static_cast<Node*>(this));
    if (MOBAManager::IsOn())
        CloseWnd<MOBALoadingUI>();
    else
        CloseWnd<LoadingUI>();
    Engine::MainLoop::Get().RunScene(GameMain::createScene());
}

/*
 * Runs the frame and routes input, both through WndProc. From onEnter on, the scheduler sends it
 * Timer messages, which GameMessageProc turns into OnTimmer; that collects textures, renders and
 * lets the packs and downloads go on. RenderProcess advances the tick and chooses the frame
 * interval before it may skip the frame; otherwise it updates the world and the windows, draws
 * them and runs the script tasks. Touch messages take the same way in, but reach the world only if
 * the windows pass them on or the world is owed the release.
 */
#include "Classes/App/GameMain.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/TimerBaseCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Downloads/DownManager.h"
#include "Classes/LuaCom/LuaTask.h"
#include "Classes/Voice/RecordThread.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Resources/MPackDataGet.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "Platform/Engine/Events.h"
#include "Platform/Engine/Layer.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr char kChatWindowPath[] = "GameMainInterface\\ChatWindow";
constexpr char kMenuPanelPath[] = "GameMainInterface\\MenuWnd\\MenuPanel";

constexpr char kDesktopName[] = "rootUI";
constexpr int kDesktopTag = 3333333;
constexpr int kPointerImageTag = 1;

constexpr uint32_t kFrameMs = 17;
constexpr uint32_t kIdleFrameMs = 34;
constexpr int kMaxTickDriftMs = 35;
constexpr uint32_t kIdleAfterMs = 1000;
constexpr uint32_t kCollectionIntervalMs = 3000;
constexpr uint32_t kVoiceUpdateMs = 300;
constexpr uint32_t kDisconnectDelayMs = 5000;

/// Even steps make even motion, so the tick follows the clock only once the two have drifted apart.
void AdvanceTick()
{
    const uint32_t now = SystemUtil::getTime();
    const uint32_t tick = RDGetTickCount();
    // The signed cast keeps the difference right when the 32-bit counters wrap. With the tick at
    // 1000, a clock at 1035 still gives 1017, while a clock at 1036 makes the tick jump to 1036. A
    // tick that is up to 35 ms ahead also gets its 17.
    const int64_t drift = static_cast<int32_t>(now - tick);
    RDSetTickCount(std::abs(drift) <= kMaxTickDriftMs ? tick + kFrameMs : now);
    RDAddFrameCount();
}

}  // namespace

// The node that the engine runs as the scene. It has no state of its own and passes its entry and
// exit on to the singleton.
class GameMain::Scene final : public Engine::Layer {
    void OnEnter() override { GetInstance()->onEnter(); }
    void OnExit() override { GetInstance()->onExit(); }
};

GameMain::GameMain() : m_scene(Engine::MakeRef<Scene>()), m_pointerLayer(Engine::MakeRef<Engine::Node>())
{
    // One step above the desktop, so that a dragged icon lies over the windows.
    m_scene->AddChild(m_pointerLayer, kDesktopZOrder + 1);
}

GameMain::~GameMain() = default;

Engine::RefPtr<Engine::Node> GameMain::createScene()
{
    const Engine::RefPtr<Engine::Node> scene = GetInstance()->m_scene;
    Engine::Node* desktop = RDGetWndDeskTop()->GetNode();
    desktop->SetTag(kDesktopTag);
    scene->AddChild(desktop, kDesktopZOrder, kDesktopName);
    // The open chat lies under the panels that it opens, and still takes the touches meant for it.
    RDGetUIManager()->SetTouchFirstWndPath(kChatWindowPath);
    // The menu's panel belongs to the interface, beneath the windows that the player opens from it.
    RDGetUIManager()->SetPanelOverOpenedPath(kMenuPanelPath);
    scene->SetPosition(Engine::Window::Get().GetVisibleOrigin().x, 0);
    // The lambda holds the timer object, which therefore lives as long as the hook does.
    Engine::MainLoop::Get().SetTimerHook([timer = std::make_shared<TimerBaseCL>()] { timer->OnTimer(); });
    return scene;
}

void GameMain::onEnter()
{
    // Counts the first collection interval from the entry; a 0 left here would make the first
    // frames collect at once.
    m_lastCollection = SystemUtil::getTime();
    Engine::Input::Get().AddListener(this);
    Engine::Events::Get().Listen(this, Engine::kEventForeground, [this] { OnEnterForeGround(); });
    Engine::Scheduler::Get().Every(this, "timer", 0, [this](float) { WndProc({.id = WndMessage::Timer}); });
    AttachWorld();
    m_autoQuest.Init();
}

void GameMain::onExit()
{
    // Takes back what onEnter registered under this pointer before the caches that the frames draw
    // from are released.
    Engine::Scheduler::Get().CancelAll(this);
    Engine::Events::Get().StopListening(this);
    Engine::Input::Get().RemoveListener(this);
    ReleaseResourceCaches();
}

int GameMain::WndProc(const WndMsg& msg)
{
    const bool isTimer = msg.id == WndMessage::Timer;
    if (!m_canTouch && !isTimer)
        return kMsgPassed;
    // Stored before the message is posted, so that a window handling it already finds the new
    // position.
    if (msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonDown || msg.id == WndMessage::RButtonDown)
        MouseManagerCL::GetInstance()->SetMousePos(msg.Pixel().x, msg.Pixel().y);

    // No window may stop the frame by swallowing its timer, or keep the player walking by swallowing the release.
    const bool owedToWorld = isTimer || (msg.id == WndMessage::LButtonUp && m_worldPressed);
    // The windows get the message in any case; only their answer is overruled. A release is owed
    // to the world only if the world got the press, since m_worldPressed is set in
    // GameMessageProc, which a press taken by a window does not reach.
    if (RDPostMessageGUI(msg) == kMsgConsumed && !owedToWorld)
        return kMsgConsumed;
    return GameMessageProc(msg);
}

int GameMain::GameMessageProc(const WndMsg& msg)
{
    switch (msg.id) {
    case WndMessage::Timer:
        OnTimmer();
        return kMsgConsumed;
    case WndMessage::LButtonDown:
        m_worldPressed = true;
        doTouchStart(msg.point, msg.touchIndex, false);
        return kMsgConsumed;
    case WndMessage::MouseMove:
        doTouchMove(msg.point, msg.touchIndex, false);
        return kMsgConsumed;
    case WndMessage::LButtonUp:
        m_worldPressed = false;
        doTouchEnded(msg.point, msg.touchIndex, false);
        return kMsgConsumed;
    default:
        return kMsgPassed;
    }
}

void GameMain::OnTimmer()
{
    TextureGC(false);
    RenderProcess();
    CheckPendingDisconnect();
    MPackDataGet::GetInstance()->Update();
    DownManager::getInstance()->Update();
    GameItemData::GetInstance()->ClearTempDecodeItemInfo();
}

void GameMain::TextureGC(bool force)
{
    const uint32_t now = SystemUtil::getTime();
    // The unsigned difference stays right when the clock wraps. A forced collection skips the wait
    // and also starts the interval anew.
    if (!force && now - m_lastCollection < kCollectionIntervalMs)
        return;
    m_lastCollection = now;
    CollectTextures(force);
}

/// Hangs up on a server that does not answer the request to leave.
void GameMain::CheckPendingDisconnect()
{
    uint32_t& quitTick = GameStatus::GetInstance()->m_quitTick;
    // A mark of 0 means that no request to leave is pending. One set at tick 10000 is still waited
    // for at 15000 and given up at 15001.
    if (quitTick == 0 || static_cast<int32_t>(RDGetTickCount() - quitTick) <= static_cast<int>(kDisconnectDelayMs))
        return;
    // Clears the mark in GameStatus itself, through the reference, so the next frame does not
    // disconnect again.
    quitTick = 0;
    CNetMgr::GetInstance()->Disconnect();
}

void GameMain::RenderProcess()
{
    AdvanceTick();
    ChooseFrameInterval();
    // Comes after the tick and the interval, so game time goes on through skipped frames too.
    if (SkipsFrame())
        return;
    UpdateWorld();
    RDGuiUpDatedataM();
    Render();
    LuaTask::GetInstance()->Run();
}

/// Half the frames are enough while nothing moves. The gate test is timed by the frame, so it gets all of them.
void GameMain::ChooseFrameInterval()
{
    const uint32_t now = SystemUtil::getTime();
    const Engine::Vec2 camera = GetCameraPos();
    // A held touch counts as movement even while the camera rests.
    if (camera != m_lastCameraPos || m_trackedTouch)
        m_lastMovement = now;
    m_lastCameraPos = camera;

    const bool moving = GameStatus::GetInstance()->m_inGame && now - m_lastMovement <= kIdleAfterMs;
    // The condition groups as (moving || NetTestting()) ? kFrameMs : kIdleFrameMs. Outside the
    // world moving is false, so without a gate test the interval there is 34 ms.
    const uint32_t interval = moving || CNetMgr::GetInstance()->NetTestting() ? kFrameMs : kIdleFrameMs;
    Engine::MainLoop::Get().SetFrameInterval(interval / 1000.0f);
}

void GameMain::Render()
{
    // The count is raised before OnFirstFrame runs, so HasRendered already answers true while the
    // server selection is being opened.
    if (m_renderPasses++ == 0)
        OnFirstFrame();
    GameItemData::GetInstance()->UpdataItemToUI();
    RenderWorld();
    ICanvas* canvas = CanvasManagerCL::GetInstance()->GetScreenCanvas();
    RDGuiRender(canvas);
    MouseManagerCL::GetInstance()->RenderMouseImg(canvas, kPointerImageTag, m_pointerLayer.Get());
    UpdateVoice();
    UpdateAutoQuest();
}

RecordThread* GameMain::GetRecord()
{
    return RecordThread::GetInstance();
}

/// Voice messages are encoded and reported at most every 300 ms, and only in the world.
void GameMain::UpdateVoice()
{
    const uint32_t now = SystemUtil::getTime();
    if (!GameStatus::GetInstance()->m_inGame || now - m_lastVoiceUpdate <= kVoiceUpdateMs)
        return;
    m_lastVoiceUpdate = now;
    GetRecord()->Update();
}

void GameMain::OnFirstFrame()
{
    CanvasManagerCL::GetInstance()->GetScreenCanvas()->SetInitEnd(true);
    // The server list is set up before the window that offers the servers is shown.
    AutoLoginHandle::GetInstance()->InitServerList();
    ShowWnd<ServerSelect>();
}

// The main scene's dealings with the world and the local player.
#include "Classes/App/GameMain.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/MOBAPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/MouseManager.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Drawing/QVCamera.h"

#include <cmath>

namespace {

// Compared in SkipsFrame() with a strict "greater than": at 30'000 every frame is still shown, and
// the halving starts at 30'001.
constexpr uint32_t kLongFightMs = 30'000;

// Null outside the world even while GameSence still holds a player, so callers cover both cases
// with one check.
RDSmartPtr<CPlayerSelfCL> GetActivePlayer()
{
    return GameStatus::GetInstance()->m_inGame ? GameSence::GetInstance()->GetPlayerSelf() : nullptr;
}

// The casts cut the fraction off towards zero: 10.9 becomes 10, and -0.5 becomes 0.
RDPoint ToPixel(Engine::Vec2 point)
{
    return {static_cast<int32_t>(point.x), static_cast<int32_t>(point.y)};
}

/// A joystick touches the world whole cells away from the player's cell, which it reckons with y upwards.
TerrainPoint GetJoystickOffset(Engine::Vec2 point)
{
    const GameSence* world = GameSence::GetInstance();
    // The distance from the middle of the window, in cells. With a cell 50 pixels wide, a point
    // 120 pixels to the right gives 2.4.
    const float x = (point.x - SystemUtil::win_width / 2) / static_cast<float>(DrawInfo::m_GridWidth);
    const float y = (point.y - SystemUtil::win_height / 2) / static_cast<float>(DrawInfo::m_GridHeight);
    // The player's offset within its cell is added before rounding: 2.4 with an offset of 0.2 is
    // 2.6 and gives 3 cells. For y it is subtracted, because y counts upwards here.
    return {static_cast<int>(std::lround(x + world->GetPlayerGridOffsetX())),
            static_cast<int>(std::lround(y - world->GetPlayerGridOffsetY()))};
}

}  // namespace

Engine::Vec2 GameMain::GetCameraPos() const
{
    return QVCamera::GetInstance()->m_CurCameraPos;
}

void GameMain::ReCreatePlayerInstance()
{
    // The mode is looked at only during this call, so a player made before the mode changed keeps
    // its class until the next call.
    if (MOBAManager::IsOn())
        m_player = MakeSmart<MOBAPlayerSelfCL>();
    else
        m_player = MakeSmart<CPlayerSelfCL>();
}

void GameMain::AttachWorld()
{
    constexpr int kWorldZOrder = 10;
    GameSence::GetInstance()->AttachTo(*m_scene, kWorldZOrder);
}

/// A long automatic fight is shown at half the frames, to spare the battery.
bool GameMain::SkipsFrame()
{
    const auto player = GetActivePlayer();
    // The old value is negated first, so a long fight gives true, false, true and so on. Without a
    // player or a long fight the result is false at once. Call this once per frame, since each
    // call moves the alternation on.
    m_skippedFrame = !m_skippedFrame && player && player->GetAutoAttacTime() > kLongFightMs;
    return m_skippedFrame;
}

void GameMain::UpdateWorld()
{
    if (!GameStatus::GetInstance()->m_inGame)
        return;
    GameSence::GetInstance()->Update();
    CMagicManagerCL::GetInstance()->Update();
}

void GameMain::RenderWorld()
{
    GameSence& world = *GameSence::GetInstance();
    // Leaving the world must hide the scene here, because UpdateWorld() and the drawing below both
    // stop with m_inGame.
    if (!GameStatus::GetInstance()->m_inGame)
        return world.Hide();
    const Engine::Vec2 camera = world.GetCameraPos();
    world.Render(camera.x, camera.y);
    // Drawn after the world and into it, with the camera already applied by Render().
    CMagicManagerCL::GetInstance()->Render(world);
}

void GameMain::OnEnterForeGround()
{
    // A script has to switch this on: without the global, the fallback false means no new login.
    if (GetActivePlayer() && LuaAux::GetLuaGlobal("AutoRelogin", false))
        AutoLoginHandle::GetInstance()->ReloginAsPlayerSelf();
}

void GameMain::doTouchStart(Engine::Vec2 point, int /*touchId*/, bool fromJoystick)
{
    MouseManager* mouse = MouseManager::GetInstance();
    // The position is stored before any button handler runs, so code that asks the mouse manager
    // during the press finds this touch and not the last one.
    mouse->OnMouseMove(ToPixel(point), false);
    m_rightButton ? mouse->OnRBtnDown(ToPixel(point)) : mouse->OnLBtnDown(ToPixel(point));

    const auto player = GetActivePlayer();
    if (!player)
        return;
    // The joystick comes first, so it steers even while m_rightButton is set.
    if (fromJoystick)
        player->Steer(GetJoystickOffset(point));
    else if (m_rightButton)
        player->OnRBtnDown(ToPixel(point));
    else
        player->OnLBtnDown(ToPixel(point));
}

void GameMain::doTouchMove(Engine::Vec2 point, int /*touchId*/, bool fromJoystick)
{
    MouseManager::GetInstance()->OnMouseMove(ToPixel(point), false);
    const auto player = GetActivePlayer();
    if (!player)
        return;
    if (fromJoystick)
        player->Steer(GetJoystickOffset(point));
    else
        player->OnMouseMove(ToPixel(point));
}

void GameMain::doTouchEnded(Engine::Vec2 point, int /*touchId*/, bool /*fromJoystick*/)
{
    // Both buttons are released, so the result does not depend on m_rightButton still having the
    // value it had at the press.
    MouseManager::GetInstance()->OnLBtnUp(ToPixel(point));
    MouseManager::GetInstance()->OnRBtnUp(ToPixel(point));
    // Asks GameSence directly and not GetActivePlayer(), so a player pressed in the world still
    // gets its release after m_inGame has become false.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->OnBtnUp();
}

void GameMain::UpdateAutoQuest()
{
    constexpr uint32_t kPassesPerUpdate = 3;
    // Acts when m_renderPasses is 0, 3, 6 and so on; at other counts the call does nothing.
    if (m_renderPasses % kPassesPerUpdate == 0)
        m_autoQuest.Update();
}

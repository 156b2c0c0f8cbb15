// The main scene's dealings with the world and the local player.
#include "Classes/App/GameMain.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/QVCamera.h"

Engine::Vec2 GameMain::GetCameraPos() const
{
    return QVCamera::GetInstance()->m_CurCameraPos;
}

void GameMain::ReCreatePlayerInstance()
{
    // TODO(CPlayerSelfCL): make one of these instead; this player only stands where the server puts it.
    // TODO(MOBAPlayerSelfCL): in MOBA mode, one of these.
    m_player = MakeSmart<CPlayer>();
}

void GameMain::AttachWorld()
{
    constexpr int kWorldZOrder = 10;
    GameSence::GetInstance()->AttachTo(*m_scene, kWorldZOrder);
}

void GameMain::UpdateWorld()
{
    if (GameStatus::GetInstance()->m_inGame)
        GameSence::GetInstance()->Update();
}

void GameMain::RenderWorld()
{
    GameSence& world = *GameSence::GetInstance();
    if (!GameStatus::GetInstance()->m_inGame)
        return world.Hide();
    const Engine::Vec2 camera = world.GetCameraPos();
    world.Render(camera.x, camera.y);
}

void GameMain::OnEnterForeGround()
{
    // TODO(CPlayerSelf): in the game, with a local player and the Lua global "AutoRelogin": clear m_inGame, give
    // AutoLoginHandle kReloginRole and the player's GUID, and DoReLogin.
}

void GameMain::doTouchStart(Engine::Vec2 /*point*/, int /*touchId*/, bool /*fromJoystick*/)
{
    // TODO(CPlayerSelf): press the left button, or with m_rightButton the right one, on the cell under the point.
}

void GameMain::doTouchMove(Engine::Vec2 /*point*/, int /*touchId*/, bool /*fromJoystick*/)
{
    // TODO(CPlayerSelf): move the mouse manager's pointer and the held touch.
}

void GameMain::doTouchEnded(Engine::Vec2 /*point*/, int /*touchId*/, bool /*fromJoystick*/)
{
    // TODO(CPlayerSelf): release the button.
}

// The main scene's dealings with the world and the local player.
#include "Classes/App/GameMain.h"

#include "Foundation/Drawing/QVCamera.h"

Engine::Vec2 GameMain::GetCameraPos() const
{
    return QVCamera::GetInstance()->m_CurCameraPos;
}

void GameMain::UpdateWorld()
{
    // TODO(GameSence): update the scene while the player is in the game.
}

void GameMain::RenderWorld()
{
    // TODO(GameSence): render it into layers under GetScene(), below kDesktopZOrder.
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

// The members of `CL` that reach the joystick, the system message lines and the skill page.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/RockerWnd.h"
#include "Classes/Windows/Hud/SysMsgWindow2.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/World/GameSence.h"

namespace {

// Calls the given getter on the HUD window. The result is null both when that window is missing
// and when the getter itself returns null, so callers need only one test.
template <class Window>
Window* FromHud(Window* (GameMainInterface::*get)() const)
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    return hud ? (hud->*get)() : nullptr;
}

// Writes static members of RockerWnd, so unlike the two functions below it needs no HUD window to
// be present.
void SetRockerParam(int walkDistance, int radius)
{
    RockerWnd::WALK_DIS = walkDistance;
    RockerWnd::ROCK_RADIUS = radius;
}

void UpdateRockerWndRect(int16_t x, int16_t y, int16_t width, int16_t height)
{
    if (RockerWnd* rocker = FromHud(&GameMainInterface::GetRockerWnd))
        rocker->UpdateRockerWndRect(x, y, width, height);
}

void UpdateRockerWndAlpha(int percent)
{
    if (RockerWnd* rocker = FromHud(&GameMainInterface::GetRockerWnd))
        rocker->UpdateRockerWndAlpha(percent);
}

// Builds one record of exactly three segments. An empty text still takes its place, and without
// the HUD or its message window the call does nothing.
void AddSystemMessage(const std::string& text1, uint32_t color1, const std::string& text2, uint32_t color2,
                      const std::string& text3, uint32_t color3)
{
    if (SysMsgWindow* lines = FromHud(&GameMainInterface::GetSysMsgWindow))
        lines->AddContent(SysMsgRec{.segments = {{{text1, color1}, {text2, color2}, {text3, color3}}}});
}

void AddSystemMessage2(const std::string& text)
{
    if (SysMsgWindow2* lines = FromHud(&GameMainInterface::GetSysMsgWindow2))
        lines->AddContent(text);
}

}  // namespace

void GameLuaAPI::OpenSkillSet(int page)
{
    if (RoleGUI* panel = ShowWnd<RoleGUI>())
        panel->SelectPage(page);
    // This step does not depend on the panel: the prepared skill is reset even when no RoleGUI
    // could be shown.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->SetPrepareSkillID(CPlayerSelf::kNoSkill);
}

LUA_TOPIC(GameLuaAPI_Hud)
{
    LUA_BIND(cl, SetRockerParam);
    LUA_BIND(cl, UpdateRockerWndRect);
    LUA_BIND(cl, UpdateRockerWndAlpha);
    LUA_BIND(cl, AddSystemMessage);
    LUA_BIND(cl, AddSystemMessage2);
    // Bound with its name written out, since this function is a member of GameLuaAPI and not one
    // of the free functions above.
    cl.Def("OpenSkillSet", GameLuaAPI::OpenSkillSet);
}

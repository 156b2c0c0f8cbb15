// The game's main panels, which scripts open by their display names.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Common/GUIFormManager.h"

namespace {

constexpr int kOwnPlace = -1;

bool Lua_OpenGameFormDlg(const std::string& name, int x, int y)
{
    GUIFormManager* registry = GUIFormManager::GetInstance();
    registry->ShowWndByName(name);
    if (RDWnd2DBaseCL* window = registry->GetWndByName(name); window && x != kOwnPlace && y != kOwnPlace)
        window->SetPosM(ToPixels(x), ToPixels(y));
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Panels)
{
    LUA_BIND(ui, Lua_OpenGameFormDlg);
}

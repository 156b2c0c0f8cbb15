// The members of `UI` that open and steer the guides for new players.
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Hud/GuideDlg.h"
#include "Classes/Windows/Hud/GuideHelp.h"

namespace {

bool Lua_GuideAdd(int id)
{
    GuideDlg::AddGuide(id);
    return true;
}

bool Lua_GuideClose()
{
    // With no current guide there is nothing to close, and the script still gets true.
    if (GuideDlg* guide = GuideDlg::GetCurrent())
        guide->Close();
    return true;
}

// The answer is true whatever DelGuide finds, so a script cannot learn from it whether the guide
// was there.
bool Lua_GuideCloseById(int id)
{
    GuideDlg::DelGuide(id);
    return true;
}

bool Lua_GuideCloseAll()
{
    GuideDlg::DelAllGuideDlg();
    return true;
}

bool Lua_GuideSetZOrder(int order)
{
    if (GuideDlg* guide = GuideDlg::GetCurrent())
        guide->SetZOrder(order);
    return true;
}

// Unlike closing or setting the order, binding reports a missing guide: the answer is false and
// the position is dropped.
bool Lua_GuideBindGrid(int x, int y)
{
    GuideDlg* guide = GuideDlg::GetCurrent();
    if (guide)
        guide->BindGrid(ToPixels(x), ToPixels(y));
    return guide != nullptr;
}

bool Lua_GuideSetBindOffset(int dx, int dy)
{
    GuideDlg* guide = GuideDlg::GetCurrent();
    if (guide)
        guide->SetBindOffset(ToPixels(dx), ToPixels(dy));
    return guide != nullptr;
}

bool Lua_GuideGet()
{
    // The current guide is passed on even when it is null, and the script gets MakeCurrentWindow's
    // answer.
    return MakeCurrentWindow(GuideDlg::GetCurrent());
}

bool Lua_GuideGetId()
{
    const GuideDlg* guide = GuideDlg::GetCurrent();
    // The test for a guide comes first, so without one the member answers false and publishes no
    // id.
    return guide && SetLuaRet(guide->GetGuideId());
}

bool Lua_GuideGetWindow(std::string_view path)
{
    const RDWndBaseCL* window = GuideHelp::GuideGetWindow(path);
    // The window reaches the script by its GUI id through SetTemporary, not as a return value.
    // When the path finds nothing, no id is set here and the answer is false.
    if (window)
        LuaAux::SetTemporary(window->GetGUIID());
    return window != nullptr;
}

}  // namespace

LUA_TOPIC(LuaApi_Guides)
{
    LUA_BIND(ui, Lua_GuideAdd);
    LUA_BIND(ui, Lua_GuideClose);
    LUA_BIND(ui, Lua_GuideCloseById);
    LUA_BIND(ui, Lua_GuideCloseAll);
    LUA_BIND(ui, Lua_GuideSetZOrder);
    LUA_BIND(ui, Lua_GuideBindGrid);
    LUA_BIND(ui, Lua_GuideSetBindOffset);
    LUA_BIND(ui, Lua_GuideGet);
    LUA_BIND(ui, Lua_GuideGetId);
    LUA_BIND(ui, Lua_GuideGetWindow);
}

// Popup menus for scripts. Even in `GUI`, the members that change or delete a menu act on the current window.
#include "Classes/LuaCom/ScriptMenus.h"
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"

namespace {

using Wnd = RDWnd2DBaseCL;
using Menu = RDWnd2DPopupMenuCL;

Menu* CreateMenu(Wnd& owner, const std::string& name)
{
    return ScriptMenus::GetInstance()->Create(owner, name);
}

/// Whatever live window the owner names as its menu.
int GetMenuHandle(Wnd& owner)
{
    return HandleOfWindow(WndHandle<>::FromId(owner.GetUserData(ScriptMenus::kMenuSlot)).GetLive());
}

/// The owner keeps the dead handle.
bool DeleteMenu(Wnd& owner)
{
    Menu* menu = ScriptMenus::MenuOf(owner);
    RDWndBaseCL::SafeDelete(menu);
    return menu != nullptr;
}

/// False even when it has deleted one.
bool MenuDeleteMenu()
{
    if (Wnd* owner = LuaAux::GetTemporary<Wnd>())
        DeleteMenu(*owner);
    return false;
}

}  // namespace

LUA_TOPIC(WndApi_Menus)
{
    WndBinder<Wnd> owner(ui, gui);
    owner.Gui("MenuCreate", [](Wnd& w, const std::string& name) { return CreateMenu(w, name)->GetGUIID(); });
    owner.UiDirect("Lua_MenuCreate",
                   [](Wnd& w, const std::string& name) { return MakeCurrentWindow(CreateMenu(w, name)); });
    owner.Gui("MenuGetMenu", GetMenuHandle);
    owner.UiDirect("Lua_MenuGetMenu", [](Wnd& w) { return MakeCurrentWindow(ScriptMenus::MenuOf(w)); });
    LUA_BIND(gui, MenuDeleteMenu);
    owner.UiDirect("Lua_MenuDeleteMenu", DeleteMenu);

    WndBinder<Menu> menu(ui, gui);
    menu.TwinsOnCurrent("MenuAddItem", &Menu::AddItem);
    menu.TwinsOnCurrent("MenuDelItem", &Menu::DelItem);
    menu.TwinsOnCurrent("MenuShowPopupMenu", &Menu::ShowPopupMenu);
    menu.TwinsOnCurrent("MenuDestroyMenu", &Menu::DestroyMenu);
    menu.TwinsOnCurrent("MenuFlushMenu", &Menu::FlushMenu);
    menu.TwinsOnCurrent("MenuSetItemVisiable", &Menu::SetItemVisiable);
    menu.TwinsOnCurrent("MenuSetAllItemVisiable", &Menu::SetAllItemVisiable);
}

// The members of `UI` that find and make windows, keep the list of item windows, and open web pages.
#include "Classes/LuaCom/GUIScriptAPI.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaLoadLayout.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Login/WebViewWnd.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"

namespace {

bool Lua_FindWindow(int start, std::string_view path)
{
    RDWndBaseCL* from = WindowOrDesktop(start);
    return from && MakeCurrentWindow(GUIScriptAPI::GetWindow(from, path));
}

bool Lua_CreateWnd(const std::string& name, int parentHandle)
{
    RDWndBaseCL* parent = WindowOrDesktop(parentHandle);
    if (!parent || name.empty())
        return false;
    auto* window = new RDWnd2DBaseCL(name, parent);
    window->AttachNode();
    return window->IsLiveM() && MakeCurrentWindow(window);
}

bool Lua_MessageBox(const std::string& name, int type, int style, const std::string& text)
{
    return SetLuaRet(HandleOfWindow(MessageBoxCL::Show(text, type, style, name)));
}

bool Lua_WndOpenItemWindow(int handle, const std::string& name)
{
    GUIFormManager::GetInstance()->OpenItemWindow(handle, name);
    return true;
}

bool Lua_WndActiveItemWindow(int handle)
{
    GUIFormManager::GetInstance()->ActiveItemWindow(handle);
    return true;
}

bool Lua_WndCloseItemWindow(int handle)
{
    GUIFormManager::GetInstance()->CloseItemWindow(handle);
    return true;
}

bool Lua_LayoutClearAll()
{
    LuaLoadLayout::__Inst.ClearAll();
    return true;
}

bool Lua_LayoutClear(const std::string& name)
{
    LuaLoadLayout::__Inst.Clear(name);
    return true;
}

bool Lua_OpenUrlUseIE(const std::string& url)
{
    LogInfo("android open url = %s", url.c_str());
    const bool opened = Engine::OpenUrl(url);
    if (!opened)
        LogWarning("url地址错误");
    return opened;
}

/// A second call closes the page again.
bool Lua_OpenUrlUseWebWnd(const std::string& title, const std::string& url, std::string_view)
{
    WebViewWnd::Toggle(StringHelper::convertUTF8ToGBK(title, true), url);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Windows)
{
    ui.Def("Lua_GetWindow", [](std::string_view path) { return Lua_FindWindow(0, path); });
    LUA_BIND(ui, Lua_FindWindow);
    LUA_BIND(ui, Lua_CreateWnd);
    LUA_BIND(ui, Lua_MessageBox);

    LUA_BIND(ui, Lua_WndOpenItemWindow);
    LUA_BIND(ui, Lua_WndActiveItemWindow);
    LUA_BIND(ui, Lua_WndCloseItemWindow);
    ui.Def("Lua_WndGetCurItemWindow", [] { return SetLuaRet(GUIFormManager::GetInstance()->GetCurItemWindow()); });
    // Whether the item window in front has a place for an item of that template; true when it does not say.
    ui.Def("Lua_WndCurItemWindowTakes", [](int templateId) {
        const ItemWindowBase* window =
            ItemWindowBase::FindItemWindow(GUIFormManager::GetInstance()->GetCurItemWindow());
        const DATA::Item* item = DBManager::GetInstance()->GetItemData(templateId);
        return SetLuaRet(!window || !item || window->TakesItem(*item));
    });

    LUA_BIND(ui, Lua_LayoutClearAll);
    LUA_BIND(ui, Lua_LayoutClear);
    LUA_BIND(ui, Lua_OpenUrlUseIE);
    LUA_BIND(ui, Lua_OpenUrlUseWebWnd);
}

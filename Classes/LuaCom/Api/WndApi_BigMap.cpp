// The big map, in all three script objects.
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/WndBinder.h"
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Text/StringHelper.h"

namespace {

/// A window that has only just opened has no rows until it is given a map.
BigMapWindow* FindOrOpen()
{
    if (!GetWnd<BigMapWindow>())
        BigMapWindow::Open();
    return GetWnd<BigMapWindow>();
}

void OpenBigMapWithKeyName(const std::string& mapKey)
{
    BigMapWindow::Open(StringHelper::convertUTF8ToGBK(mapKey, true));
}

void GetJumpAndNPCStringList()
{
    if (const BigMapWindow* window = FindOrOpen())
        SetLuaRet(LuaListOf(window->GetJumpAndNPCStringList()));
}

void NPCListBoxOnLButtonUp(const std::string& row)
{
    if (BigMapWindow* window = FindOrOpen())
        window->NPCListBox_OnLButtonUp(StringHelper::convertUTF8ToGBK(row, true));
}

}  // namespace

LUA_TOPIC(WndApi_BigMap)
{
    LUA_BIND(ui, OpenBigMapWithKeyName);
    WndBinder<BigMapWindow>(ui, gui).Gui("BigMapWindowUpdateMonsterAlive", &BigMapWindow::UpdateMonsterAlive);
    cl.Def("OnOpenWorld", BigMapWindow::Toggle);
    LUA_BIND(cl, GetJumpAndNPCStringList);
    LUA_BIND(cl, NPCListBoxOnLButtonUp);
}

// The game's main panels, which scripts open by their display names.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/QuestDlg.h"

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

bool Lua_CloseGameFormDlg(const std::string& name)
{
    GUIFormManager::GetInstance()->CloseWndByName(name);
    return true;
}

bool Lua_QuestDlgActiveFirstPage()
{
    auto* log = GetWnd<QuestDlg>();
    EventDataD tap(log ? log->FindChildM("QuestBtn0") : nullptr);
    if (tap.m_pWnd)
        log->OnActiveButton(tap);
    return tap.m_pWnd != nullptr;
}

bool Lua_SetTalkInfo(const std::string& talk, int width, int height)
{
    if (auto* window = ShowWnd<NpcTalk>())
        window->SetTalkInfo(width, height, 0, talk);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Panels)
{
    LUA_BIND(ui, Lua_OpenGameFormDlg);
    LUA_BIND(ui, Lua_CloseGameFormDlg);
    LUA_BIND(ui, Lua_QuestDlgActiveFirstPage);
    LUA_BIND(ui, Lua_SetTalkInfo);
    // TODO(GameMallBulkBuy): bind Lua_ShowBulkBuyWnd(item key name, price type, unit price, script). It makes the
    // dialog with that item and price unless it is open, and gives its purchase button the script for LButtonClick.
}

// The game's main panels, which scripts open by their display names.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "QVGUI/Core/RDUIManagerCL.h"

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

/// The dialog keeps its item and price while it is open; only the purchase button's script changes.
bool Lua_ShowBulkBuyWnd([[maybe_unused]] std::string_view keyName, [[maybe_unused]] int priceType,
                        [[maybe_unused]] int unitPrice, [[maybe_unused]] const std::string& script)
{
    if (!RDGetWndDeskTop())
        return true;
    // TODO(GameMallBulkBuy): unless the desktop has a child "GameMallBulkBuy", create GameMallBulkBuy under that
    // name at z order 1, SetUnitPrice(int64_t(unitPrice), priceType) and SetItemInfoByKeyName(GBK keyName); then
    // RegistScriptEvent(LButtonClick, script) on its GetPurchaseButton().
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Panels)
{
    LUA_BIND(ui, Lua_OpenGameFormDlg);
    cl.Def("OpenGameFormDlg", [](const std::string& name, int x, int y) { Lua_OpenGameFormDlg(name, x, y); });
    LUA_BIND(ui, Lua_CloseGameFormDlg);
    LUA_BIND(ui, Lua_QuestDlgActiveFirstPage);
    LUA_BIND(ui, Lua_SetTalkInfo);
    LUA_BIND(ui, Lua_ShowBulkBuyWnd);
}

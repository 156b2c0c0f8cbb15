// The game's main panels, which scripts open by their display names, and the requests of the shop and warehouse.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ItemMessages.h"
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

/// The dialog keeps the item and price that it was opened with, and answers itself; null without a desktop.
GameMallBulkBuy* OpenBulkBuy(const std::string& keyName, unsigned priceType, int unitPrice)
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!desktop)
        return nullptr;
    auto* dialog = dynamic_cast<GameMallBulkBuy*>(desktop->FindChildM(GameMallBulkBuy::kName));
    if (!dialog || !dialog->IsLiveM()) {
        dialog = new GameMallBulkBuy(GameMallBulkBuy::kName);
        dialog->AttachNode();
        dialog->SetUnitPrice(static_cast<uint64_t>(int64_t{unitPrice}), priceType);
        dialog->SetItemInfoByKeyName(keyName);
    }
    return dialog;
}

/// The script takes the place of the one that an earlier call gave the purchase button.
bool Lua_ShowBulkBuyWnd(const std::string& keyName, int priceType, int unitPrice, const std::string& script)
{
    if (GameMallBulkBuy* dialog = OpenBulkBuy(keyName, static_cast<unsigned>(priceType), unitPrice))
        dialog->SetPurchaseScript(script);
    return true;
}

/// The function replaces the purchase button's own.
void ShowBulkBuyWnd(const std::string& keyName, unsigned priceType, int unitPrice, const std::string& function)
{
    GameMallBulkBuy* dialog = OpenBulkBuy(keyName, priceType, unitPrice);
    if (RDWnd2DBaseCL* purchase = dialog ? dialog->GetPurchaseButton() : nullptr)
        purchase->NewRegistScriptEvent(WndEvent::LButtonClick, function);
}

/// Nonzero `take` takes gold out of the warehouse, else puts it in. The amount is signed decimal text; any other
/// text sends nothing.
int WareHouseSetGold(int take, const std::string& amount)
{
    const std::optional<int64_t> gold = StringHelper::ParseNumber<int64_t>(amount);
    return gold ? GameItemData::MoveWarehouseGold(take != 0, *gold) : 0;
}

void DoItemArrange(int kind)
{
    GameItemData::ArrangeItems(static_cast<uint8_t>(kind));
}

void PlayerMoveItem(uint64_t guid, int site)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return;
    GameItemData::MoveItem(guid, site, player.get());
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
    cl.Def("ShowBulkBuyWnd", &ShowBulkBuyWnd);
    cl.Def("WareHouseSetGold", &WareHouseSetGold);
    cl.Def("DoItemArrange", &DoItemArrange);
    cl.Def("PlayerMoveItem", &PlayerMoveItem);
}

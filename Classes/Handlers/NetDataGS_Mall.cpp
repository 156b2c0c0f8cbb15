// The mall: the goods of a tab and the featured goods.
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Trade/GameMall.h"
#include "Network/Protocol/Messages/ShopMessages.h"

// Serves the two mall answers. A goods list goes into the item store first, because the open mall
// window is then told to update without being given the goods; the scripts get the count last. The
// charts bypass the store and go straight to the window.
void NetDataGS::OnRecv_TradeMallListAck(Proto::TradeMallListAck& message)
{
    const auto goods = message.items.View(message.itemCount);
    GameItemData::GetInstance()->UpdataMallItemDataList(goods.data(), static_cast<int>(goods.size()));
    if (auto* mall = GetWnd<GameMall>())
        mall->UpdataItemData();
    OnGameLuaEvent(LuaEvent::MallListUpdated, static_cast<int>(goods.size()));
}

void NetDataGS::OnRecv_TradeMallChartsAck(Proto::TradeMallChartsAck& message)
{
    const auto goods = message.items.View(message.itemCount);
    // With no mall window open the charts are dropped, as nothing here stores them.
    if (auto* mall = GetWnd<GameMall>())
        mall->SetSortMallItemInfo(goods.data(), static_cast<int>(goods.size()));
}

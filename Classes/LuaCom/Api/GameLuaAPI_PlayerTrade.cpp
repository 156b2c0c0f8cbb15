// The members of `CL` that drive a trade between two players: asking, answering, gold, lock, confirm and cancel.
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Network/Protocol/Messages/TradeMessages.h"

namespace {

void SetP2pGold(int64_t amount)
{
    auto request = MakeMessage<Proto::TradeP2PGold>();
    request.gold = amount;
    CNetMgr::GetInstance()->SendPkg(request);
}

void OnLockP2p(int state)
{
    auto request = MakeMessage<Proto::TradeP2PLock>();
    request.lockState = static_cast<uint8_t>(state);
    CNetMgr::GetInstance()->SendPkg(request);
}

/// The server is asked only after both sides have locked.
void OnConfirmP2p()
{
    if (CTradeP2PDataMgr::GetInstance()->BothLocked())
        CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::TradeP2PConfirme>());
}

void OnCancelP2p()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::TradeP2PClose>());
}

}  // namespace

LUA_TOPIC(GameLuaAPI_PlayerTrade)
{
    cl.Def("DoTrade", [](uint64_t player) { CTradeP2PDataMgr::GetInstance()->DoTradeP2PRequest(player); });
    cl.Def("AcceptP2pInvite", [](uint64_t requester, int answer) {
        CTradeP2PDataMgr::SendResponse(requester, static_cast<uint8_t>(answer));
    });
    LUA_BIND(cl, SetP2pGold);
    LUA_BIND(cl, OnLockP2p);
    LUA_BIND(cl, OnConfirmP2p);
    LUA_BIND(cl, OnCancelP2p);
}

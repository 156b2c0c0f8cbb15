// The members of `CL` that drive a trade between two players: asking, answering, gold, lock, confirm and cancel.
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/LuaCom/LuaBinder.h"

namespace {

/// The server is asked only after both sides have locked.
void OnConfirmP2p()
{
    if (CTradeP2PDataMgr::GetInstance()->BothLocked())
        CTradeP2PDataMgr::SendConfirm();
}

}  // namespace

LUA_TOPIC(GameLuaAPI_PlayerTrade)
{
    cl.Def("DoTrade", [](uint64_t player) { CTradeP2PDataMgr::GetInstance()->DoTradeP2PRequest(player); });
    cl.Def("AcceptP2pInvite", [](uint64_t requester, int answer) {
        CTradeP2PDataMgr::SendResponse(requester, static_cast<uint8_t>(answer));
    });
    cl.Def("SetP2pGold", [](int64_t amount) { CTradeP2PDataMgr::SendGold(amount); });
    cl.Def("OnLockP2p", [](int state) { CTradeP2PDataMgr::SendLock(static_cast<uint8_t>(state)); });
    LUA_BIND(cl, OnConfirmP2p);
    cl.Def("OnCancelP2p", [] { CTradeP2PDataMgr::SendClose(); });
}

// A trade between two players: each notice goes to the trade store, which keeps the state and tells the window.
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Network/Protocol/Messages/TradeMessages.h"

// Hands each notice of a trade between two players, unchanged, to the one CTradeP2PDataMgr
// instance, through that manager's method of the same name. The handlers check nothing, keep no
// state and touch no window, so a change in how a trade behaves belongs in the manager. A further
// kind of notice needs a pair of methods, one here and one there.
void NetDataGS::OnRecv_TradeP2PRequestNtf(Proto::TradeP2PRequestNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2PRequestNtf(message);
}

void NetDataGS::OnRecv_TradeP2POpenNtf(Proto::TradeP2POpenNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2POpenNtf(message);
}

void NetDataGS::OnRecv_TradeP2PArrangeNtf(Proto::TradeP2PArrangeNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2PArrangeNtf(message);
}

void NetDataGS::OnRecv_TradeP2PGoldNtf(Proto::TradeP2PGoldNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2PGoldNtf(message);
}

void NetDataGS::OnRecv_TradeP2PLockNtf(Proto::TradeP2PLockNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2PLockNtf(message);
}

void NetDataGS::OnRecv_TradeP2PConfirmeNtf(Proto::TradeP2PConfirmeNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2PConfirmeNtf(message);
}

void NetDataGS::OnRecv_TradeP2PCloseNtf(Proto::TradeP2PCloseNtf& message)
{
    CTradeP2PDataMgr::GetInstance()->OnRecv_TradeP2PCloseNtf(message);
}

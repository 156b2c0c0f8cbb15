// The social server's rank lists.
#include "Classes/Handlers/NetDataCS.h"

#include "Classes/DataMgr/CRankDataMgr.h"

void NetDataCS::OnRecv_ToplistAck(Proto::ToplistAck& message)
{
    CRankDataMgr::GetInstance()->SetLevelRank(message);
}

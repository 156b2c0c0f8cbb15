// The social server's team messages, which the team store applies.
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Network/Protocol/Messages/TeamMessages.h"

// This handler and the four below pass the whole message on unchanged and keep nothing, so what a
// team message does is decided in CTeamDataMgr.
void NetDataCS::OnRecv_TeamInviteNtf(Proto::TeamInviteNtf& message)
{
    CTeamDataMgr::GetInstance()->OnRecv_TeamInviteNtf(message);
}

// The store also hears of a lost session from NetDataDB::OnRecv_ReLoginAck, without a message of
// this kind.
void NetDataCS::OnRecv_TeamLeaveNtf(Proto::TeamLeaveNtf& message)
{
    CTeamDataMgr::GetInstance()->OnRecv_TeamLeaveNtf(message);
}

void NetDataCS::OnRecv_TeamLeaderNtf(Proto::TeamLeaderNtf& message)
{
    CTeamDataMgr::GetInstance()->OnRecv_TeamLeaderNtf(message);
}

void NetDataCS::OnRecv_TeamNtf(Proto::TeamNtf& message)
{
    CTeamDataMgr::GetInstance()->OnRecv_TeamNtf(message);
}

void NetDataCS::OnRecv_TeamJoinNtf(Proto::TeamJoinNtf& message)
{
    CTeamDataMgr::GetInstance()->OnRecv_TeamJoinNtf(message);
}

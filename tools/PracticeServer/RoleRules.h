// The roles of an account: listing, creating, deleting and recovering them, and entering and leaving the world.
#pragma once

#include "Network/Protocol/MessageIds.h"
#include "tools/PracticeServer/Rules.h"

namespace Practice {

struct Link;

class RoleRules final : public Rules {
public:
    explicit RoleRules(PracticeServer& server);

private:
    void OnList(Link& link, const Proto::GetRoleListReq& request);
    void OnCreate(Link& link, const Proto::CreateRoleReq& request);
    void OnDelete(Link& link, const Proto::DeleteRoleReq& request);
    void OnRecover(Link& link, const Proto::RecoverRoleReq& request);
    void OnEnterRequest(Link& link, const Proto::EnterGSReqEx& request);
    void OnExitRequest(Link& link, const Proto::ExitGSReq& request);
};

}  // namespace Practice

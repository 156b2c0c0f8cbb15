// How entities are described to a client.
#pragma once

#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "tools/PracticeServer/World/Entities.h"

class PracticeServer;

namespace Practice {

/// A role's custom variables that only its own client hears of, with its appearance. Kept as the role's state.
struct OwnCustom {
    CCustomMap vars;
};

void SendAppearance(PracticeServer& server, Role& to, const Entity& entity);
Proto::RoleAppNtf DescribeLooks(const Avatar& avatar);
Proto::BUFF_INFO DescribeBuff(uint16_t id, const ActiveBuff& buff);

}  // namespace Practice

// How entities are described to a client.
#pragma once

#include "Network/Protocol/Messages/AppearMessages.h"
#include "tools/PracticeServer/World/Entities.h"

class PracticeServer;

namespace Practice {

void SendAppearance(PracticeServer& server, const Role& to, const Entity& entity);
Proto::RoleAppNtf DescribeLooks(const Avatar& avatar);
Proto::BUFF_INFO DescribeBuff(uint16_t id, const ActiveBuff& buff);

}  // namespace Practice

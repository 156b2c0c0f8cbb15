#pragma once

#include "Classes/Actors/RoleCL.h"
#include "Network/Protocol/Records/RoleRecords.h"

/// A buff of a message, as a role keeps it.
inline RoleBuffState ToBuffState(const Proto::BUFF_INFO& buff)
{
    return {.buffId = buff.buffId,
            .stackCount = buff.param1,
            .remainSeconds = static_cast<int>(buff.param2),
            .casterId = buff.param3};
}

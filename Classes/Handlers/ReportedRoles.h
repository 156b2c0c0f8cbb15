// Finding the roles that the game server's messages are about.
#pragma once

#include "Classes/Actors/CPlayerSelfCL.h"

/// The local player or, inside the hero's wrapper, the hero; null when there is none.
RDSmartPtr<CPlayerSelfCL> GetAddressedRole();
/// The local player or its hero, if the GUID is one of theirs.
RDSmartPtr<CPlayerSelfCL> FindOwnRole(uint64_t guid);
/// The local player, another player or a monster.
RDSmartPtr<RoleCL> FindFighter(uint64_t guid);

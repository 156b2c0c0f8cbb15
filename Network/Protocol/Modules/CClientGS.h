// The game module: everything in the world. A receiver overrides the OnRecv_ operations that it handles.
#pragma once

#include "Network/Protocol/Modules/ModuleClass.h"

class CClientGS {
public:
    PROTO_MODULE_MEMBERS(PROTO_GAME_MESSAGES)
};

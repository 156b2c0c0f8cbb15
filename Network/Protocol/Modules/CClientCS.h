// The social module: chat, teams, friends, families, mail. A receiver overrides the OnRecv_ operations that it handles.
#pragma once

#include "Network/Protocol/Modules/ModuleClass.h"

class CClientCS {
public:
    PROTO_MODULE_MEMBERS(PROTO_SOCIAL_MESSAGES)
};

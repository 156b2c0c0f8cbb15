// The global module: errors and notices. A receiver overrides the OnRecv_ operations that it handles.
#pragma once

#include "Network/Protocol/Modules/ModuleClass.h"

class CGlobal {
public:
    PROTO_MODULE_MEMBERS(PROTO_GLOBAL_MESSAGES)
};

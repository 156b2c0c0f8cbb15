// The login module: accounts, roles and relogin. A receiver overrides the OnRecv_ operations that it handles.
#pragma once

#include "Network/Protocol/Modules/ModuleClass.h"

class CClientDB {
public:
    PROTO_MODULE_MEMBERS(PROTO_LOGIN_MESSAGES)
};

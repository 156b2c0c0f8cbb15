// The module that is home to the shared records. It takes no part in sending or dispatch.
#pragma once

#include "Network/Protocol/Modules/ModuleClass.h"

class CDataInfo {
public:
    PROTO_MODULE_MEMBERS(PROTO_DATA_INFO_MESSAGES)
};

// Maps, server tables and client checks.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// One line of the server's map list.
struct MAP_INFO {
    uint16_t param1, param2;
    Text<32> text1;

    bool Fields(auto& wire) { return wire(param1, param2, text1); }
};

/// One rectangular region of a map.
struct MAP_REGION_INFO {
    uint8_t param1;
    uint16_t param2, param3, param4, param5;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5); }
};

/// One line of the server's table list.
struct TABLE_INFO {
    uint32_t param1;
    int32_t param2, param3;
    Text<32> name;

    bool Fields(auto& wire) { return wire(param1, param2, param3, name); }
};

/// One digest of a check list.
struct CHECK_BUFF {
    Bytes<32> checkBytes;

    bool Fields(auto& wire) { return wire(checkBytes); }
};

}  // namespace Proto

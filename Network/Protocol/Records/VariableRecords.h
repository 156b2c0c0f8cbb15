// Named variables and script form parameters.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// One named text variable of the custom broadcasts.
struct KEY_VALUE_PAIR {
    Text<32> key;
    Text<256> value;

    bool Fields(auto& wire) { return wire(key, value); }
};

/// The type of a script form's parameter (`PARAM_INFO::paramType`): a byte, or a text.
enum FormParamType : uint8_t { kFormParamByte = 1, kFormParamText = 9 };

/// One parameter of a script form, as text.
struct PARAM_INFO {
    uint8_t paramType;  // FormParamType
    Text<1024> paramValue;

    bool Fields(auto& wire) { return wire(paramType, paramValue); }
};

/// The first byte of the check data that talk pages and form answers bring: how wide the check value of the next form
/// is. Any other mode asks for none.
enum FormCheckMode : uint8_t { kFormCheckOf4 = 1, kFormCheckOf4Too = 2, kFormCheckOf8 = 3 };

/// One parameter of a script form, as raw bytes.
struct PARAM_INFO2 {
    uint8_t paramType;
    int32_t dataLength;
    Blob<1024> data;

    bool Fields(auto& wire) { return wire(paramType, dataLength, Counted(data, dataLength)); }
};

/// One named 64-bit variable.
struct IntData {
    Text<32> name;
    uint8_t valueType;
    uint64_t value;

    bool Fields(auto& wire) { return wire(name, valueType, value); }
};

/// One named text variable.
struct StrData {
    Text<32> name;
    Text<256> value;

    bool Fields(auto& wire) { return wire(name, value); }
};

/// One named binary variable.
struct BlobData {
    Text<32> name;
    int32_t dataLength;
    Blob<262144> data;

    bool Fields(auto& wire) { return wire(name, dataLength, Counted(data, dataLength)); }
};

/// All variables of a role.
struct ROLE_DATA_INFO {
    int32_t intCount;
    Array<IntData, 128> intVars;
    int32_t strCount;
    Array<StrData, 64> strVars;
    int32_t blobCount;
    Array<BlobData, 16> blobVars;
    BlobData extraBlob;
    int32_t param1, param2, param3, param4;

    bool Fields(auto& wire)
    {
        return wire(intCount, Counted(intVars, intCount), strCount, Counted(strVars, strCount), blobCount,
                    Counted(blobVars, blobCount), extraBlob, param1, param2, param3, param4);
    }
};

/// The variables that server scripts attach to an item, actor or castle; read and written with CCustomMap.
struct CUSTOM_INFO {
    uint16_t dataLength;
    Blob<65536> data;

    bool Fields(auto& wire) { return wire(dataLength, Counted(data, dataLength)); }
};

}  // namespace Proto

// Mail.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/Records/ItemRecords.h"

namespace Proto {

/// One line of the mail list.
struct MAIL_HEADER_INFO {
    uint64_t mailGuid;
    uint32_t sendTime;
    uint32_t param1;
    Text<32> text1;
    uint32_t param2;
    uint8_t fromPlayer;  // 0 for system mail

    bool Fields(auto& wire) { return wire(mailGuid, sendTime, param1, text1, param2, fromPlayer); }
};

/// An opened mail with its attachments.
struct MAIL_BODY_INFO {
    Text<256> text;
    int32_t gold;
    int32_t yuanbao;  // premium currency
    uint8_t itemCount;
    Array<ITEM_INFO, 5> items;

    bool Fields(auto& wire) { return wire(text, gold, yuanbao, itemCount, Counted(items, itemCount)); }
};

/// An opened mail, second form.
struct MAIL_BODY_INFO2 {
    Text<256> text;
    int32_t gold;
    int32_t yuanbao;  // premium currency
    int32_t param1;
    uint8_t itemCount;
    Array<ITEM_INFO, 5> items;

    bool Fields(auto& wire) { return wire(text, gold, yuanbao, param1, itemCount, Counted(items, itemCount)); }
};

}  // namespace Proto

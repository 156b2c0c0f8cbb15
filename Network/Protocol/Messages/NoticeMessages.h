// Errors and on-screen notices of the global module.
#pragma once

#include "Network/Protocol/Message.h"

namespace Proto {

/// A request has failed.
struct ErrorAck : Message {
    int32_t errorCode;    // key of the error text
    uint64_t objectId;    // what the error is about
    Text<256> errorText;  // shown in place of the table's text for code 1001

    bool Fields(auto& wire) { return wire(errorCode, objectId, errorText); }
};

/// A tip line.
struct TipsMsgNtf : Message {
    Text<256> text;

    bool Fields(auto& wire) { return wire(text); }
};

/// A line that scrolls along the top of the screen.
struct TopMsgNtf : Message {
    uint8_t param1, param2, param3;
    Text<256> text;

    bool Fields(auto& wire) { return wire(param1, param2, param3, text); }
};

/// A line for the centre of the screen.
struct CenterMsgNtf : Message {
    uint8_t param1, param2;
    Text<256> text;

    bool Fields(auto& wire) { return wire(param1, param2, text); }
};

/// A system line in the chat area.
struct BottomMsgNtf : Message {
    uint8_t colorKey1, colorKey2;  // keys of the window manager's colour map
    Text<256> text;

    bool Fields(auto& wire) { return wire(colorKey1, colorKey2, text); }
};

/// A message box.
struct PopDlgMsgNtf : Message {
    Text<256> text;

    bool Fields(auto& wire) { return wire(text); }
};

/// An activity announcement.
struct BoardMsgNtf : Message {
    Text<256> text1, text2;
    uint32_t param1;

    bool Fields(auto& wire) { return wire(text1, text2, param1); }
};

}  // namespace Proto

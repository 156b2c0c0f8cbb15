// EnCodeX and DeCodeX for every message and shared record X. Each gives the buffer's position after the record, or -1;
// a decoder that fails leaves the record partly filled.
#pragma once

#include "Network/Protocol/MessageIds.h"

class CNetData;

namespace Proto {

#define PROTO_DECLARE_RECORD_CODERS(Name)                                                                              \
    int EnCode##Name(const void* record, CNetData* data);                                                              \
    int DeCode##Name(void* record, CNetData* data);
#define PROTO_DECLARE_MESSAGE_CODERS(id, Name) PROTO_DECLARE_RECORD_CODERS(Name)

PROTO_SHARED_RECORDS(PROTO_DECLARE_RECORD_CODERS)
PROTO_ALL_MESSAGES(PROTO_DECLARE_MESSAGE_CODERS)

}  // namespace Proto

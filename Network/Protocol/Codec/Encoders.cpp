#include "Network/Protocol/AllMessages.h"
#include "Network/Protocol/Codec/Coders.h"
#include "Network/Protocol/Codec/Wire.h"

namespace Proto {

// One field list serves both directions and so cannot be const; encoding only reads through it.
#define PROTO_DEFINE_RECORD_ENCODER(Name)                                                                              \
    int EnCode##Name(const void* record, CNetData* data)                                                               \
    {                                                                                                                  \
        return Wire<Direction::Encode>::Transfer(*static_cast<Name*>(const_cast<void*>(record)), *data);               \
    }
#define PROTO_DEFINE_MESSAGE_ENCODER(id, Name) PROTO_DEFINE_RECORD_ENCODER(Name)

PROTO_SHARED_RECORDS(PROTO_DEFINE_RECORD_ENCODER)
PROTO_ALL_MESSAGES(PROTO_DEFINE_MESSAGE_ENCODER)

}  // namespace Proto

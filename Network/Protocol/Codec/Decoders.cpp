#include "Network/Protocol/AllMessages.h"
#include "Network/Protocol/Codec/Coders.h"
#include "Network/Protocol/Codec/Wire.h"

namespace Proto {

// Flattening turns each decoder into the straight run of tests and loads that one would write by hand.
#define PROTO_DEFINE_RECORD_DECODER(Name)                                                                              \
    [[gnu::flatten]] int DeCode##Name(void* record, CNetData* data)                                                    \
    {                                                                                                                  \
        return Wire<Direction::Decode>::Transfer(*static_cast<Name*>(record), *data);                                  \
    }
#define PROTO_DEFINE_MESSAGE_DECODER(id, Name) PROTO_DEFINE_RECORD_DECODER(Name)

PROTO_SHARED_RECORDS(PROTO_DEFINE_RECORD_DECODER)
PROTO_ALL_MESSAGES(PROTO_DEFINE_MESSAGE_DECODER)

}  // namespace Proto

/*
 * Gives the data info module an empty handler per listed message, and a HandleProtocol that
 * returns false for unlisted ids.
 */
#include "Network/Protocol/Modules/CDataInfo.h"

#include "Network/Protocol/Modules/ModuleDefinition.h"

#define PROTO_IGNORE(id, Name)                                                                                         \
    void CDataInfo::OnRecv_##Name(Proto::Name&) {}

PROTO_DATA_INFO_MESSAGES(PROTO_IGNORE)
PROTO_DEFINE_MODULE(CDataInfo, Proto::kDataInfoCodec, PROTO_DATA_INFO_MESSAGES, PROTO_NO_FREQUENT_MESSAGES)

/*
 * Expands the social message list twice: into handlers that do nothing, and into the switch that
 * decodes and calls them.
 */
#include "Network/Protocol/Modules/CClientCS.h"

#include "Network/Protocol/Modules/ModuleDefinition.h"

#define PROTO_IGNORE(id, Name)                                                                                         \
    void CClientCS::OnRecv_##Name(Proto::Name&) {}

PROTO_SOCIAL_MESSAGES(PROTO_IGNORE)
PROTO_DEFINE_MODULE(CClientCS, Proto::kSocialCodec, PROTO_SOCIAL_MESSAGES, PROTO_NO_FREQUENT_MESSAGES)

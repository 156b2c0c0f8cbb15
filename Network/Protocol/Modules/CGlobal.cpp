/*
 * Defines the global module's empty handlers and entry points; a failed decode returns false
 * before any handler runs.
 */
#include "Network/Protocol/Modules/CGlobal.h"

#include "Network/Protocol/Modules/ModuleDefinition.h"

#define PROTO_IGNORE(id, Name)                                                                                         \
    void CGlobal::OnRecv_##Name(Proto::Name&) {}

PROTO_GLOBAL_MESSAGES(PROTO_IGNORE)
PROTO_DEFINE_MODULE(CGlobal, Proto::kGlobalCodec, PROTO_GLOBAL_MESSAGES, PROTO_NO_FREQUENT_MESSAGES)

/*
 * Login messages that a receiver does not override are still decoded, then dropped by the empty
 * handlers defined here.
 */
#include "Network/Protocol/Modules/CClientDB.h"

#include "Network/Protocol/Modules/ModuleDefinition.h"

#define PROTO_IGNORE(id, Name)                                                                                         \
    void CClientDB::OnRecv_##Name(Proto::Name&) {}

PROTO_LOGIN_MESSAGES(PROTO_IGNORE)
PROTO_DEFINE_MODULE(CClientDB, Proto::kLoginCodec, PROTO_LOGIN_MESSAGES, PROTO_NO_FREQUENT_MESSAGES)

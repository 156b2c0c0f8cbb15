#include "Network/Protocol/Modules/CClientGS.h"

#include "Network/Protocol/Modules/ModuleDefinition.h"

#define PROTO_IGNORE(id, Name)                                                                                         \
    void CClientGS::OnRecv_##Name(Proto::Name&) {}

PROTO_GAME_MESSAGES(PROTO_IGNORE)
PROTO_DEFINE_MODULE(CClientGS, Proto::kGameCodec, PROTO_GAME_MESSAGES)

/*
 * Defines the game module's empty handlers and its two entry points. Frequent messages are matched
 * by msgId alone before the switch, so each is checked at compile time to belong to this module.
 */
#include "Network/Protocol/Modules/CClientGS.h"

#include "Network/Protocol/Modules/ModuleDefinition.h"

#define PROTO_IGNORE(id, Name)                                                                                         \
    void CClientGS::OnRecv_##Name(Proto::Name&) {}

PROTO_GAME_MESSAGES(PROTO_IGNORE)
#define PROTO_CHECK_GAME_MESSAGE(Name) static_assert(Proto::IdOf<Proto::Name>::kHeader.moduleId == Proto::kGameModule);

PROTO_GAME_FREQUENT_MESSAGES(PROTO_CHECK_GAME_MESSAGE)
PROTO_DEFINE_MODULE(CClientGS, Proto::kGameCodec, PROTO_GAME_MESSAGES, PROTO_GAME_FREQUENT_MESSAGES)

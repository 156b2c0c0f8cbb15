// What the five module classes have in common: all but their name and their id list.
#pragma once

#include "Network/Protocol/MessageIds.h"

#define PROTO_DECLARE_ON_RECV(id, Name) virtual void OnRecv_##Name(Proto::Name& message);

/// The members of a module class:
/// - BuildProtocol writes the message's body and gives its length; -1 for a foreign message or too little room.
/// - HandleProtocol decodes a body into `record` (kMaxMessageSize bytes, aligned to 8) and calls its OnRecv_ operation;
///   false, and no call, for a foreign or malformed body.
/// - One empty OnRecv_ operation per message, in id order. The record is valid only during the call.
#define PROTO_MODULE_MEMBERS(LIST)                                                                                     \
    int BuildProtocol(const Proto::Message* message, char* buffer, int size) const;                                    \
    bool HandleProtocol(const char* body, int length, void* record);                                                   \
    LIST(PROTO_DECLARE_ON_RECV)

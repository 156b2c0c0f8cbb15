// Applies the social server's messages to the stores, the windows and the scripts.
// Each topic has a source of its own, NetDataCS_<Topic>.cpp. A message without an override is dropped.
#pragma once

#include "Network/Protocol/Modules/CClientCS.h"

class NetDataCS final : public CClientCS {
public:
    // Chat

    // Teams

    // Friends

    // Families

    // Mail and rankings
};

// Applies the game server's messages to the world, the stores, the windows and the scripts.
// Each topic has a source of its own, NetDataGS_<Topic>.cpp. A message without an override is dropped.
#pragma once

#include "Network/Protocol/Modules/CClientGS.h"

#include <string>

/// A record lasts only for the call. CNetMgr::IsHeroPackage tells whether it is about the hero's view.
class NetDataGS final : public CClientGS {
public:
    // The hero's wrapper
    void OnRecv_DummyPackage(Proto::DummyPackage& message) override;

    // Entering, leaving and maps

    // Appearing and vanishing

    // Movement

    // Attributes

    // Skills, buffs and combat

    // The hero

    // Items

    // Quick bar

    // Chat and notices

    // Forms, dialogs and talk

    // Quests

    // Trade

    // Upkeep and variables

private:
    std::string m_mapKeyName;  // of the current map; UTF-8, as received
};

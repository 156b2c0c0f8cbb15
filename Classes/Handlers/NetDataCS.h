// Applies the social server's messages to the stores, the windows and the scripts.
// Each topic has a source of its own, NetDataCS_<Topic>.cpp. A message without an override is dropped.
#pragma once

#include "Network/Protocol/Modules/CClientCS.h"

class NetDataCS final : public CClientCS {
public:
    // Chat
    void OnRecv_PrivateChatNtf(Proto::PrivateChatNtf& message) override;
    void OnRecv_RelationChatAck(Proto::RelationChatAck& message) override;
    void OnRecv_CSSysMsgNtf(Proto::CSSysMsgNtf& message) override;
    void OnRecv_SpeakerMsgNtf(Proto::SpeakerMsgNtf& message) override;

    // Teams

    // Friends

    // Families

    // Mail and rankings
};

/// Shows a system line of either server where its kind belongs.
void SysMsgHandler(const Proto::CSSysMsgNtf& message);

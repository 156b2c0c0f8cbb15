// Shows the server-wide notices, and the error answer that any request may get.
#pragma once

#include "Network/Protocol/Modules/CGlobal.h"

class NetDataGL final : public CGlobal {
public:
    void OnRecv_ErrorAck(Proto::ErrorAck& message) override;
    void OnRecv_TopMsgNtf(Proto::TopMsgNtf& message) override;
    void OnRecv_BottomMsgNtf(Proto::BottomMsgNtf& message) override;
    void OnRecv_PopDlgMsgNtf(Proto::PopDlgMsgNtf& message) override;
    void OnRecv_BoardMsgNtf(Proto::BoardMsgNtf& message) override;
};

// Handles the login server's messages, which lead from the handshake to a chosen role.
#pragma once

#include "Network/Protocol/Modules/CClientDB.h"

#include <cstdint>
#include <map>
#include <string>

class NetDataDB final : public CClientDB {
public:
    ~NetDataDB() { m_RoleNameMap.clear(); }

    void OnRecv_RandKeyNtf(Proto::RandKeyNtf& message) override;
    void OnRecv_LoginAck(Proto::LoginAck& message) override;
    void OnRecv_ReLoginAck(Proto::ReLoginAck& message) override;
    void OnRecv_KickUserNtf(Proto::KickUserNtf& message) override;
    void OnRecv_HeartBeatReq(Proto::HeartBeatReq& message) override;

    void OnRecv_GetRoleListAck(Proto::GetRoleListAck& message) override;
    void OnRecv_CreateRoleAck(Proto::CreateRoleAck& message) override;
    void OnRecv_DeleteRoleAck(Proto::DeleteRoleAck& message) override;
    void OnRecv_RecoverRoleAck(Proto::RecoverRoleAck& message) override;

    /// The names of the last role list, in GBK, by GUID.
    static inline std::map<uint64_t, std::string> m_RoleNameMap;
};

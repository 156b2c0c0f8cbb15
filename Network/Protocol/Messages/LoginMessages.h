// The login server: accounts, the role list and relogin. A `result` of 0 is success.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/RoleRecords.h"

namespace Proto {

/// The server's first word after the handshake. The key comes back in ReLoginReq.
struct RandKeyNtf : Message {
    uint32_t keyLength;
    Blob<128> key;

    bool Fields(auto& wire) { return wire(keyLength, Counted(key, keyLength)); }
};

/// Logs in with an account of our own.
struct LoginReq : Message {
    Text<256> account;  // in lower case
    uint32_t param1;
    uint32_t keyLength;
    Blob<128> passwordKey;  // MD5 digest of the password
    Text<256> deviceId;

    bool Fields(auto& wire) { return wire(account, param1, keyLength, Counted(passwordKey, keyLength), deviceId); }
};

/// Logs in with a channel's account.
struct LoginReq3rd : Message {
    Text<256> account;  // in lower case
    uint32_t tokenLength;
    Blob<16384> token;
    Text<256> platformInfo;
    uint32_t param1;
    Text<256> deviceId;

    bool Fields(auto& wire)
    {
        return wire(account, tokenLength, Counted(token, tokenLength), platformInfo, param1, deviceId);
    }
};

/// Answers either login request.
struct LoginAck : Message {
    enum Result : int32_t { kAccepted = 0, kAccountInGame = 3, kRefusedWithText = 46, kWrongPassword = 47 };

    uint32_t userId;
    int32_t result;
    Text<256> errMsg;

    bool Fields(auto& wire) { return wire(userId, result, errMsg); }
};

/// Sent on hanging up before the game is entered.
struct LogoutRpt : Message {
    uint8_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Resumes the session after a reconnect.
struct ReLoginReq : Message {
    uint32_t userId;  // from LoginAck
    Text<256> key;    // from RandKeyNtf

    bool Fields(auto& wire) { return wire(userId, key); }
};

/// Answers ReLoginReq.
struct ReLoginAck : Message {
    int32_t result;
    Text<256> errMsg;

    bool Fields(auto& wire) { return wire(result, errMsg); }
};

/// Asks for the roles of the account.
struct GetRoleListReq : Message {};

/// The roles of the account.
struct GetRoleListAck : Message {
    int32_t result;
    Text<256> errMsg;
    uint8_t roleCount;
    uint64_t param1;  // guid of the role last played
    Array<ROLE_BRIEF_INFO, 10> roles;

    bool Fields(auto& wire) { return wire(result, errMsg, roleCount, param1, Counted(roles, roleCount)); }
};

/// Creates a role.
struct CreateRoleReq : Message {
    ROLE_BRIEF_INFO role;

    bool Fields(auto& wire) { return wire(role); }
};

/// Answers CreateRoleReq.
struct CreateRoleAck : Message {
    int32_t result;
    Text<256> errMsg;
    ROLE_BRIEF_INFO role;

    bool Fields(auto& wire) { return wire(result, errMsg, role); }
};

/// Deletes a role, which can still be recovered.
struct DeleteRoleReq : Message {
    uint64_t roleGuid;

    bool Fields(auto& wire) { return wire(roleGuid); }
};

/// Answers DeleteRoleReq.
struct DeleteRoleAck : Message {
    uint64_t roleGuid;
    int32_t result;
    Text<256> errMsg;

    bool Fields(auto& wire) { return wire(roleGuid, result, errMsg); }
};

/// Brings a deleted role back.
struct RecoverRoleReq : Message {
    uint64_t roleGuid;

    bool Fields(auto& wire) { return wire(roleGuid); }
};

/// Answers RecoverRoleReq.
struct RecoverRoleAck : Message {
    int32_t result;
    Text<256> errMsg;
    ROLE_BRIEF_INFO role;

    bool Fields(auto& wire) { return wire(result, errMsg, role); }
};

/// The server throws the account out.
struct KickUserNtf : Message {
    int32_t reason;
    Text<256> message;

    bool Fields(auto& wire) { return wire(reason, message); }
};

/// Keep-alive before the game is entered; either side may send it.
struct HeartBeatReq : Message {};

/// Answers HeartBeatReq.
struct HeartBeatAck : Message {};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Offers two cipher keys.
struct EncryptNtf : Message {
    uint32_t keyLength1;
    Blob<4096> key1;
    uint32_t keyLength2;
    Blob<4096> key2;

    bool Fields(auto& wire)
    {
        return wire(keyLength1, Counted(key1, keyLength1), keyLength2, Counted(key2, keyLength2));
    }
};

/// Asks to throw an account out.
struct KickUserReq : Message {
    uint32_t userId;
    int32_t reason;
    Text<256> message;

    bool Fields(auto& wire) { return wire(userId, reason, message); }
};

/// Answers KickUserReq.
struct KickUserAck : Message {
    uint32_t userId;
    int32_t result;

    bool Fields(auto& wire) { return wire(userId, result); }
};

/// Names the kind of client.
struct ClientTypeNtf : Message {
    uint8_t clientType;

    bool Fields(auto& wire) { return wire(clientType); }
};

/// A login as the gate passes it on.
struct GTLoginReq : Message {
    Text<256> account;
    uint32_t param1;
    uint32_t keyLength;
    Blob<128> passwordKey;
    Text<256> text1, text2;
    Text<4096> text3;

    bool Fields(auto& wire)
    {
        return wire(account, param1, keyLength, Counted(passwordKey, keyLength), text1, text2, text3);
    }
};

}  // namespace Proto

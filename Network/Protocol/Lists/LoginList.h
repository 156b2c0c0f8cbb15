// The messages of the login module, as X(id, name). A new message goes at the end.
#pragma once

// clang-format off
#define PROTO_LOGIN_MESSAGES(X) \
    X(0, LoginReq) \
    X(1, LoginAck) \
    X(2, LogoutRpt) \
    X(3, CreateRoleReq) \
    X(4, CreateRoleAck) \
    X(5, DeleteRoleReq) \
    X(6, DeleteRoleAck) \
    X(7, RecoverRoleReq) \
    X(8, RecoverRoleAck) \
    X(9, GetRoleListReq) \
    X(10, GetRoleListAck) \
    X(11, KickUserNtf) \
    X(12, RandKeyNtf) \
    X(13, ReLoginReq) \
    X(14, ReLoginAck) \
    X(15, LoginReq3rd) \
    X(16, EncryptNtf) \
    X(17, KickUserReq) \
    X(18, KickUserAck) \
    X(19, HeartBeatReq) \
    X(20, HeartBeatAck) \
    X(21, ClientTypeNtf) \
    X(22, GTLoginReq)
// clang-format on

// The messages of the global module, as X(id, name). A new message goes at the end.
#pragma once

// clang-format off
#define PROTO_GLOBAL_MESSAGES(X) \
    X(0, ErrorAck) \
    X(1, GenServantNtf) \
    X(2, KillServantNtf) \
    X(3, ServantDieNtf) \
    X(4, ServantModeNtf) \
    X(5, ServantModeResult) \
    X(6, DgnCreateRpt) \
    X(7, DgnDestroyRpt) \
    X(8, TipsMsgNtf) \
    X(9, TopMsgNtf) \
    X(10, CenterMsgNtf) \
    X(11, BottomMsgNtf) \
    X(12, PopDlgMsgNtf) \
    X(13, JumpToRoleReq) \
    X(14, JumpToRoleAck) \
    X(15, DragRoleNtf) \
    X(16, LogInfo) \
    X(17, RoleCallBackNtf) \
    X(18, StopSvrNtf) \
    X(19, GenServantResult) \
    X(20, CastleOwnerNtf) \
    X(21, GSTrigScriptNtf) \
    X(22, EscortFailNtf) \
    X(23, BoardMsgNtf) \
    X(24, DummyJumpMapBrd) \
    X(25, DummyStateSwitchBrd) \
    X(26, DummyQuitBrd) \
    X(27, GS2GTNtf)
// clang-format on

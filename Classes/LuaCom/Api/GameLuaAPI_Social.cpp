// The members of `CL` that ask the social server for team and friend actions. Names arrive in UTF-8 and travel in
// GBK, cut to their fields.
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"

namespace {

using Text = const std::string&;

// These values travel in the request's operation field, so they belong to the protocol and cannot
// be renumbered here alone.
enum TeamOperation : uint8_t { kCreate = 1, kDismiss = 2, kHandOver = 4 };

std::string Gbk(Text utf8)
{
    return StringHelper::convertUTF8ToGBK(utf8, true);
}

// Turns the number from SendPkg into a bool: zero is false. It tells of the sending, not of what
// the server decides.
bool Send(const Proto::Message& message)
{
    return CNetMgr::GetInstance()->SendPkg(message) != 0;
}

CTeamDataMgr& Teams()
{
    return *CTeamDataMgr::GetInstance();
}

/// Leader rights: a team with members, led by the own player.
bool Leads()
{
    return Teams().IsSelfLeader();
}

// The target is the name of the new leader for kHandOver; creating and dismissing leave it empty.
bool SendTeamOperation(TeamOperation operation, const std::string& target = {})
{
    auto request = MakeMessage<Proto::Teamoperation>();
    request.operation = operation;
    request.text = target;
    return Send(request);
}

// Players

void LogicLookInfo(Text name)
{
    // The name is converted first because the comparison with the player's own name is made on the
    // GBK text. An empty name or the player's own sends nothing.
    const std::string gbk = Gbk(name);
    if (gbk.empty() || gbk == Tools::GetPlayerSelfName())
        return;
    CFriendDataMgr::ReqForPlayerInfo(gbk);
}

// Friends

void LogicDelFriend(Text name)
{
    CFriendDataMgr::ReqForDelFriend(Gbk(name), false);
}

// Teams

bool CreateTeam(Text key, Text function)
{
    // The callback is registered before the request goes out, so it is in place whenever the
    // answer comes.
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::CreateTeam, key, function);
    return SendTeamOperation(kCreate);
}

// Open to any member: unlike dismissing, handing over and kicking out, it has no leader check.
bool LeaveTeam()
{
    return Send(MakeMessage<Proto::TeamLeaveEx>());
}

bool DismissTeam()
{
    // When the player does not lead, && stops here: the script gets false and no request is sent.
    // TransferTeamLeader works the same way.
    return Leads() && SendTeamOperation(kDismiss);
}

bool TransferTeamLeader(Text name)
{
    return Leads() && SendTeamOperation(kHandOver, Gbk(name));
}

bool KickOutOfTeam(Text name)
{
    if (!Leads())
        return false;
    // Kicking has a message of its own, with the name in roleName, rather than a TeamOperation
    // value.
    auto request = MakeMessage<Proto::TeamKickEx>();
    request.roleName = Gbk(name);
    return Send(request);
}

bool ApplyForTeam(Text name)
{
    // A param1 other than 0 in the own team's data stops the application before anything is sent.
    if (Teams().GetTeamInfo().param1 != 0)
        return false;
    auto request = MakeMessage<Proto::TeamJoin>();
    request.roleName = Gbk(name);
    return Send(request);
}

// The inviter gets an answer either way. The queue of invites moves on after it, for a refusal as
// well as for an acceptance, so that the next one can have its turn.
void AcceptTeamInvite(Text inviter, bool accept)
{
    SendTeamInviteResponse(Gbk(inviter), accept);
    ZCallBackMgr::s_instance.PopNextCallBack(CTeamDataMgr::kInviteQueue);
}

// The answer travels as 1 for yes and 0 for no. The result of Send is dropped, so true does not
// show that it went out.
bool AcceptApplyTeam(Text applicant, bool accept)
{
    auto answer = MakeMessage<Proto::TeamJoinResponse>();
    answer.roleName = Gbk(applicant);
    answer.answer = accept ? 1 : 0;
    Send(answer);
    return true;
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Social)
{
    LUA_BIND(cl, LogicLookInfo);
    cl.Def("LogicAddFriend", [](Text name) { CFriendDataMgr::GetInstance()->ReqForAddFriend(Gbk(name)); });
    LUA_BIND(cl, LogicDelFriend);
    cl.Def("LogicAddToBlackList", [](Text name) { CFriendDataMgr::GetInstance()->ReqForAddBlackList(Gbk(name)); });
    cl.Def("LogicTeamInvite", [](Text name) { Teams().TeamCatchReq(Gbk(name)); });
    cl.Def("LogicTeamInviteEx", [](Text name) { Teams().TeamCatchReqEx(Gbk(name)); });
    LUA_BIND(cl, CreateTeam);
    LUA_BIND(cl, LeaveTeam);
    LUA_BIND(cl, DismissTeam);
    LUA_BIND(cl, TransferTeamLeader);
    LUA_BIND(cl, KickOutOfTeam);
    cl.Def("SetRoleTeamStatus", [](int status) { return Teams().SetRoleTeamStatus(status); });
    LUA_BIND(cl, ApplyForTeam);
    LUA_BIND(cl, AcceptTeamInvite);
    LUA_BIND(cl, AcceptApplyTeam);
}

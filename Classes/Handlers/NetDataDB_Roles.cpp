// The roles of the account: their list, and creating, deleting and recovering one.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Handlers/ChannelRoleReports.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/CreateRole.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Moba/MOBASelectRole.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/LoginMessages.h"

namespace {

using RoleList = std::span<const Proto::ROLE_BRIEF_INFO>;

/// After a server jump or a relogin. Nothing happens when the role is not in the list.
void ReenterSelectedRole(RoleList roles)
{
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    const uint64_t selected = login.GetSelectRoleGUID();
    if (roles.empty())
        login.HandleError();
    else if (std::ranges::find(roles, selected, &Proto::ROLE_BRIEF_INFO::roleGuid) != roles.end())
        login.HandleSelelctRole(selected);
}

void ShowRoles(RoleList roles, uint64_t lastPlayed)
{
    SelectRole* selection = ShowWnd<SelectRole>();
    if (!selection)
        return;
    selection->OnRoleListAck();
    if (!GameStatus::GetInstance()->m_loggedIn)
        selection->SetVisibleM(false);
    selection->ClearRole();

    CLuaValue table = CLuaValue::EmptyTable();
    int position = 0;
    for (const Proto::ROLE_BRIEF_INFO& role : roles) {
        ++position;  // roles that are not listed leave holes
        NetDataDB::m_RoleNameMap[role.roleGuid] = role.roleName.Str();
        if (role.IsRecoverable()) {
            selection->AddRecoverRole(role);
        } else if (role.IsListed()) {
            selection->AddSelectRole(role);
            table[position] = LuaList(StringHelper::convertGBKToUTF8(role.roleName, true), role.level, role.job,
                                      role.gender, role.roleGuid == lastPlayed ? 1 : 0);
        }
    }
    selection->SetSelectRoleGUID(lastPlayed);
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::RoleList, table);
}

/// The MOBA mode has no role choice of its own: it enters with the account's first role.
void EnterLobbyWith(const Proto::ROLE_BRIEF_INFO& role)
{
    if (GameStatus::GetInstance()->m_roleEntrySent)
        return;
    CloseWnd<MOBASelectRole>();
    CloseWnd<LoginGUI>();
    AutoLoginHandle::SendEnterGSReq(role.roleGuid);
    MOBAManager::GetInstance()->SetPlayerSelfInfo(role);
}

}  // namespace

void NetDataDB::OnRecv_GetRoleListAck(Proto::GetRoleListAck& message)
{
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    m_RoleNameMap.clear();
    if (message.result != 0) {
        Tools::ShowErroeMessageBox(message.errMsg.Str());
        login.HandleError();
        return;
    }

    const RoleList roles = message.roles.View(message.roleCount);
    if (MOBAManager::IsOn()) {
        if (roles.empty())
            CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::RoleList, LuaList(0));
        else
            EnterLobbyWith(roles.front());
        return;
    }
    if (login.DOJumpServerState()) {
        ReenterSelectedRole(roles);
    } else if (login.GetDoAutoRelogin() == AutoLoginHandle::kReloginRole) {
        login.SetDoReLogin(AutoLoginHandle::kNoRelogin);
        ReenterSelectedRole(roles);
    } else {
        ShowRoles(roles, message.param1);
    }
}

void NetDataDB::OnRecv_CreateRoleAck(Proto::CreateRoleAck& message)
{
    CreateRole* creation = GetWnd<CreateRole>();
    if (message.result != 0) {
        if (creation)
            creation->OnCreationRefused();
        MessageBoxCL::Show(message.errMsg.Str());
        return;
    }
    if (MOBAManager::IsOn()) {
        EnterLobbyWith(message.role);
    } else if (creation && CreateRole::IsEnterGameWithCreatedRole()) {
        creation->EnterGameWithCreatedRole(message.role.roleGuid);
    } else {
        CloseWnd<CreateRole>();
        ShowWnd<SelectRole>();
    }
    ChannelRoleReports::ReportCreation(message.role);
}

void NetDataDB::OnRecv_DeleteRoleAck(Proto::DeleteRoleAck& message)
{
    if (message.result != 0)
        Tools::ShowErroeMessageBox(message.errMsg.Str());
    else if (SelectRole* selection = ShowWnd<SelectRole>())
        selection->DeleteRole(message.roleGuid);
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::DeleteRole, message.roleGuid, message.result,
                                            StringHelper::convertGBKToUTF8(message.errMsg));
}

void NetDataDB::OnRecv_RecoverRoleAck(Proto::RecoverRoleAck& message)
{
    if (message.result != 0)
        Tools::ShowErroeMessageBox(message.errMsg.Str());
    else if (SelectRole* selection = ShowWnd<SelectRole>())
        selection->OnReconverRole(message.role.roleGuid);
}

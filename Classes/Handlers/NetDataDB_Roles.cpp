// The roles of the account: their list, and creating, deleting and recovering one.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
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
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/LoginMessages.h"

namespace {

using RoleList = std::span<const Proto::ROLE_BRIEF_INFO>;

// Without a selection window this ends before the loop, so neither m_RoleNameMap is filled nor the
// script told.
void ShowRoles(RoleList roles, uint64_t lastPlayed)
{
    SelectRole* selection = ShowWnd<SelectRole>();
    if (!selection)
        return;
    selection->OnRoleListAck();
    // Before the login is complete the window is filled but stays hidden. ReenterSelectedRole
    // therefore raises m_loggedIn before it calls this.
    if (!GameStatus::GetInstance()->m_loggedIn)
        selection->SetVisibleM(false);
    selection->ClearRole();

    CLuaValue table = CLuaValue::EmptyTable();
    int position = 0;
    // For a listed, a recoverable and another listed role, the table gets the keys 1 and 3. A
    // script must not rely on Lua's # operator here, which is not dependable on a table with
    // holes.
    for (const Proto::ROLE_BRIEF_INFO& role : roles) {
        ++position;  // roles that are not listed leave holes
        NetDataDB::m_RoleNameMap[role.roleGuid] = role.roleName.Str();
        // Recoverable is tested first, so a role that meets both conditions is offered for
        // recovery only and stays out of the script's table.
        if (role.IsRecoverable()) {
            selection->AddRecoverRole(role);
        } else if (role.IsListed()) {
            selection->AddSelectRole(role);
            table[position] = LuaList(StringHelper::convertGBKToUTF8(role.roleName, true), role.level, role.job,
                                      role.gender, role.roleGuid == lastPlayed ? 1 : 0);
        }
    }
    // This follows the loop, when the window already holds the roles that the GUID may refer to.
    selection->SetSelectRoleGUID(lastPlayed);
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::RoleList, table);
}

/// What is left of the world of a role that will not come back.
void LeaveTheWorld()
{
    // The flags fall before the stores and the scene are torn down, so code that asks m_inGame on
    // the way, as OnRecv_TopMsgNtf does, already finds the player outside.
    GameStatus& status = *GameStatus::GetInstance();
    status.m_inGame = false;
    status.m_enteredGameServer = false;
    status.m_autoReconnect = false;
    GUIDataManager::GetInstance()->ResetData();
    GameItemData::GetInstance()->ResetData();
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    GameSence::GetInstance()->OnLeaveGame();
    GameSence::GetInstance()->ClearNodeTree();
}

/// After a server jump or a relogin. When the role is gone (a server that started afresh, a deletion elsewhere), the
/// player chooses again from the list as it came, or makes a role when there is none.
void ReenterSelectedRole(RoleList roles, uint64_t lastPlayed)
{
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    const uint64_t selected = login.GetSelectRoleGUID();
    // A role that is still in the list but no longer listed, such as one waiting for recovery,
    // counts as gone.
    const auto isSelected = [selected](const Proto::ROLE_BRIEF_INFO& role) {
        return role.roleGuid == selected && role.IsListed();
    };
    // A GUID of 0 means that no role was selected, and must not match a record whose GUID is 0.
    if (selected != 0 && std::ranges::any_of(roles, isSelected))
        return login.HandleSelelctRole(selected);

    RDLog("the role to enter again is gone");
    login.HandleError();
    LeaveTheWorld();
    // ShowRoles hides its window while this is false, which would leave the player with nothing to
    // choose from.
    GameStatus::GetInstance()->m_loggedIn = true;
    if (std::ranges::any_of(roles, &Proto::ROLE_BRIEF_INFO::IsListed)) {
        ShowRoles(roles, lastPlayed);
    } else if (CreateRole* creation = ShowWnd<CreateRole>()) {
        creation->SetRoleCount(0);
    }
}

/// The MOBA mode has no role choice of its own: it enters with the account's first role.
void EnterLobbyWith(const Proto::ROLE_BRIEF_INFO& role)
{
    // Only the first request to enter goes out. A role list or creation answer that comes after it
    // changes nothing.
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
    // The names go before the result is checked, so a refused list leaves none of the earlier ones
    // behind.
    m_RoleNameMap.clear();
    if (message.result != 0) {
        Tools::ShowErroeMessageBox(StringHelper::convertGBKToUTF8(message.errMsg.View(), true));
        login.HandleError();
        return;
    }

    // The span does not own the roles, so it must not be kept beyond this call.
    const RoleList roles = message.roles.View(message.roleCount);
    // The MOBA mode returns before the jump and relogin states are looked at, and so leaves them
    // as they are.
    if (MOBAManager::IsOn()) {
        if (roles.empty())
            CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::RoleList, LuaList(0));
        else
            EnterLobbyWith(roles.front());
        return;
    }
    if (login.DOJumpServerState()) {
        ReenterSelectedRole(roles, message.param1);
    } else if (login.GetDoAutoRelogin() == AutoLoginHandle::kReloginRole) {
        // Reset before entering, so that the next role list is shown normally instead of entering
        // the role once more.
        login.SetDoReLogin(AutoLoginHandle::kNoRelogin);
        ReenterSelectedRole(roles, message.param1);
    } else {
        ShowRoles(roles, message.param1);
    }
}

void NetDataDB::OnRecv_CreateRoleAck(Proto::CreateRoleAck& message)
{
    CreateRole* creation = GetWnd<CreateRole>();
    // A refusal leaves the creation window open and tells it so, which lets the player try again.
    if (message.result != 0) {
        if (creation)
            creation->OnCreationRefused();
        MessageBoxCL::Show(StringHelper::convertGBKToUTF8(message.errMsg.View(), true));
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
    // Reached on each of the three ways a successful creation can go, but not after a refusal.
    ChannelRoleReports::ReportCreation(message.role);
}

void NetDataDB::OnRecv_DeleteRoleAck(Proto::DeleteRoleAck& message)
{
    if (message.result != 0)
        Tools::ShowErroeMessageBox(StringHelper::convertGBKToUTF8(message.errMsg.View(), true));
    else if (SelectRole* selection = ShowWnd<SelectRole>())
        selection->DeleteRole(message.roleGuid);
    // The script hears of a refusal too, and has to look at the result before it drops the role.
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::DeleteRole, message.roleGuid, message.result,
                                            StringHelper::convertGBKToUTF8(message.errMsg, true));
}

void NetDataDB::OnRecv_RecoverRoleAck(Proto::RecoverRoleAck& message)
{
    if (message.result != 0)
        Tools::ShowErroeMessageBox(StringHelper::convertGBKToUTF8(message.errMsg.View(), true));
    else if (SelectRole* selection = ShowWnd<SelectRole>())
        selection->OnReconverRole(message.role.roleGuid);
}

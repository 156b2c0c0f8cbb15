// Choosing a server and a role, and leaving the game.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/RecoverRoleList.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Moba/MOBALobby.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"

namespace {

using Text = const std::string&;

// Servers

int GetTestServerNameList(int)
{
    const std::vector<std::string>& names = AutoLoginHandle::GetInstance()->GetSeverList();
    // An empty list is not published, so a result of 0 means LuaRet still holds its former value.
    // The int argument is ignored.
    if (!names.empty())
        SetLuaRet(LuaListOf(names, [](Text name) { return StringHelper::convertGBKToUTF8(name, true); }));
    return static_cast<int>(names.size());
}

/// Servers count from 1.
void DoSelectServer(int window, uint32_t number)
{
    // The cast gives null for a closed window as well as for one of another class, and the call
    // then does nothing. Number 1 selects index 0; number 0 wraps round and arrives as -1.
    if (auto* title = dynamic_cast<ServerSelect*>(WndHandle<>::FromId(window).GetLive()))
        title->DoSelectServer(static_cast<int>(number - 1));
}

void DoServerQuite(int window)
{
    // The window serves only as a check that it is still alive. DoQuite is called on the class and
    // is not given it.
    if (WndHandle<>::FromId(window).GetLive())
        ServerSelect::DoQuite();
}

void JumpServer(int handshakeValue, Text host, int port)
{
    // Without a host the port is dropped too: an empty host with port 7000 is passed on as port 0.
    AutoLoginHandle::GetInstance()->DoJumpServer(handshakeValue, host, host.empty() ? 0 : port);
}

// Roles

bool GetSelectRoleList(Text key, Text function)
{
    AutoLoginHandle::GetInstance()->HandleLogin();
    RDLog("请求角色列表");
    // The list is not part of the result: true says only that the login step was run and the
    // script function registered under the RoleList tag.
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::RoleList, key, function);
    return true;
}

void SetRoleSelectIndex(int index)
{
    if (SelectRole* selection = GetWnd<SelectRole>())
        selection->OnSelect(index);
}

void DelRoleIndex(int index)
{
    if (SelectRole* selection = GetWnd<SelectRole>())
        selection->OnDeletRole(index);
}

/// Scripts rely on the inverted result: false when it acted.
bool ShowCreateRoleWnd()
{
    SelectRole* selection = GetWnd<SelectRole>();
    if (selection)
        selection->OnLButCreateRole();
    return !selection;
}

bool EnterGame(Text name)
{
    SelectRole* selection = GetWnd<SelectRole>();
    if (!selection)
        return false;
    // The stored names are compared as GBK while the script passes UTF-8, so without this
    // conversion a name with Chinese characters would not match.
    const std::string gbkName = StringHelper::convertUTF8ToGBK(name, true);
    for (const SelectRole::Role& role : selection->GetSelectRoleList()) {
        if (role.roleName == gbkName) {
            // The button handler takes no role as an argument, so the choice is set on the window
            // before it is called.
            selection->SetSelectRoleGUID(role.roleGuid);
            selection->OnLButEnterGame();
            return true;
        }
    }
    return false;
}

bool RecoverRole(Text name, Text key, Text function)
{
    const SelectRole* selection = GetWnd<SelectRole>();
    if (!selection)
        return false;
    const std::string gbkName = StringHelper::convertUTF8ToGBK(name, true);
    for (const SelectRole::Role& role : selection->GetRecoverRoleList()) {
        // A matching entry with GUID 0 is passed over and the search goes on, so no request is
        // sent for it.
        if (role.roleName == gbkName && role.roleGuid != 0) {
            // Registered before the request goes out, so the script function is already in place
            // when the answer comes.
            CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::RecoverRole, key, function);
            RecoverRoleList::RequestRecovery(role.roleGuid);
            return true;
        }
    }
    return false;
}

// Leaving

void DoChangeAccount()
{
    GameWndLibAPI::ClearPlatformAccount();
    GameWndLibAPI::DoQuiteToServerSelect();
}

/// A channel whose SDK has an exit dialog of its own shows that one; the others show the game's quit panel.
void QuiteGame()
{
    const std::string& channel = GameStatus::GetInstance()->m_channelTag;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    // The order matters for "tupak": it reaches sdkExit only when the SDK reports exit support,
    // and otherwise falls to the next branch and the game's own panel. An empty tag gets that
    // panel as well, while a tag not named here goes to sdkExit.
    if (channel == "quick" || channel == "quick2")
        sdk.quickExit();
    else if (channel == "uc")
        sdk.ucExit();
    else if (channel == "yijie")
        sdk.yijieExit();
    else if (channel == "tupak" && sdk.tupakIsSupportExit())
        sdk.sdkExit();
    else if (channel == "tupak" || channel == "vostrel" || channel == "huawei" || channel.empty())
        GameWndLibAPI::QuiteGame();
    else
        sdk.sdkExit();
}

// Goes straight to DoQuiteGame and so passes by the choice by channel that QuiteGame makes.
bool Lua_QuiteGame()
{
    GameWndLibAPI::DoQuiteGame();
    return true;
}

void BacktoTitle()
{
    // Chat data and the in-game mark are cleared on every path, even when the function returns
    // early below.
    CChatDataMgr::GetInstance()->ClearData();
    CChatDataMgr::GetInstance()->ClearRecord();
    GameStatus::GetInstance()->m_inGame = false;
    const bool toServerSelect = LoginRoad::UsesPlatformLogin();
    // Without platform login as the route, a platform login that is still held ends the work here:
    // no window changes and the connection stays as it is.
    if (!toServerSelect && LoginRoad::HoldsPlatformLogin())
        return;

    GameStatus::GetInstance()->m_loginRequests = 0;
    CloseWnd<MOBALobby>();
    // One way drops the connection and shows the server list; the other reconnects, shows the
    // login window and then sets the relogin state to kNoRelogin.
    if (toServerSelect) {
        CNetMgr::GetInstance()->Disconnect();
        ShowWnd<ServerSelect>();
    } else {
        LoginRoad::Reconnect();
        ShowWnd<LoginGUI>();
        AutoLoginHandle::GetInstance()->SetDoReLogin(AutoLoginHandle::kNoRelogin);
    }
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Login)
{
    LUA_BIND(cl, GetTestServerNameList);
    LUA_BIND(cl, DoSelectServer);
    LUA_BIND(cl, DoServerQuite);
    LUA_BIND(cl, JumpServer);

    LUA_BIND(cl, GetSelectRoleList);
    LUA_BIND(cl, SetRoleSelectIndex);
    LUA_BIND(cl, DelRoleIndex);
    LUA_BIND(cl, ShowCreateRoleWnd);
    LUA_BIND(cl, EnterGame);
    LUA_BIND(cl, RecoverRole);

    LUA_BIND(cl, DoChangeAccount);
    LUA_BIND(cl, QuiteGame);
    LUA_BIND(cl, BacktoTitle);
    cl.Def("QuiteToLogin", GameWndLibAPI::QuiteToLogin);
    // This one is registered on `ui`, while all the others in this topic go to `cl`.
    LUA_BIND(ui, Lua_QuiteGame);
}

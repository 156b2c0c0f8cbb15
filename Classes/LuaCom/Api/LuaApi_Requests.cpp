// The members of `UI` that ask the servers for something, or for a new connection.
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"

namespace {

/// The member for a request about another player, which gets the GBK name. It refuses an empty name, and the own.
auto AboutOtherPlayer(bool (*request)(const std::string& name))
{
    // The returned lambda outlives this call, so it keeps its own copy of the function pointer.
    return [request](std::string_view utf8Name) {
        // Converted before the checks, because the own name is compared and the request is made
        // with the GBK form.
        const std::string name = StringHelper::convertUTF8ToGBK(utf8Name, true);
        return !name.empty() && name != Tools::GetPlayerSelfName() && request(name);
    };
}

// This and the next three handlers answer true once the request is handed on, which says nothing
// about its outcome. Names arrive here already converted and checked.
bool LookAt(const std::string& name)
{
    CFriendDataMgr::ReqForPlayerInfo(name);
    return true;
}

bool InviteToTeam(const std::string& name)
{
    CTeamDataMgr::GetInstance()->TeamCatchReq(name);
    return true;
}

bool AddFriend(const std::string& name)
{
    CFriendDataMgr::GetInstance()->ReqForAddFriend(name);
    return true;
}

bool AddToBlackList(const std::string& name)
{
    CFriendDataMgr::GetInstance()->ReqForAddBlackList(name);
    return true;
}

// The one handler of the five that can fail by itself: it needs the chat window to exist.
bool StartPrivateTalk(const std::string& name)
{
    ChatWindow* chat = ChatWindow::Find();
    if (chat)
        chat->StartPrivateChat(name);
    return chat != nullptr;
}

/// Unlike other texts, these two travel as UTF-8.
bool Lua_SendGMCommand(std::string_view command, std::string_view parameters)
{
    CChatDataMgr::SendGMCommand(std::string(command), std::string(parameters));
    return true;
}

bool Lua_AcceptFirstTask()
{
    constexpr uint16_t kFirstQuest = 3006;
    QuestData::AcceptQuest(kFirstQuest);
    return true;
}

bool Lua_ClientReconnect(bool useServerList)
{
    CNetMgr& net = *CNetMgr::GetInstance();
    // Refuses while a connection test is running. This comes before any change, so the message box
    // and the reconnect setting stay untouched.
    if (net.NetTestting())
        return false;
    // Closes the network message box, if there is one, before the new attempt starts.
    if (MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kNetName))
        box->CloseM();
    // Automatic reconnecting is switched off before either way of connecting begins.
    GameStatus::GetInstance()->m_autoReconnect = false;
    // Either marks the server list as wanted for a reconnect or starts the test of the backup
    // session. The answer true below means that the attempt was begun, not that a connection
    // exists.
    if (useServerList)
        net.SetDLSvrListStatus(CNetMgr::kSvrListWantedToReconnect);
    else
        net.BackupNetSessionTest();
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Requests)
{
    // These five members share the checks of AboutOtherPlayer, so a new request about another
    // player should be bound through it too. An empty name or the player's own answers false and
    // the handler is not called.
    ui.Def("Lua_LogicLookInfo", AboutOtherPlayer(LookAt));
    ui.Def("Lua_LogicSendPrivateTalk", AboutOtherPlayer(StartPrivateTalk));
    ui.Def("Lua_LogicTeamInvite", AboutOtherPlayer(InviteToTeam));
    ui.Def("Lua_LogicAddFriend", AboutOtherPlayer(AddFriend));
    ui.Def("Lua_LogicAddToBlackList", AboutOtherPlayer(AddToBlackList));
    LUA_BIND(ui, Lua_SendGMCommand);
    LUA_BIND(ui, Lua_AcceptFirstTask);
    LUA_BIND(ui, Lua_ClientReconnect);
}

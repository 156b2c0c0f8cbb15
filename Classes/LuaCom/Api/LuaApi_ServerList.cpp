// The account and the server list, as `UI` reads and replaces them.
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

// The fields of an entry of the list.
constexpr size_t kNameField = 0;
constexpr size_t kValueField = 3;

template <std::string GameServerList::*Field>
bool GetServerListField()
{
    const GameServerList* list = GameSettingParse::GetInstance()->GetServerList();
    return list && SetLuaRet(list->*Field);
}

std::vector<std::string> FieldsOfFirstEntry(const GameServerList& list)
{
    std::string entry = list.m_ServerInfo.empty() ? "" : list.m_ServerInfo.front();
    CVarTypeCvt::erase(entry, ' ');
    return GbkSplit(entry, '|');
}

bool Lua_ClientReconnect2(std::string name, std::string value, const std::string& addressList)
{
    std::vector<std::string> addresses;
    CVarTypeCvt::split_by(addressList, addresses, ';', true);
    GameServerList* list = GameSettingParse::GetInstance()->GetServerList();
    if (addresses.empty() || !list)
        return false;

    const std::vector<std::string> present = FieldsOfFirstEntry(*list);
    const auto fill = [&present](std::string& text, size_t field, const std::string& lastResort) {
        if (text.empty() && field < present.size())
            text = present[field];
        if (text.empty())
            text = lastResort;
    };
    fill(name, kNameField, GbkWording("服务器"));
    fill(value, kValueField, "0");

    list->m_ServerInfo.clear();
    for (const std::string& address : addresses)
        list->m_ServerInfo.push_back(name + "|" + address + "|" + value);
    GameStatus::GetInstance()->m_serverName = name;
    CNetMgr::GetInstance()->SetDLSvrListStatus(CNetMgr::kSvrListSupplied);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_ServerList)
{
    ui.Def("Lua_GetAreaID", GetServerListField<&GameServerList::m_AreaID>);
    ui.Def("Lua_GetGroupID", GetServerListField<&GameServerList::m_GroupID>);
    ui.Def("Lua_GetAgentID", GetServerListField<&GameServerList::m_AgentID>);
    ui.Def("Lua_GetAccount", [] { return SetLuaRet(GameStatus::GetInstance()->m_lastLoginName); });
    LUA_BIND(ui, Lua_ClientReconnect2);
}

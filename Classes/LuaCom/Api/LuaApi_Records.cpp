// Small records that scripts look up or keep: the role's event flags and an item's identifier.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"

namespace {

/// Serves one field of one table, by item id; the name of the key field is not looked at.
bool Lua_FindDBE(std::string_view table, std::string_view field, std::string_view /*keyField*/, std::string_view key)
{
    SetLuaRet("");
    if (table != "item" || field != "ItemIdentifier")
        return true;
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(StringHelper::stringToInt(key));
    if (!item) {
        LogLuaBridgeFailure("Lua_FindDBE");
        return false;
    }
    return SetLuaRet(LuaList(item->itemIdentifier));
}

}  // namespace

LUA_TOPIC(LuaApi_Records)
{
    LUA_BIND(ui, Lua_FindDBE);
    ui.Def("Lua_GetGameEventFlag", [](int flag) { return SetLuaRet(LuaHelp::GetGameEventFlag(flag)); });
    ui.Def("Lua_SetGameEventFlag", LuaHelp::SetGameEventFlag);
    // TODO(CChatDataMgr): bind Lua_GetChannelChatRecord(channel): LuaRet = {count, {sender, text}, ...} from
    // GetChatLogRecords for 0 to 7 and GetSysChatLogRecords for 20, else {0}; true.
    // TODO(CChatDataMgr): once Tools::ShowTypeMessage exists, bind Lua_ChatMsg(text) as its type 1 and
    // Lua_ShowTypeMsg(type, text) for types 1 to 4, both with (false, true); both are always true.

    cl.Def("SetGameEventFlag", [](int flag, int value) { LuaHelp::SetGameEventFlag(flag, value); });
}

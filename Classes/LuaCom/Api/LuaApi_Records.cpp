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
    const std::optional<int> id = StringHelper::ParseNumber<int>(key);
    const DATA::Item* item = id ? DBManager::GetInstance()->GetItemData(*id) : nullptr;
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

    cl.Def("SetGameEventFlag", [](int flag, int value) { LuaHelp::SetGameEventFlag(flag, value); });
}

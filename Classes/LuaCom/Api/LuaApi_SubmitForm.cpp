// The way from a script or a link to a form on the server.
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Foundation/Text/StringHelper.h"

bool LuaApi::Lua_SubmitForm(const std::string& form, const std::string& function, const std::string& params)
{
    if (form.empty() || function.empty())
        return false;
    std::vector<std::string> pieces;
    if (!params.empty())
        StringHelper::split_by(params, pieces, '#');
    for (std::string& piece : pieces)
        piece = StringHelper::convertUTF8ToGBK(piece, true);
    SendScriptForm(form, pieces, StringHelper::convertUTF8ToGBK(function, true));
    return true;
}

LUA_TOPIC(LuaApi_SubmitForm)
{
    ui.Def("Lua_SubmitForm", &LuaApi::Lua_SubmitForm);
}

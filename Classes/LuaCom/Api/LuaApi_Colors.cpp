// Making colours, for all three objects, and the display colours that `UI` sets.
#include "Classes/Actors/AvatarCL.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaColor.h"
#include "Foundation/Drawing/ColorNames.h"

namespace {

/// Four zeros bring the default highlight back.
bool Lua_SetSelctDrawColor(int red, int green, int blue, int alpha)
{
    AvatarCL::DRAWSELECTCOLOR = MakeARGB(alpha, red, green, blue);
    AvatarCL::USEUSERSELECTCOLOR = (red | green | blue | alpha) != 0;
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Colors)
{
    ui.Def("Lua_MakeARGB", [](int a, int r, int g, int b) { return SetLuaRet(MakeARGB(a, r, g, b)); });
    ui.Def("Lua_GetColor", [](std::string_view name) { return SetLuaRet(static_cast<uint32_t>(RDGetColor(name))); });
    LUA_BIND(ui, Lua_SetSelctDrawColor);
    // TODO(ChatWindow): bind Lua_InitChannelFillBackColor and Lua_InitChannelTextColor (channel, r, g, b, a): set the
    // entry of CHANNEL_FILLBACKCOLORTABLE or CHANNEL_TEXTCOLOR for a channel from 0 to 7; true for any channel.
    // TODO(ChatWindowEXHide): bind Lua_InitChannelExFillBackColor and Lua_InitChannelExTextColor likewise.
    // TODO(RDWnd2DRichEditCL): bind Lua_SetSystemColor(type, colour name): type 1 sets entry 9 of m_LinkColor, types 2
    // to 9 entry type - 1; false for any other type.
    // TODO(GameSence): bind Lua_SetHeroColor(colour name) and Lua_SetHeroColorRGB(r, g, b) to SetHeroNameColor; true.

    LUA_BIND(gui, MakeARGB);
    gui.Def("MakeColor", [](int r, int g, int b, int a) { return MakeARGB(a, r, g, b); });

    LUA_BIND(cl, MakeARGB);
}

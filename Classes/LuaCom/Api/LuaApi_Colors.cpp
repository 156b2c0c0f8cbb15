// Making colours, for all three objects, and the display colours that `UI` sets.
#include "Classes/Actors/AvatarCL.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaColor.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ColorNames.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

/// Four zeros bring the default highlight back.
bool Lua_SetSelctDrawColor(int red, int green, int blue, int alpha)
{
    AvatarCL::DRAWSELECTCOLOR = MakeARGB(alpha, red, green, blue);
    // One value other than zero is enough to keep the script's colour: opaque black (0, 0, 0, 255)
    // counts as a colour, and only (0, 0, 0, 0) switches it off.
    AvatarCL::USEUSERSELECTCOLOR = (red | green | blue | alpha) != 0;
    return true;
}

/// Type 1 is the last link colour; the others follow in order from type 2.
bool SetLinkColor(int type, RDColor color)
{
    // Types run from 1 to kLinkColorCount; anything else is refused, which keeps the index below
    // inside the array.
    if (type < 1 || type > RDWnd2DRichEditCL::kLinkColorCount)
        return false;
    // Type 2 goes to index 0 and type 3 to index 1, while type 1 takes kSecondSelectColor.
    RDWnd2DRichEditCL::m_LinkColor[type == 1 ? RDWnd2DRichEditCL::kSecondSelectColor : type - 2] = color;
    return true;
}

bool SetHeroColor(RDColor color)
{
    GameSence::GetInstance()->SetHeroNameColor(color);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Colors)
{
    ui.Def("Lua_MakeARGB", [](int a, int r, int g, int b) { return SetLuaRet(MakeARGB(a, r, g, b)); });
    ui.Def("Lua_GetColor", [](std::string_view name) { return SetLuaRet(static_cast<uint32_t>(RDGetColor(name))); });
    LUA_BIND(ui, Lua_SetSelctDrawColor);
    ui.Def("Lua_SetSystemColor", [](int type, std::string_view name) { return SetLinkColor(type, RDGetColor(name)); });
    ui.Def("Lua_SetHeroColor", [](std::string_view name) { return SetHeroColor(RDGetColor(name)); });
    // Alpha is fixed at 255, so a name set by its three parts is opaque.
    ui.Def("Lua_SetHeroColorRGB", [](int r, int g, int b) { return SetHeroColor(MakeARGB(255, r, g, b)); });

    LUA_BIND(gui, MakeARGB);
    // MakeColor takes alpha last and MakeARGB takes it first; exchanging one for the other in a
    // script would shift the parts.
    gui.Def("MakeColor", [](int r, int g, int b, int a) { return MakeARGB(a, r, g, b); });

    LUA_BIND(cl, MakeARGB);
    cl.Def("SetSelctDrawColor", [](int r, int g, int b, int a) { Lua_SetSelctDrawColor(r, g, b, a); });
    // `CL` reads the text with Tools::GetColor, `UI` with RDGetColor. Both then go through
    // SetLinkColor, but here its result is dropped.
    cl.Def("SetSystemColor", [](int type, std::string_view text) { SetLinkColor(type, Tools::GetColor(text)); });
}

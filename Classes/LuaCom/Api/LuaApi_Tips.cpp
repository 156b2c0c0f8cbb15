// The members of `UI` that act on the tip that is being laid out.
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/LuaCom/WndBinder.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Foundation/Text/StringHelper.h"

namespace {

using Tip = GUITipBase;

constexpr int kLayoutTimerId = 1;

/// False without a current tip; else the flag that the operation gives, or true.
template <class Result, class... Params>
void DefOnTip(LuaBinder& ui, const char* name, Result (*operation)(Tip&, Params...))
{
    ui.Def(name, [operation](WndBinding::LuaForm<Params>... arguments) -> bool {
        auto* tip = dynamic_cast<Tip*>(LuaHelp::GetCurTipPtr());
        if constexpr (std::is_void_v<Result>) {
            if (tip)
                operation(*tip, arguments...);
            return tip != nullptr;
        } else {
            return tip && operation(*tip, arguments...);
        }
    });
}

void AddLine(Tip& tip, Pixels x, Pixels y, Pixels length, int thickness, RDColor color)
{
    tip.AddLine(x, y, length, thickness, color);
}

void AddText(Tip& tip, const std::string& text, Pixels x, Pixels y, RDColor color, const std::string& font)
{
    // The tip draws GBK, as the window texts are; scripts hold UTF-8.
    tip.AddText(StringHelper::convertUTF8ToGBK(text, true), x, y, color, font);
}

void AddImage(Tip& tip, uint32_t image, Pixels x, Pixels y, RDColor color, int gray, Pixels size)
{
    tip.AddImage(image, x, y, color, gray != 0, size, 0);
}

}  // namespace

LUA_TOPIC(LuaApi_Tips)
{
    const auto def = [&ui](const char* name, auto operation) { DefOnTip(ui, name, WndBinding::AsPointer(operation)); };

    def("Lua_TipSetWidth", [](Tip& tip, Pixels width) { tip.SetSizeM(width, tip.GetSizeM().height); });
    def("Lua_TipGetWidth", [](Tip& tip) { return SetLuaRet(tip.GetSizeM().width); });
    def("Lua_TipSetHeight", [](Tip& tip, Pixels height) { tip.SetSizeM(tip.GetSizeM().width, height); });
    def("Lua_TipGetHeight", [](Tip& tip) { return SetLuaRet(tip.GetSizeM().height); });
    def("Lua_TipSetTipPosX", [](Tip& tip, Pixels x) { tip.SetDrawOffset({x, tip.GetDrawOffset().y}); });
    def("Lua_TipGetTipPosX", [](Tip& tip) { return SetLuaRet(tip.GetDrawOffset().x); });
    def("Lua_TipSetTipPosY", [](Tip& tip, Pixels y) { tip.SetDrawOffset({tip.GetDrawOffset().x, y}); });
    def("Lua_TipGetTipPosY", [](Tip& tip) { return SetLuaRet(tip.GetDrawOffset().y); });

    def("Lua_TipSetLayoutFunction", [](Tip& tip, const std::string& name) { tip.SetLayoutFunction(name); });
    def("Lua_TipSetStaticInfo", [](Tip& tip, const std::string& text) { tip.SetStaticInfo(text); });
    def("Lua_TipLayoutText", [](Tip& tip) { tip.LayoutText(); });
    def("Lua_TipSetLayoutTimer", [](Tip& tip, int interval) { return tip.AddTimer(kLayoutTimerId, interval) != 0; });

    def("Lua_TipAddLine", AddLine);
    def("Lua_TipAddText", AddText);
    def("Lua_TipAddImage", AddImage);
}

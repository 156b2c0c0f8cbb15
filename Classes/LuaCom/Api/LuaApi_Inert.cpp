// Members that scripts may call but that have no effect on a phone: they answer a constant or raise an error.
#include "Classes/LuaCom/LuaBinder.h"
#include "Platform/Engine/Log.h"

namespace {

using Text = std::string_view;

// A lambda per parameter list. The parameters are dropped, but they give the binder a signature:
// kNothing<int, bool> takes an int and a bool and returns nothing.
template <class... Params>
constexpr auto kNothing = [](Params...) {};

// The answer comes first so that the pack can take the rest: kAlways<true, Text, Text> accepts two
// texts and returns true.
template <bool Result, class... Params>
constexpr auto kAlways = [](Params...) { return Result; };

// `where` is a default argument, so it is evaluated at each call of this function. The logged line
// is thus that of the binding, not one in here.
template <class... Params>
void DefNotImplemented(LuaBinder& binder, const char* name, LuaBinder::Where where = LuaBinder::Where::current())
{
    // The lambda outlives this call, so it captures copies. `name` is only a pointer, though, and
    // must stay valid as long as the binding; string literals do. The return type is spelled out
    // because a body that only throws would be deduced as void.
    const auto raise = [name, line = static_cast<int>(where.line())](Params...) -> bool {
        LogWarning("%d,%s", line, name);
        throw LuaScriptError("not implemented");
    };
    binder.Def(name, raise, where);
}

// The first group raises a script error when called. The others let the script go on: they answer
// true, apart from Lua_WndSetFocusM, which answers false.
void BindInertUi(LuaBinder& ui)
{
    DefNotImplemented<Text, Text, Text, Text, unsigned>(ui, "Lua_GetUrl2");
    DefNotImplemented<>(ui, "Lua_CreateEvent");
    DefNotImplemented<Text>(ui, "Lua_CloseEvent");
    DefNotImplemented<Text>(ui, "Lua_SetEvent");
    DefNotImplemented<>(ui, "Lua_GetMouseGUIItemData");
    DefNotImplemented<int>(ui, "Lua_SetMouseGUIItemData");
    DefNotImplemented<int>(ui, "Lua_PutMouseGUIItemData");
    DefNotImplemented<>(ui, "Lua_ClearMouseGUIItemData");
    DefNotImplemented<int, Text>(ui, "Lua_BeginFlower");

    // These take no parameters, so one signature serves them all.
    for (const char* name : {"Lua_GetUserGUID", "Lua_GetMACID", "Lua_GetHDDID", "Lua_GetCPUID", "Lua_IsVPN",
                             "Lua_GetClientRunNum", "Lua_GetProcessName", "Lua_HotKeyDeleteAll"})
        ui.Def(name, kAlways<true>);
    ui.Def("Lua_GetRealIp", kAlways<true, Text, Text>);
    ui.Def("Lua_RenderSwitch", kAlways<true, int>);
    ui.Def("Lua_SetDownLoadMessageInfo", kAlways<true, int, int, Text>);
    ui.Def("Lua_SetDrawDLImage", kAlways<true, bool>);
    ui.Def("Lua_OpenUrlUseIEByType", kAlways<true, int>);
    ui.Def("Lua_RunJSInWebBox", kAlways<true, Text, Text>);
    ui.Def("Lua_InitChannelTextGrow", kAlways<true, int, bool>);
    ui.Def("Lua_InitChannelExTextGrow", kAlways<true, int, bool>);
    ui.Def("Lua_HotKeyRegister", kAlways<true, Text, Text, Text>);
    ui.Def("Lua_HotKeyDelete", kAlways<true, Text>);
    ui.Def("Lua_WndSetFocusM", kAlways<false>);
}

// A member here need not behave like its namesake in `UI`: BeginFlower answers false instead of
// raising an error, and RunJSInWebBox answers false instead of true.
void BindInertCl(LuaBinder& cl)
{
    // Bound by name alone, with no parameter list to state.
    for (const char* name : {"TextOutEx", "DrawImage", "SetDrawDLImage", "HotKeyRegister", "SetPlayerUniformAvatar",
                             "SetMonsterUniformAvatar"})
        cl.DefIgnored(name);
    cl.Def("OpenUrlUseIE", kNothing<Text>);
    cl.Def("OpenUrlUseIEByType", kNothing<int>);
    cl.Def("OpenUrlUseWebWnd", kNothing<Text, Text, Text>);
    cl.Def("SetMouseGUIItemData", kNothing<int>);
    cl.Def("PutMouseGUIItemData", kNothing<int>);
    cl.Def("ClearMouseGUIItemData", kNothing<>);
    cl.Def("InitChannelTextGrow", kNothing<int, bool>);
    cl.Def("InitChannelExTextGrow", kNothing<int, bool>);
    cl.Def("HotKeyDelete", kNothing<Text>);
    cl.Def("HotKeyDeleteAll", kNothing<>);
    cl.Def("AddFreeTimeDownloadMPK", kNothing<int, int>);
    cl.Def("RunJSInWebBox", kAlways<false, Text, Text>);
    cl.Def("BeginFlower", kAlways<false, int, Text>);
    cl.Def("DeleteRole", kAlways<false, Text, Text, Text>);
    cl.Def("HeroGetShowWeapFashion", kAlways<false>);
    cl.Def("SubmitProcInfo", kAlways<true>);
    cl.Def("FamilyOpenWarehouse", kNothing<>);
}

}  // namespace

LUA_TOPIC(LuaApi_Inert)
{
    BindInertUi(ui);
    BindInertCl(cl);
}

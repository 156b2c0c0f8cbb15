// What holds for every member of `UI`, `GUI` and `CL`. New members join these tests by being bound.
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaDispatch.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "tests/Classes/LuaCom/MemberLists.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/Support/ExpectedErrors.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace {

using testing::HasSubstr;

struct WildValues {
    double number;
    std::string text;
    bool flag;
};

/// No window or record has any of these numbers as its handle.
const WildValues kWildValues[] = {
    {0, "", false},
    {-1, "18446744073709551615", true},
    {INT32_MAX, "no such name", true},
    {INT32_MIN, "a,b|c#d;%s%n\xB3", false},
    {1e300, std::string(2000, 'w'), true},
    {NAN, "-1", false},
};

std::array<std::pair<const char*, const LuaBinder*>, 3> Objects()
{
    const LuaMembers& members = LuaMembers::Get();
    return {{{"UI", &members.ui}, {"GUI", &members.gui}, {"CL", &members.cl}}};
}

CLuaValue ArgumentsFor(const LuaMember& member, const WildValues& wild)
{
    CLuaValue arguments = CLuaValue::EmptyTable();
    for (const LuaType type : member.parameters) {
        if (type == LuaType::String)
            arguments.Append(wild.text);
        else
            arguments.Append(type == LuaType::Boolean ? CLuaValue(wild.flag) : wild.number);
    }
    return arguments;
}

class BoundMembers : public GuiFixture, public testing::Test {
protected:
    BoundMembers()
    {
        m_lua.Run(R"(
            function Try(object, name, arguments)
                local api = _G[object]
                local succeeded, result = pcall(api[name], api, unpack(arguments))
                if not succeeded and not result:find("not implemented") then
                    return {failure = result}
                end
                return {result = result}
            end
        )");
    }

    // Some members set class-wide values, which no reset of singletons brings back.
    ~BoundMembers() override { m_lua.Run("UI:Lua_SetSelctDrawColor(0, 0, 0, 0)"); }

    static CLuaValue Call(const char* object, const LuaMember& member, const CLuaValue& arguments)
    {
        const CLuaValue outcome = CallLua<CLuaValue>("Try", object, member.name, arguments);
        EXPECT_EQ(outcome["failure"], CLuaValue())
            << object << ':' << member.name << testing::PrintToString(arguments).substr(0, 200);
        return outcome["result"];
    }

    /// A plain window, and one of each kind that `GUI` can create.
    std::vector<int> MakeEveryKindOfWindow()
    {
        const int parent = MakePanel("Parent", {0, 0}, {300, 300})->GetGUIID();
        std::vector<int> handles = {MakePanel("Plain", {0, 0}, {50, 50})->GetGUIID()};
        for (const LuaMember& member : LuaMembers::Get().gui.GetMembers()) {
            if (member.name.find("Creat") == std::string::npos)
                continue;
            CLuaValue arguments = ArgumentsFor(member, {40, member.name, true});
            arguments[1] = parent;
            handles.push_back(Call("GUI", member, arguments).GetInt());
        }
        return handles;
    }

    /// What Lua says to a call, or an empty text when it succeeds.
    std::string ErrorOf(const std::string& call)
    {
        return m_lua.Eval("select(2, pcall(function() " + call + " end))").GetString();
    }

    TestLua m_lua;
};

TEST_F(BoundMembers, NoNameIsBoundTwice)
{
    for (const auto& [object, binder] : Objects()) {
        std::set<std::string> names;
        for (const LuaMember& member : binder->GetMembers())
            EXPECT_TRUE(names.insert(member.name).second) << object << ':' << member.name;
    }
}

/// Listed members whose features are still being built: each must be missing until it lands, then leave this list.
const std::set<std::string, std::less<>> kStillBeingBuilt = {};

/// Bound beyond the lists, for a script of the starter content.
const std::set<std::string, std::less<>> kOwnExtras = {"Lua_GameMallRedraw", "Lua_WndCurItemWindowTakes",
                                                       "WndSetAsksForText", "GetTeamInviteCount",
                                                       "GetTradeRequestCount"};

TEST_F(BoundMembers, EveryObjectBindsExactlyItsListedMembers)
{
    const std::pair<std::span<const std::string_view>, const LuaBinder*> objects[] = {
        {kUiMembers, &LuaMembers::Get().ui},
        {kGuiMembers, &LuaMembers::Get().gui},
        {kClMembers, &LuaMembers::Get().cl},
    };
    const size_t expectedCounts[] = {366, 320, 473};
    for (size_t object = 0; object < std::size(objects); ++object) {
        const auto& [listed, binder] = objects[object];
        const char* objectName = Objects()[object].first;
        SCOPED_TRACE(objectName);
        std::map<std::string, int, std::less<>> bound;
        for (const LuaMember& member : binder->GetMembers())
            ++bound[member.name];
        EXPECT_EQ(listed.size(), expectedCounts[object]);
        size_t present = 0;
        size_t pending = 0;
        for (const std::string_view name : listed) {
            const auto found = bound.find(name);
            const bool stillBeingBuilt = kStillBeingBuilt.contains(name);
            pending += stillBeingBuilt ? 1 : 0;
            if (found == bound.end()) {
                EXPECT_TRUE(stillBeingBuilt) << "missing " << name;
                continue;
            }
            EXPECT_FALSE(stillBeingBuilt) << "now bound, so take it off the list of those being built: " << name;
            EXPECT_EQ(found->second, 1) << "bound twice " << name;
            ++present;
        }
        for (const auto& [name, times] : bound) {
            EXPECT_TRUE(std::ranges::find(listed, name) != listed.end() || kOwnExtras.contains(name))
                << "not listed " << name;
        }
        std::cout << objectName << ": " << present << " of " << listed.size() << " bound, " << pending
                  << " still being built\n";
    }
}

TEST_F(BoundMembers, SurviveDeadHandlesAndWildValues)
{
    const ExpectedErrors complaints;
    for (const auto& [object, binder] : Objects()) {
        for (const LuaMember& member : binder->GetMembers()) {
            for (const WildValues& wild : std::span(kWildValues).first(member.parameters.empty() ? 1 : 6)) {
                LuaAux::SetValue("Temporary", wild.number);
                Call(object, member, ArgumentsFor(member, wild));
            }
        }
    }
}

TEST_F(BoundMembers, SurviveWildValuesOnLiveWindowsOfEveryKind)
{
    const ExpectedErrors complaints;
    for (const int window : MakeEveryKindOfWindow()) {
        for (const WildValues& wild : std::span(kWildValues).subspan(1, 3)) {
            for (const LuaMember& member : LuaMembers::Get().gui.GetMembers()) {
                CLuaValue arguments = ArgumentsFor(member, wild);
                if (arguments.Get(1).GetType() == LuaType::Number)
                    arguments[1] = window;
                Call("GUI", member, arguments);
            }
            for (const LuaMember& member : LuaMembers::Get().ui.GetMembers()) {
                LuaAux::SetTemporary(window);
                if (std::ranges::count(member.parameters, LuaType::Number) > 0)
                    Call("UI", member, ArgumentsFor(member, wild));
            }
        }
    }
}

TEST_F(BoundMembers, WrongArgumentsRaiseALuaErrorBeforeTheMemberRuns)
{
    m_lua.Run("LuaRet = 'before'");
    for (const char* call : {"UI:Lua_Plus('1', 2)", "UI:Lua_Plus('1')", "UI:Lua_Plus('1', '2', '3')",
                             "UI.Lua_Plus('0', '1', '2')", "UI:Lua_TaskGetCount('1')", "UI:Lua_SetDrawDLImage(1)"})
        EXPECT_THAT(ErrorOf(call), HasSubstr("Lua_")) << call;
    EXPECT_THAT(ErrorOf("UI:Lua_CreateEvent()"), HasSubstr("not implemented"));
    EXPECT_EQ(ErrorOf("CL:DrawImage(1, 'any', {})"), "");
    EXPECT_EQ(m_lua.Eval("LuaRet"), "before");
}

TEST_F(BoundMembers, MembersWithoutAnEffectOnAPhoneRaiseOrAnswerTheirConstant)
{
    for (const char* call :
         {"UI:Lua_GetUrl2('a', 'b', 'c', 'd', 1)", "UI:Lua_CreateEvent()", "UI:Lua_CloseEvent('e')",
          "UI:Lua_SetEvent('e')", "UI:Lua_GetMouseGUIItemData()", "UI:Lua_SetMouseGUIItemData(1)",
          "UI:Lua_PutMouseGUIItemData(1)", "UI:Lua_ClearMouseGUIItemData()", "UI:Lua_BeginFlower(1, 'f')"})
        EXPECT_THAT(ErrorOf(call), HasSubstr("not implemented")) << call;

    m_lua.Run("LuaRet = 'before'");
    const std::pair<const char*, CLuaValue> answers[] = {
        {"UI:Lua_GetMACID()", true},
        {"UI:Lua_GetRealIp('a', 'b')", true},
        {"UI:Lua_SetDownLoadMessageInfo(1, 2, 'c')", true},
        {"UI:Lua_InitChannelExTextGrow(1, true)", true},
        {"UI:Lua_HotKeyRegister('a', 'b', 'c')", true},
        {"UI:Lua_WndSetFocusM()", false},
        {"CL:RunJSInWebBox('a', 'b')", false},
        {"CL:BeginFlower(1, 'f')", false},
        {"CL:DeleteRole('a', 'b', 'c')", false},
        {"CL:HeroGetShowWeapFashion()", false},
        {"CL:SubmitProcInfo()", true},
        {"CL:HotKeyDeleteAll()", {}},
        {"CL:FamilyOpenWarehouse()", {}},
        {"LuaRet", "before"},
    };
    for (const auto& [call, answer] : answers)
        EXPECT_EQ(m_lua.Eval(call), answer) << call;
}

TEST_F(BoundMembers, AnExceptionIsLoggedOrRaisedAsTheObjectWants)
{
    static LuaBinder binder;
    binder.Def("Throw", []() -> std::string { throw std::out_of_range("too far"); });
    const auto script = CLuaEngine::GetScript();
    const auto publish = [&](LuaExceptionPolicy policy) {
        script->PushGlobal("_G");
        script->Push("Throw");
        PushLuaMember(script->GetLuaState(), binder.GetMembers().front(), policy);
        script->SetTable(-3);
        script->Pop();
    };

    publish(LuaExceptionPolicy::RaiseInLua);
    EXPECT_THAT(ErrorOf("Throw(GUI)"), HasSubstr("too far"));

    publish(LuaExceptionPolicy::LogAndReturnNeutral);
    const ExpectedErrors errors("File:Classes/LuaCom/LuaMembersTest Function:Throw Line:");
    EXPECT_EQ(m_lua.Eval("Throw(CL)"), "");
}

TEST_F(BoundMembers, ScriptsMayMakeTheirOwnObjectsAndRegisteringAgainIsHarmless)
{
    LuaApi::RegisterLuaAPI(*CLuaEngine::GetScript());
    EXPECT_EQ(m_lua.Ret("LuaApi():Lua_Plus('1', '2')"), "3");
    EXPECT_EQ(m_lua.Ret("UI:Lua_Plus('2', '2')"), "4");
}

}  // namespace

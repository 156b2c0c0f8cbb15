/*
 * Checks the Lua wrapper on its own, without a client: calls and their typed results, error logs,
 * module paths, the copying of tables, and threads. Each test runs small chunks in a fresh
 * CLuaScript and compares globals, return values or the collected log text. ExpectedErrors stands
 * in scope where a test provokes errors, so that it can name or count them.
 */
#include "Classes/LuaCom/CLuaScript.h"

#include "Classes/LuaCom/CLuaThread.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Support/ExpectedErrors.h"

#include <gmock/gmock.h>
#include <lua.hpp>
#include <luabind/object.hpp>

namespace {

using testing::AllOf;
using testing::HasSubstr;

class LuaScript : public testing::Test {
protected:
    // Each test must leave the Lua stack empty. This is why code that uses BeginCall keeps the
    // returned top and restores it with SetStackTop.
    void TearDown() override { EXPECT_EQ(m_script.GetStackTop(), 0); }

    CLuaScript m_script;
    std::string m_log;
    // Declared last, so it starts listening after the script is built and is destroyed before the
    // m_log that it writes to.
    Engine::LogListener m_listener{[this](Engine::LogLevel, std::string_view line) { m_log.append(line) += '\n'; }};
};

TEST_F(LuaScript, CallsByDottedNameWithTypedResults)
{
    m_script.ExecuteString("Lib = {}; function Lib.Echo(value) return value end");
    EXPECT_EQ(m_script.TCall<std::string>("Lib.Echo", "text"), "text");
    // The int -1 reaches Lua as the unsigned 32-bit value 4294967295. Read as double it stays
    // that, and read as int it wraps back to -1.
    EXPECT_EQ(m_script.TCall<double>("Lib.Echo", -1), 4294967295.0);
    EXPECT_EQ(m_script.TCall<int>("Lib.Echo", -1), -1);

    const ExpectedErrors errors("函数返回类型不匹配！");
    // Lua itself would turn the text "12" into a number, but here the type must match: the result
    // is 0 and one error is logged.
    EXPECT_EQ(m_script.TCall<int>("Lib.Echo", "12"), 0);
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(LuaScript, ANameThatFailsDoesNotCallThePreviousFunction)
{
    m_script.ExecuteString("calls = 0; function Count() calls = calls + 1 end");
    m_script.TCall("Count");

    const ExpectedErrors errors("attempt to");
    // The name cannot be resolved, and the call must fail instead of running Count, which was
    // called last; calls would then be 2.
    const int top = m_script.BeginCall("Missing.Count");
    EXPECT_FALSE(m_script.EndCall());
    m_script.SetStackTop(top);
    EXPECT_EQ(m_script.GetGlobalInt("calls"), 1);
    EXPECT_THAT(m_log, HasSubstr("[LuaErr] File:BeginCallFunc = Missing.Count\n"));
}

TEST_F(LuaScript, AnErrorIsLoggedWithItsFileLineAndStack)
{
    const ExpectedErrors errors;
    EXPECT_FALSE(m_script.ExecuteString("kept = 1\nfunction Fail()\nerror('boom')\nend\nFail()", "Shop.lua"));
    EXPECT_EQ(m_script.GetGlobalInt("kept"), 1);
    EXPECT_THAT(m_log, AllOf(HasSubstr("[LuaErr] File:Shop.lua\n[LuaErr] ErrorCode:(255), ErrorMsg,Shop.lua:3: boom\n"),
                             HasSubstr("[LuaErr] Stack 2: FunctionType(Lua),Function(Fail),Line(3): Shop.lua\n"),
                             HasSubstr("\nShop.lua\n[LuaErr] ErrorCode:(2),ErrorMsg,\n")));

    // A syntax error is found before anything runs, so even the valid first statement has no
    // effect.
    EXPECT_FALSE(m_script.ExecuteString("ran = true; if", "Bad.lua"));
    EXPECT_TRUE(m_script.IsGlobalNil("ran"));
    EXPECT_TRUE(errors.Contains("[LuaErr] ErrorCode:(3),ErrorMsg,Bad.lua:1:"));

    // The script overwrites the global CLuaScriptPtr with a foreign userdata and throws a table
    // instead of text. The failure must still be reported, making three lines for the three
    // failing chunks.
    EXPECT_FALSE(m_script.ExecuteString("CLuaScriptPtr = io.stdout; error({})"));
    EXPECT_EQ(errors.Lines().size(), 3u);
}

TEST_F(LuaScript, PrintJoinsItsArgumentsWithTabs)
{
    m_script.ExecuteString("print(1, nil, true, {}, print, 'x', CLuaScriptPtr)");
    EXPECT_EQ(m_log, "[LUA-print] 1\tnil\ttrue\ttable\tfunction\tx\tlightuserdata\n");
}

TEST_F(LuaScript, AddsEachModuleFolderOnce)
{
    // The result is 0 for a folder added, 1 for one already there and -1 for one refused. A
    // closing slash or semicolon does not make a different folder.
    EXPECT_EQ(m_script.SetLuaPath("res/GUIScript/"), 0);
    EXPECT_EQ(m_script.SetLuaPath("res/GUIScript;"), 1);
    EXPECT_EQ(m_script.SetLuaPath("/"), -1);
    EXPECT_THAT(m_script.GetGlobalField("package", "path").GetString(), testing::EndsWith(";res/GUIScript/?.lua;"));
}

TEST_F(LuaScript, TablesAreCopiedWholeButNotThroughThemselves)
{
    // Two entries cannot be copied and are left out: the one whose key is a table, and inner.up,
    // which leads back to t itself.
    m_script.ExecuteString("t = {'a', name = 2, [true] = 3, inner = {4}, [{}] = 5}; t.inner.up = t");
    const CLuaValue copy = m_script.GetGlobal("t");
    m_script.SetGlobal("t", copy);
    const CLuaValue::Map expected = {{1, "a"}, {"name", 2}, {true, 3}, {"inner", LuaList(4)}};
    EXPECT_EQ(m_script.GetGlobal("t"), expected);

    luabind::object object = NewTable(&m_script);
    const int top = m_script.BeginCall("function() return t end");
    ASSERT_TRUE(m_script.EndCall(object));
    m_script.SetStackTop(top);
    CLuaValue flat;
    // Filling a value from a luabind object goes only one level deep and takes number and text
    // keys: inner and the key true are missing.
    flat.Set(object);
    EXPECT_EQ(flat, (CLuaValue::Map{{1, "a"}, {"name", 2}}));
}

TEST_F(LuaScript, AThreadRunsFromYieldToYield)
{
    m_script.ExecuteString("function Sum(a) sum = a + coroutine.yield() end");
    CLuaThread* thread = m_script.CreateThread("Sum");
    for (const int term : {2, 3}) {
        // A full collection before each resume shows that the wrapper keeps the waiting thread
        // alive.
        m_script.ExecuteString("collectgarbage()");
        EXPECT_FALSE(thread->IsDead());
        thread->BeginResume();
        // The first round passes 2 as the parameter a and stops at the yield; the second passes 3
        // as the yield's result, which gives 5 and ends the thread.
        thread->PushArgument(term);
        EXPECT_TRUE(thread->EndResume());
    }
    EXPECT_EQ(m_script.GetGlobalInt("sum"), 5);
    EXPECT_TRUE(thread->IsDead());
    EXPECT_FALSE(thread->Resume());
    m_script.DeleteThread(thread);
}

}  // namespace

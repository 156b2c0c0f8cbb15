#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaTask.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Crypto/ZRc4.h"
#include "Network/Protocol/FieldTypes.h"
#include "Platform/Engine/FileSystem.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tests/Support/ExpectedErrors.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using testing::ElementsAre;

class LuaEngine : public testing::Test {
protected:
    static void RunTasksAt(uint32_t tick)
    {
        RDSetTickCount(tick);
        LuaTask::GetInstance()->Run();
    }

    void SetUp() override { RDSetTickCount(0); }

    WorkPath m_work;
    TestLua m_lua;
};

TEST_F(LuaEngine, EventsCarryOnlyTheirOwnArguments)
{
    const char unterminated[2] = {'a', 'b'};
    Proto::Text<8> field{};
    field = "Ann";
    OnGameLuaEvent(LuaEvent::ItemAdded, UINT64_MAX, int64_t{-5}, -1, true, unterminated, field, LuaList(1, "x"));
    OnGameLuaEvent(LuaEvent::ItemAdded);

    const auto first = m_lua.Eval("{'18446744073709551615', '-5', -1, true, 'ab', 'Ann', {1, 'x'}}");
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::ItemAdded), ElementsAre(first, CLuaValue::EmptyTable()));
}

TEST_F(LuaEngine, AFailingListenerDoesNotSilenceTheOthers)
{
    m_lua.Run(R"(
        GameEvent.On("LevelUp", "A", function() error("broken listener") end)
        GameEvent.On("LevelUp", "B", function() heard = "replaced" end)
        GameEvent.On("LevelUp", "B", function(level) heard = (heard or 0) + level end)
        GameEvent.On("LevelUp", "C", function() heard = "removed" end)
        GameEvent.Off("LevelUp", "C")
    )");
    const ExpectedErrors errors("broken listener");
    OnGameLuaEvent(LuaEvent::LevelUp, 7);
    EXPECT_EQ(m_lua.Eval("heard"), 7);
}

TEST_F(LuaEngine, ScriptsAndCodeAgreeOnTheEventNumbers)
{
    std::string header = ReadWholeFile(SourceDir() + "Classes/LuaCom/LuaEvents.h");
    header.resize(header.find("};"));
    const std::regex row(R"((\w+) = (\d+),)");
    CLuaValue declared;
    for (std::sregex_iterator match(header.begin(), header.end(), row), end; match != end; ++match)
        declared[match->str(1)] = std::stoi(match->str(2));
    EXPECT_EQ(m_lua.Eval("GameEventId"), declared);
}

TEST_F(LuaEngine, CallbacksRunOnceInKeyOrderAndSurviveAFailure)
{
    m_lua.Run("seen = ''; Rank = {}; function Rank.Note() seen = seen .. LuaParam[1]; LuaParam[1] = '?' end");
    auto* callbacks = CLuaScriptCallBack::GetInstance();
    constexpr auto kTag = LuaScriptCallbackTag::RankList;
    callbacks->RegisterScript(kTag, "d", "Rank.Note");
    callbacks->RegisterScript(kTag, "c", "function() seen = seen .. 'replaced' end");
    callbacks->RegisterScript(kTag, "c", "function() seen = seen .. '-' end");
    callbacks->RegisterScript(kTag, "b", "Missing.Note");
    callbacks->RegisterScript(kTag, "a", "Rank.Note");
    {
        const ExpectedErrors errors("attempt to");
        callbacks->Call(kTag, "x");
    }
    callbacks->Call(kTag, "y");
    EXPECT_EQ(m_lua.Eval("seen"), "x-x");

    callbacks->RegisterScript(kTag, "a", "Rank.Note");
    callbacks->Call(kTag);
    EXPECT_EQ(m_lua.Eval("seen"), "x-x?") << "without arguments LuaParam stays";
}

TEST_F(LuaEngine, OptionsOfAnotherTypeGiveTheDefault)
{
    m_lua.Run("LuaGlobal.Count = '3'; LuaGlobal.Color = 0xFF102030; LuaGlobal.Name = 5; Loose = 'text'");
    EXPECT_EQ(LuaAux::GetLuaGlobal("TeamMemberWindowRows", 7), 5);
    EXPECT_EQ(LuaAux::GetLuaGlobal("Count", 7), 7);
    EXPECT_EQ(LuaAux::GetLuaGlobal("Color", 0u), 0xFF102030);
    EXPECT_EQ(LuaAux::GetLuaGlobal("Name", "none"), "none");
    EXPECT_FALSE(LuaAux::GetLuaGlobal("UseClientCommand", true));
    EXPECT_EQ(LuaAux::GetValue("Loose", ""), "text");

    m_lua.Run("LuaGlobal = nil; setmetatable(_G, {__index = error})");
    EXPECT_EQ(LuaAux::GetLuaGlobal("TeamMemberWindowRows", 7), 7);
}

TEST_F(LuaEngine, QuotedTextArrivesExactly)
{
    std::string text = "\"); os.exit() --DEBEG--AAAA--DEEND-- ]]\\";
    for (int byte = 0; byte < 256; ++byte)
        text += {static_cast<char>(byte), '1'};
    ASSERT_TRUE(m_lua.Run("got = " + QuoteLua(text)));
    EXPECT_EQ(m_lua.Eval("got"), text);
}

TEST_F(LuaEngine, EncipheredSectionsAreDecipheredBeforeTheyRun)
{
    const std::string shipped = ZRc4::ParseDataEncode("a = 1\n--ENBEG--\nsecret = a + 1\n--ENEND--\n");
    ASSERT_THAT(shipped, testing::Not(testing::HasSubstr("secret")));
    EXPECT_TRUE(m_lua.Run(shipped));
    EXPECT_EQ(m_lua.Eval("secret"), 2);
    EXPECT_FALSE(m_lua.Run(""));
}

TEST_F(LuaEngine, AReloadFromInsideAScriptLetsThatScriptFinish)
{
    EXPECT_EQ(m_lua.Eval("{UI:Lua_ReloadAllLuaFiles(), CL:ReloadAllLuaFiles()}"), LuaList(true, false))
        << "no main.lua on the search paths";

    Engine::FileSystem::AddSearchPath("res/");
    for (const std::string reload : {"UI:Lua_ReloadAllLuaFiles()", "CL:ReloadAllLuaFiles()"}) {
        m_lua.Run("old = 'old'; LuaGlobal.HintMarginX = 9; CL:AddDelayTask('fromTask = true', 0, 1)");
        EXPECT_EQ(m_lua.Eval("{" + reload + ", collectgarbage(), old:rep(2)}"), LuaList(true, 0, "oldold"));
        RunTasksAt(0);
        EXPECT_EQ(m_lua.Eval("{type(old), LuaGlobal.HintMarginX, type(OnGameLuaEvent), fromTask}"),
                  LuaList("nil", 2, "function", true));
    }
}

TEST_F(LuaEngine, TasksRunWhenDueAndAsOftenAsAsked)
{
    RDSetTickCount(UINT32_MAX - 50);
    EXPECT_EQ(m_lua.Ret("UI:Lua_AddDelayTask('runs = (runs or 0) + 1', 100, 2)"), 0);
    const struct {
        uint32_t tick;
        CLuaValue runs;
    } passes[] = {{UINT32_MAX - 60, {}}, {48, {}}, {49, 1}, {148, 1}, {149, 2}, {1000, 2}};
    for (const auto& pass : passes) {
        RunTasksAt(pass.tick);
        EXPECT_EQ(m_lua.Eval("runs"), pass.runs) << pass.tick;
    }
    EXPECT_EQ(m_lua.Eval("{CL:TaskGetCurrentTimes(0), CL:TaskSetCount(0, 1)}"), LuaList(0, false));
}

TEST_F(LuaEngine, ARunningTaskMayOnlyAddTasksAndChangeCounts)
{
    m_lua.Run(R"(
        CL:AddDelayTask("", 5000, 1)
        task = CL:AddDelayTask([[
            local id = CL:TaskGetCurrentTaskID()
            answers = {id, CL:TaskGetParam(id, "who"), UI:Lua_DelDelayTask(id), CL:TaskSetElapse(id, 9),
                       UI:Lua_TaskDelParam(id, "who"), CL:TaskGetParam(id, "who")}
            CL:AddDelayTask("added = true", 0, 1)
            if CL:TaskGetCurrentTimes(id) == 2 then CL:TaskSetCount(id, 1) end
        ]], 0, 0)
        CL:TaskSetParam(task, "who", "me")
    )");
    RunTasksAt(0);
    EXPECT_EQ(m_lua.Eval("answers"), LuaList(1, "me", true, false, true, "me")) << "refused, yet true";
    EXPECT_EQ(m_lua.Eval("{CL:TaskGetCurrentTimes(task), type(added)}"), LuaList(1, "nil"));
    RunTasksAt(0);
    EXPECT_EQ(m_lua.Eval("{CL:TaskGetCurrentTimes(task), added}"), LuaList(0, true));

    m_lua.Run("added = false");
    LuaTask::GetInstance()->ClearTask();
    RunTasksAt(0);
    EXPECT_EQ(m_lua.Eval("{CL:TaskGetElapse(0), added}"), LuaList(0, true)) << "a pending task outlives the clearing";
}

}  // namespace

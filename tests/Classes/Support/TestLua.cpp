/*
 * Starts the client's Lua state on the content archives in the work folder, and lets a test run
 * code there and read values back. A wrapper around the scripts' event handler notes the
 * parameters of raised events before passing them on, and TakeEvents hands out that record and
 * empties it.
 */
#include "tests/Classes/Support/TestLua.h"

#include "Classes/LuaCom/LuaStartup.h"
#include "Platform/Engine/FileSystem.h"
#include "tests/Support/TestFiles.h"

#include <gtest/gtest.h>

TestLua::TestLua()
{
    using namespace Engine;
    FileSystem::CreateDirectories("res");
    for (const std::string archive : {"GUILayout.zip", "GUIScript.zip"}) {
        const auto shipped = FileSystem::ReadFile(ContentDir() + archive);
        if (shipped && !FileSystem::FileExists(FileSystem::GetWritablePath() + "res/" + archive))
            FileSystem::WriteFile("res/" + archive, *shipped);
    }
    EXPECT_TRUE(StartLua());
    RecordEvents();
}

bool TestLua::Run(const std::string& code)
{
    return CLuaEngine::GetInstance()->RunLuaString(code);
}

CLuaValue TestLua::Eval(const std::string& expression)
{
    return CallLua<CLuaValue>("function() return " + expression + " end");
}

CLuaValue TestLua::Ret(const std::string& call)
{
    return Eval(call) == false ? CLuaValue() : GetLuaRet();
}

void TestLua::RecordEvents()
{
    // The local keeps the handler found here, so that the scripts still get the event. Without a
    // reload in between, a second call would wrap the wrapper and record each event twice.
    Run(R"(
        RecordedEvents = {}
        local deliver = OnGameLuaEvent
        function OnGameLuaEvent(id)
            RecordedEvents[id] = RecordedEvents[id] or {}
            table.insert(RecordedEvents[id], LuaParam)
            deliver(id)
        end
    )");
}

std::vector<CLuaValue> TestLua::TakeEvents(LuaEvent event)
{
    const std::string record = "RecordedEvents[" + std::to_string(static_cast<int>(event)) + "]";
    const CLuaValue recorded = Eval(record);
    Run(record + " = nil");

    std::vector<CLuaValue> events;
    for (const auto& [index, params] : recorded.GetTable())
        events.push_back(params);
    return events;
}

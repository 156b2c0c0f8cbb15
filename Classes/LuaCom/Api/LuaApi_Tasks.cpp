// Delayed tasks, for `UI` and `CL`.
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaTask.h"

namespace {

using Text = const std::string&;

LuaTask& Tasks()
{
    return *LuaTask::GetInstance();
}

bool TaskSetElapse(uint32_t id, uint32_t elapse)
{
    return Tasks().SetElapse(id, elapse);
}

bool TaskSetCount(uint32_t id, uint32_t count)
{
    return Tasks().SetCount(id, count);
}

bool TaskSetScript(uint32_t id, Text script)
{
    return Tasks().SetScript(id, script);
}

bool TaskSetParam(uint32_t id, Text name, Text value)
{
    return Tasks().SetParam(id, name, value);
}

// These two answer true even when the queue refused.

bool Lua_DelDelayTask(uint32_t id)
{
    Tasks().DelTask(id);
    return true;
}

bool Lua_TaskDelParam(uint32_t id, Text name)
{
    Tasks().DelParam(id, name);
    return true;
}

}  // namespace

bool LuaApi::Lua_AddDelayTask(Text script, uint32_t elapse, int count)
{
    return SetLuaRet(Tasks().AddTask(script, elapse, count));
}

LUA_TOPIC(LuaApi_Tasks)
{
    LUA_BIND(ui, LuaApi::Lua_AddDelayTask);
    LUA_BIND(ui, Lua_DelDelayTask);
    LUA_BIND(ui, Lua_TaskDelParam);
    ui.Def("Lua_TaskSetElapse", TaskSetElapse);
    ui.Def("Lua_TaskSetCount", TaskSetCount);
    ui.Def("Lua_TaskSetScript", TaskSetScript);
    ui.Def("Lua_TaskSetParam", TaskSetParam);
    ui.Def("Lua_TaskGetCurrentTaskID", [] { return SetLuaRet(Tasks().GetCurrentTaskID()); });
    ui.Def("Lua_TaskGetElapse", [](uint32_t id) { return SetLuaRet(Tasks().GetElapse(id)); });
    ui.Def("Lua_TaskGetCount", [](uint32_t id) { return SetLuaRet(Tasks().GetCount(id)); });
    ui.Def("Lua_TaskGetCurrentTimes", [](uint32_t id) { return SetLuaRet(Tasks().GetCurrentTimes(id)); });
    ui.Def("Lua_TaskGetParam", [](uint32_t id, Text name) { return SetLuaRet(Tasks().GetParam(id, name)); });

    cl.Def("AddDelayTask", [](Text text, uint32_t elapse, int count) { return Tasks().AddTask(text, elapse, count); });
    cl.Def("DelDelayTask", [](uint32_t id) { Tasks().DelTask(id); });
    cl.Def("TaskDelParam", [](uint32_t id, Text name) { Tasks().DelParam(id, name); });
    LUA_BIND(cl, TaskSetElapse);
    LUA_BIND(cl, TaskSetCount);
    LUA_BIND(cl, TaskSetScript);
    LUA_BIND(cl, TaskSetParam);
    cl.Def("TaskGetCurrentTaskID", [] { return Tasks().GetCurrentTaskID(); });
    cl.Def("TaskGetElapse", [](uint32_t id) { return Tasks().GetElapse(id); });
    cl.Def("TaskGetCount", [](uint32_t id) { return Tasks().GetCount(id); });
    cl.Def("TaskGetCurrentTimes", [](uint32_t id) { return Tasks().GetCurrentTimes(id); });
    cl.Def("TaskGetParam", [](uint32_t id, Text name) { return Tasks().GetParam(id, name); });
}

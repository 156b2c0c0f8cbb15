/*
 * Keeps Lua texts with an interval and a run count, and runs those that are due on each call of
 * Run. While a pass is under way m_running is set: changes that could upset the list are refused,
 * and new tasks wait in m_pending until the next pass splices them in. So the loop in RunDueTasks
 * is alone in removing tasks from the list it walks.
 */
#include "Classes/LuaCom/LuaTask.h"

#include "Classes/LuaCom/CLuaEngine.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/TickCount.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

bool LuaTask::Refuses() const
{
    if (m_running)
        RDLog("LuaTask 不支持嵌套调用，请检查脚本逻辑");
    return m_running;
}

LuaTask::Task* LuaTask::Find(uint32_t id)
{
    // The tasks sit in a std::list, so the pointer stays valid while others are added or removed,
    // until this task itself is erased.
    const auto found = std::ranges::find(m_tasks, id, &Task::id);
    return found == m_tasks.end() ? nullptr : &*found;
}

LuaTask::Task* LuaTask::FindToChange(uint32_t id)
{
    return Refuses() ? nullptr : Find(id);
}

// lastTick starts at the present tick, so the first run comes after a full `elapse` and not at
// once.
uint32_t LuaTask::AddTask(const std::string& script, uint32_t elapse, uint32_t count)
{
    (m_running ? m_pending : m_tasks).push_back({m_nextId, RDGetTickCount(), elapse, count, 0, script, {}});
    return m_nextId++;
}

void LuaTask::DelTask(uint32_t id)
{
    if (!Refuses())
        std::erase_if(m_tasks, [id](const Task& task) { return task.id == id; });
}

void LuaTask::ClearTask()
{
    if (!Refuses())
        m_tasks.clear();
}

bool LuaTask::SetElapse(uint32_t id, uint32_t elapse)
{
    Task* task = FindToChange(id);
    if (task)
        task->elapse = elapse;
    return task;
}

bool LuaTask::SetScript(uint32_t id, const std::string& script)
{
    Task* task = FindToChange(id);
    if (task)
        task->script = script;
    return task;
}

bool LuaTask::SetParam(uint32_t id, const std::string& name, const std::string& value)
{
    Task* task = FindToChange(id);
    if (task)
        task->params[name] = value;
    return task;
}

bool LuaTask::DelParam(uint32_t id, const std::string& name)
{
    Task* task = FindToChange(id);
    if (task)
        task->params.erase(name);
    return task;
}

bool LuaTask::SetCount(uint32_t id, uint32_t count)
{
    // Uses Find and not FindToChange, so a running task may call it. If a task on its third run
    // sets its count to 1, RunDueTasks then finds 3 >= 1 and erases it; a count of 0 would keep it
    // going without end.
    Task* task = Find(id);
    if (task)
        task->count = count;
    return task;
}

uint32_t LuaTask::GetElapse(uint32_t id)
{
    const Task* task = Find(id);
    return task ? task->elapse : 0;
}

uint32_t LuaTask::GetCount(uint32_t id)
{
    const Task* task = Find(id);
    return task ? task->count : 0;
}

uint32_t LuaTask::GetCurrentTimes(uint32_t id)
{
    const Task* task = Find(id);
    return task ? task->times : 0;
}

std::string LuaTask::GetParam(uint32_t id, const std::string& name)
{
    const Task* task = Find(id);
    return task && task->params.contains(name) ? task->params.at(name) : std::string();
}

void LuaTask::Run()
{
    if (Refuses())
        return;
    m_running = true;
    // Moves the waiting tasks over and leaves m_pending empty. It has to happen before the walk
    // begins, which is why a task added during a pass waits for the next one.
    m_tasks.splice(m_tasks.end(), m_pending);
    try {
        RunDueTasks();
    } catch (...) {
        LogError("File:%s  Line:%d  Function:%s\r\n", "Classes/LuaCom/LuaTask", __LINE__, "Run");
        // The state is reset before the exception goes on; with m_running left set, later passes
        // and changes would be refused for good.
        m_currentId = 0;
        m_running = false;
        throw;
    }
    m_running = false;
}

void LuaTask::RunDueTasks()
{
    // One tick serves the whole pass, so a slow script does not make later tasks due within the
    // same pass.
    const uint32_t now = RDGetTickCount();
    for (auto next = m_tasks.begin(); next != m_tasks.end();) {
        // The iterator moves on before the script runs, because erasing this task at the end
        // invalidates its own iterator.
        const auto task = next++;
        // Signed, since the logical tick is set back when it has run ahead of the clock.
        const int64_t waited = static_cast<int32_t>(now - task->lastTick);
        if (waited < task->elapse)
            continue;

        // Counted before the script runs, so GetCurrentTimes gives 1 inside the first run.
        ++task->times;
        m_currentId = task->id;
        CLuaEngine::GetInstance()->RunLuaString(task->script);
        m_currentId = 0;
        // The interval is measured from the end of the run, so a long script pushes back its own
        // next turn.
        task->lastTick = RDGetTickCount();
        // The count is read after the script, so a SetCount made by it takes effect here.
        if (task->count != 0 && task->times >= task->count)
            m_tasks.erase(task);
    }
}

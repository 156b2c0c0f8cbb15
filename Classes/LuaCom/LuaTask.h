// Lua texts that run later or repeatedly. The frame loop calls Run.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

class LuaTask : public T_Singleton<LuaTask> {
public:
    /// Runs the text every `elapse` milliseconds, `count` times or, for 0, without end. Ids count from 0.
    /// A task added by a running one cannot be found by its id before the next pass.
    uint32_t AddTask(const std::string& script, uint32_t elapse, uint32_t count);

    // These are refused from inside a task. The setters tell whether they changed one.
    void DelTask(uint32_t id);
    void ClearTask();
    bool SetElapse(uint32_t id, uint32_t elapse);
    bool SetScript(uint32_t id, const std::string& script);
    bool SetParam(uint32_t id, const std::string& name, const std::string& value);
    bool DelParam(uint32_t id, const std::string& name);

    /// Also from inside a task: this is how one ends itself.
    bool SetCount(uint32_t id, uint32_t count);

    // 0 or empty for an unknown id.
    uint32_t GetElapse(uint32_t id);
    uint32_t GetCount(uint32_t id);
    uint32_t GetCurrentTimes(uint32_t id);
    std::string GetParam(uint32_t id, const std::string& name);
    /// 0 outside a task.
    uint32_t GetCurrentTaskID() const { return m_currentId; }

    /// Runs every task that is due, once.
    void Run();

private:
    struct Task {
        uint32_t id;
        uint32_t lastTick;
        uint32_t elapse;
        uint32_t count;
        uint32_t times;
        std::string script;
        std::map<std::string, std::string> params;
    };

    bool Refuses() const;
    Task* Find(uint32_t id);
    Task* FindToChange(uint32_t id);
    void RunDueTasks();

    bool m_running = false;
    std::list<Task> m_tasks;
    std::list<Task> m_pending;
    uint32_t m_currentId = 0;
    uint32_t m_nextId = 0;
};

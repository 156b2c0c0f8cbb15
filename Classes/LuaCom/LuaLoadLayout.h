// Binds a window tree to script functions by name: the functions of `LuaUI[layout][child]...` that `LuaUIEvent` names
// become the event handlers of that child. What it finds for a layout is remembered for the next window of that layout.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class RDWndBaseCL;

/// The handlers of one window of a layout, and of those below it.
struct LuaRecord {
    /// From event code to the Lua path of its handler.
    using Events = std::map<uint32_t, std::string>;

    /// The record of a child, appended when missing.
    LuaRecord& operator[](const std::string& childName);
    /// This record's window among the children of `parent`.
    RDWndBaseCL* get(const RDWndBaseCL* parent) const;
    void reg(RDWndBaseCL* window) const;

    std::string name;
    Events events;
    std::list<LuaRecord> children;
    std::string initFunction;
};

class LuaLoadLayout {
public:
    static LuaLoadLayout __Inst;

    void DynamicRegisterLuaEvent(const std::string& layoutPath, RDWndBaseCL* window);
    /// Builds the layout's record from the live tables, binds the window tree and calls its "OnInit".
    void Analyze(const std::string& name, RDWndBaseCL* window);
    /// Makes an empty table below the Lua table `table` (an expression) for every descendant that has none.
    static void OpenUp(const std::string& table, const RDWndBaseCL* window);

    void Clear(const std::string& name) { m_records.erase(name); }
    void ClearAll() { m_records.clear(); }

private:
    /// The layout's name, then the names of the windows down from its root.
    using Path = std::vector<std::string>;

    static std::string GetLuaFilePath(const std::string& name);
    static void LoadBegin(const std::string& name);
    static void PushChildWndData(std::vector<Path>& paths, Path path, const RDWndBaseCL* window);
    static void UpdateInitFunction(const std::string& name, LuaRecord& record);
    static void CallInitFunction(const std::string& function, const RDWndBaseCL* window);

    void UpdateEvents();
    LuaRecord::Events GetLuaEventFunctions(const Path& path) const;
    void AddRecord(const Path& path, LuaRecord& root) const;

    std::map<std::string, LuaRecord> m_records;
    std::map<uint32_t, std::string> m_eventNames;
};

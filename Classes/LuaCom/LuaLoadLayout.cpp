/*
 * Connects the windows of a layout to the Lua functions that handle their events. On the first
 * opening of a layout, its script is run, the window tree is walked, and the functions found under
 * the matching tables of LuaUI are collected in a tree of LuaRecord. That tree is kept under the
 * layout's name, so later openings register from it without running the script again. In both
 * cases the events are registered before OnInit is called.
 */
#include "Classes/LuaCom/LuaLoadLayout.h"

#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/RDWndBaseCL.h"

#include <algorithm>

LuaLoadLayout LuaLoadLayout::__Inst;

namespace {

constexpr std::string_view kLayoutExtension = ".lay";
constexpr const char* kRootTable = "LuaUI";

/// Whether a list of keys leads from LuaUI through tables to a function.
constexpr const char* kLeadsToFunction = R"(function(path)
    local value = LuaUI
    for _, key in ipairs(path) do
        value = type(value) == "table" and value[key]
    end
    return type(value) == "function"
end)";

std::string Field(const std::string& table, const std::string& key)
{
    // The key is quoted in brackets, so a window ID that is no Lua identifier, such as one with a
    // space, still works.
    return table + "[" + QuoteLua(key) + "]";
}

/// The Lua path of the function `name` in the table at `path`; empty when there is none.
std::string FindFunction(const std::vector<std::string>& path, const std::string& name)
{
    // For the path {"Main", "btn"} and the name "OnClick", Lua is asked about the keys Main, btn,
    // OnClick, and the result is LuaUI["Main"]["btn"].OnClick. The name follows a dot, so it must
    // be a plain Lua identifier.
    CLuaValue keys = LuaListOf(path);
    keys.Append(name);
    if (!CallLua<bool>(kLeadsToFunction, keys))
        return {};
    std::string table = kRootTable;
    for (const std::string& key : path)
        table = Field(table, key);
    return table + "." + name;
}

void MakeTableIfMissing(const std::string& table)
{
    // The table that contains this one must exist already, or indexing it is a Lua error. A value
    // that is not a table is replaced.
    CLuaEngine::GetInstance()->RunLuaString("if type(" + table + ") ~= 'table' then " + table + " = {} end");
}

std::string LayoutNameOf(const std::string& layoutPath)
{
    // Without a backslash rfind gives npos, and npos + 1 is 0, so the whole text is the name. The
    // extension is matched in any case, but the name keeps its own: "UI\Main.LAY" gives "Main".
    std::string name = layoutPath.substr(layoutPath.rfind('\\') + 1);
    if (name.size() > kLayoutExtension.size() && StringHelper::StrToLower(name).ends_with(kLayoutExtension))
        name.resize(name.size() - kLayoutExtension.size());
    return name;
}

}  // namespace

LuaRecord& LuaRecord::operator[](const std::string& childName)
{
    const auto found = std::ranges::find(children, childName, &LuaRecord::name);
    if (found != children.end())
        return *found;
    children.emplace_back().name = childName;
    return children.back();
}

RDWndBaseCL* LuaRecord::get(const RDWndBaseCL* parent) const
{
    // Looked up by name at each use; a record holds no window and so fits every window built from
    // the same layout.
    return parent->FindChildM(name);
}

void LuaRecord::reg(RDWndBaseCL* window) const
{
    for (const auto& [code, function] : events)
        window->RegistScriptEvent(static_cast<WndEvent>(code), function);
    for (const LuaRecord& child : children) {
        // A child that this window lacks is skipped together with all records below it.
        if (RDWndBaseCL* childWindow = child.get(window))
            child.reg(childWindow);
    }
}

void LuaLoadLayout::DynamicRegisterLuaEvent(const std::string& layoutPath, RDWndBaseCL* window)
{
    // Folders are dropped, so layouts with the same file name in different folders share one
    // script and one record.
    const std::string name = LayoutNameOf(layoutPath);
    if (const auto known = m_records.find(name); known != m_records.end()) {
        known->second.reg(window);
        CallInitFunction(known->second.initFunction, window);
        return;
    }

    const std::string file = GetLuaFilePath(name);
    if (file.empty()) {
        m_records.try_emplace(name);  // so that the search is not repeated
        return;
    }
    window->MoveTempChildLstToChildLst();
    // The tables must exist before the script runs, since it may put functions straight into
    // LuaUI[name].
    LoadBegin(name);
    CLuaEngine::GetInstance()->LoadLuaScripts(file, true);
    Analyze(name, window);
}

void LuaLoadLayout::Analyze(const std::string& name, RDWndBaseCL* window)
{
    if (m_eventNames.empty())
        UpdateEvents();
    // Without event names no record is stored and OnInit is not called, so the next opening runs
    // the script again and retries.
    if (m_eventNames.empty())
        return;

    std::vector<Path> paths;
    PushChildWndData(paths, {name}, window);

    // Built apart, since the scripts that run meanwhile may clear the records.
    LuaRecord record = m_records[name];
    record.name = name;
    for (const Path& path : paths)
        AddRecord(path, record);
    record.reg(window);
    UpdateInitFunction(name, record);
    // Stored before OnInit runs, so that a script which opens the same layout again finds the
    // record. The call below uses the local copy, which stays valid if the script clears the
    // records.
    m_records[name] = record;
    CallInitFunction(record.initFunction, window);
}

void LuaLoadLayout::OpenUp(const std::string& table, const RDWndBaseCL* window)
{
    // `table` must exist already; each child's table is made before the descent into it.
    for (const RDWndBaseCL* child : window->GetChildLstM()) {
        const std::string childTable = Field(table, child->GetIDM());
        MakeTableIfMissing(childTable);
        OpenUp(childTable, child);
    }
}

std::string LuaLoadLayout::GetLuaFilePath(const std::string& name)
{
    // The first folder wins when both have the file. The name is appended directly, so each folder
    // must end with a separator.
    const std::string folders[] = {GameStatus::GetInstance()->GetScriptPath(),
                                   FileBase::GetInstance()->GetCurWorkPath() + "\\GUIScript\\"};
    for (const std::string& folder : folders) {
        if (std::string file = folder + name + ".lua"; RDIsFileExist(file))
            return file;
    }
    return {};
}

void LuaLoadLayout::LoadBegin(const std::string& name)
{
    MakeTableIfMissing(kRootTable);
    MakeTableIfMissing(Field(kRootTable, name));
}

void LuaLoadLayout::PushChildWndData(std::vector<Path>& paths, Path path, const RDWndBaseCL* window)
{
    // Parents come before their children: Main with a child a that has a child b gives {Main},
    // {Main, a}, {Main, a, b}. `path` is a copy, so its last slot can be reused for each sibling.
    paths.push_back(path);
    path.emplace_back();
    for (const RDWndBaseCL* child : window->GetChildLstM()) {
        path.back() = child->GetIDM();
        PushChildWndData(paths, path, child);
    }
}

void LuaLoadLayout::UpdateInitFunction(const std::string& name, LuaRecord& record)
{
    // Looked up in the layout's own table alone; an OnInit in a child's table is not called from
    // here.
    record.initFunction = FindFunction({name}, "OnInit");
}

void LuaLoadLayout::CallInitFunction(const std::string& function, const RDWndBaseCL* window)
{
    if (function.empty())
        return;
    LuaAux::SetTemporary(window->GetGUIID());
    // For a window with GUIID 57 this runs LuaUI["Main"].OnInit(57,0,0,0).
    CLuaEngine::GetInstance()->RunLuaString(function + "(" + std::to_string(window->GetGUIID()) + ",0,0,0)");
}

void LuaLoadLayout::UpdateEvents()
{
    const CLuaValue events = LuaAux::GetValue("LuaUIEvent");
    for (const auto& [code, name] : events.GetTable()) {
        // The table maps event codes to function names; other entries are skipped.
        if (code.GetType() == LuaType::Number && name.GetType() == LuaType::String)
            m_eventNames[code.As<uint32_t>()] = name.GetString();
    }
}

LuaRecord::Events LuaLoadLayout::GetLuaEventFunctions(const Path& path) const
{
    LuaRecord::Events events;
    for (const auto& [code, name] : m_eventNames) {
        // Costs one Lua call per event name for each window of the layout: 20 windows and 30 names
        // make 600.
        if (std::string function = FindFunction(path, name); !function.empty())
            events[code] = std::move(function);
    }
    return events;
}

void LuaLoadLayout::AddRecord(const Path& path, LuaRecord& root) const
{
    LuaRecord::Events events = GetLuaEventFunctions(path);
    // A window without handlers adds no record of its own. It gets one without events if a window
    // below it has handlers, as the loop creates the missing levels.
    if (events.empty())
        return;
    LuaRecord* record = &root;
    // Starts at 1 because path[0] is the layout's name, which `root` stands for; a path of length
    // 1 puts its events on the root.
    for (size_t level = 1; level < path.size(); ++level)
        record = &(*record)[path[level]];
    record->events = std::move(events);
}

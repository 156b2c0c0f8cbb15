/*
 * Turns script names into archive texts and runs them on a replaceable state. LoadLuaScripts
 * completes the name, fetches the text, records it in one of two maps and passes it to
 * RunLuaString; ReloadLuaScripts later runs the recorded texts again without going back to the
 * archives. A new state is made only in InitEngineLuaState, which ClearLuaScripts and
 * ReloadLuaScripts call before they touch the records.
 */
#include "Classes/LuaCom/CLuaEngine.h"

#include "Classes/LuaCom/CScriptState.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Classes/LuaCom/GUIScriptManager.h"
#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

namespace {

constexpr std::string_view kScriptExtension = ".lua";

/// No update may replace these.
constexpr std::string_view kBasePackScripts[] = {
    "DB_ItemDefine.lua",    "DB_AttDefine.lua",    "DB_BuffDefine.lua", "DB_SkillDefine.lua", "DB_SuitDefine.lua",
    "ItemEntityDefine.lua", "GameEventDefine.lua", "GameEvent.lua",     "GameLogic.lua",      "GMBox.lua",
};

CLuaValue DefaultOptions()
{
    return CLuaValue::Map{
        {"TeamMemberWindowCols", 2}, {"TeamMemberWindowRows", 5},  {"UseClientCommand", false},
        {"HintDefaultWidth", 161},   {"HintOrgXOffset", 12},       {"HintOrgYOffset", 10},
        {"HintMarginX", 2},          {"HintCmpSameHeight", false},
    };
}

}  // namespace

CLuaEngine::~CLuaEngine()
{
    // Finalizers that run while the state closes must find that there is none.
    m_state.reset();
}

std::shared_ptr<CLuaScript> CLuaEngine::GetScript()
{
    const CLuaEngine* engine = PeekInstance();
    if (!engine || !engine->m_state)
        return nullptr;
    // Points at the script but shares ownership of the whole CScriptState, so the state stays open
    // for as long as the caller holds the result.
    return {engine->m_state, &engine->m_state->GetScript()};
}

std::string CLuaEngine::ScriptFileName(const std::string& name)
{
    // The test minds case and wants something before the extension: "a.lua" stays as it is, while
    // "Main.LUA" becomes "Main.LUA.lua".
    const bool complete = name.size() > kScriptExtension.size() && name.ends_with(kScriptExtension);
    return complete ? name : name + std::string(kScriptExtension);
}

void CLuaEngine::InitEngineLuaState(const std::string& path)
{
    m_state.reset();
    m_searchDirectories = {path, FileBase::GetInstance()->GetCurWorkPath() + "res/GUIScript/"};
    m_state = std::make_shared<CScriptState>();
    // SetLuaPath appends, so modules in `path` are found before those of the GUIScript folder. An
    // empty `path` is turned down with -1, and the second folder is still added.
    for (const std::string& directory : m_searchDirectories)
        m_state->GetScript().SetLuaPath(directory);
}

void CLuaEngine::InitGlobalVarsTable()
{
    const auto script = GetScript();
    if (!script)
        return;
    script->SetGlobal("LuaGlobal", DefaultOptions());
    for (const char* name : {"LuaRet", "LuaErr", "LuaParam", "LuaArg"})
        script->SetGlobal(name, CLuaValue::EmptyTable());
}

bool CLuaEngine::ClearLuaScripts(const std::string& path)
{
    InitEngineLuaState(path);
    m_loadedScripts.clear();
    m_loadedLayoutScripts.clear();
    return true;
}

bool CLuaEngine::ReloadLuaScripts(const std::string& path)
{
    InitEngineLuaState(path);
    bool allRan = true;
    // Copies, since a script may load others.
    for (const LoadedScripts& scripts : {m_loadedLayoutScripts, m_loadedScripts}) {
        // Texts run in name order, not in the order in which they were loaded, and one that fails
        // does not stop the rest.
        for (const auto& [name, text] : scripts)
            allRan &= RunLuaString(text, name);
    }
    return allRan;
}

bool CLuaEngine::RunLuaString(const std::string& text, const std::string& name)
{
    // A script may replace m_state while it runs; this copy keeps the old state open until the
    // call has returned.
    const auto state = m_state;
    return state && !text.empty() && state->RunLuaString(text, name);
}

bool CLuaEngine::RunLuaStringNoZR4(const std::string& text, const std::string& name)
{
    const auto state = m_state;
    return state && !text.empty() && state->RunLuaStringNoZR4(text, name);
}

std::string CLuaEngine::GetGUIScriptLuaString(const std::string& name)
{
    GUIScriptManager* archives = GUIScriptManager::GetInstance();
    // The names are compared whole, extension included, which is why LoadLuaScripts completes the
    // name first.
    const bool baseOnly = std::ranges::find(kBasePackScripts, name) != std::end(kBasePackScripts);
    return baseOnly ? archives->GetDefaultLuaScriptString(name) : archives->getGUIScriptData(name);
}

bool CLuaEngine::LoadLuaScripts(const std::string& name, bool force, bool fromLayoutPack)
{
    const std::string file = ScriptFileName(name);
    const std::string text = fromLayoutPack ? GUILayoutManager::GetInstance()->getGUILayoutStringFromFile(file)
                                            : GetGUIScriptLuaString(file);
    if (text.empty() || !m_state)
        return false;

    LoadedScripts& loaded = fromLayoutPack ? m_loadedLayoutScripts : m_loadedScripts;
    if (!force && loaded.contains(file))
        return true;
    // Recorded before it runs, so that two scripts which load each other without `force` find the
    // entry and stop instead of recursing. A forced load replaces the text, and a later reload
    // runs the new one.
    loaded[file] = text;

    const bool succeeded = RunLuaString(text, file);
    const std::string fullPath = Engine::FileSystem::FullPath(file);
    LogInfo("[LUAFILE] LoadLuaScripts : fullname = %s, GUILayout.zip", (fullPath.empty() ? file : fullPath).c_str());
    return succeeded;
}

/*
 * Looks up library scripts by name and passes each text read from an archive through Remember,
 * which logs its folder and caches it.
 */
#include "Classes/LuaCom/GUIScriptManager.h"

#include "Classes/App/GameStatus.h"
#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/Log.h"

std::string GUIScriptManager::getGUIScriptData(const std::string& name)
{
    if (const auto cached = m_cache.find(name); cached != m_cache.end())
        return cached->second;
    if (const auto text = ReadText(m_update, name))
        return Remember(name, *text, GameStatus::GetInstance()->GetExteraDataPath());
    if (const auto text = ReadText(m_base, name))
        return Remember(name, *text, FileBase::GetInstance()->GetCurWorkPath());
    if (m_base)
        LogInfo("not found");
    // A miss is not cached, so the archives are asked again next time.
    return {};
}

std::string GUIScriptManager::GetDefaultLuaScriptString(const std::string& name)
{
    const auto text = ReadText(m_base, name);
    // Skips the cache when reading but overwrites it, so later getGUIScriptData calls return the
    // base text.
    return text ? Remember(name, *text, FileBase::GetInstance()->GetCurWorkPath()) : std::string();
}

std::string GUIScriptManager::Remember(const std::string& name, const std::string& text, const std::string& folder)
{
    LogInfo("[LUAFILE] : fullname = %s, GUIScript.zip, %s", folder.c_str(), name.c_str());
    return m_cache[name] = text;
}

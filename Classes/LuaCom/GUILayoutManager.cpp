/*
 * Returns a layout's text from the cache, the update archive or the base archive, in that order,
 * and caches what it finds.
 */
#include "Classes/LuaCom/GUILayoutManager.h"

#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/Log.h"

std::string GUILayoutManager::getGUILayoutStringFromFile(const std::string& path)
{
    if (const auto cached = m_cache.find(path); cached != m_cache.end())
        return cached->second;

    // "ui/bag.lua" becomes "bag.lua"; without a slash, rfind's npos plus one is 0 and the whole
    // path stays.
    const std::string entry = path.substr(path.rfind('/') + 1);
    for (const Archive* archive : {&m_update, &m_base}) {
        if (const auto text = ReadText(*archive, entry))
            return m_cache[path] = *text;
    }
    if (m_base) {
        LogInfo("[LUAFILE] : GUILayoutManager fullname = %s, GUILayout.zip, %s",
                FileBase::GetInstance()->GetCurWorkPath().c_str(), entry.c_str());
    }
    return {};
}

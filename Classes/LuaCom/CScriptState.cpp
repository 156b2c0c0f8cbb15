#include "Classes/LuaCom/CScriptState.h"

#include "Foundation/Crypto/ZRc4.h"
#include "Platform/Engine/FileSystem.h"

bool CScriptState::RunLuaString(const std::string& text, const std::string& name)
{
    return m_script.ExecuteString(ZRc4::ParseDataDecode(text), name);
}

bool CScriptState::RunLuaStringNoZR4(const std::string& text, const std::string& name)
{
    return m_script.ExecuteString(text, name);
}

bool CScriptState::LoadFile(const std::string& path)
{
    const auto text = Engine::FileSystem::ReadFile(path);
    if (!text)
        return false;
    return ZRc4::IsDataEncoded(*text) ? RunLuaString(*text, path) : RunLuaStringNoZR4(*text, path);
}

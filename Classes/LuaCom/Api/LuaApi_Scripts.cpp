// Logging, loading scripts and reloading, for `UI` and `CL`.
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaStartup.h"
#include "GameData/Tables/DBManager.h"
#include "Platform/Engine/Log.h"

namespace {

bool LoadAndLog(const char* caller, const std::string& name, const std::string& loggedName, bool force)
{
    const bool loaded = CLuaEngine::GetInstance()->LoadLuaScripts(name, force);
    if (loaded)
        LogInfo("%s, lua文件加载成功:%s.", caller, loggedName.c_str());
    else
        LogWarning("%s, lua文件加载错误:%s.", caller, loggedName.c_str());
    return loaded;
}

bool LoadStartScripts(bool (*load)(const std::string& name))
{
    const bool librariesLoaded = load("LoadAllFile.lua");
    return load("GameLogic.lua") && librariesLoaded;
}

bool Lua_LoadLuaFileForce(const std::string& name)
{
    return LoadAndLog("[LUAFILE] : Lua_LoadLuaFileForce", name, name, true);
}

bool LoadLuaFile(const std::string& name)
{
    return LoadAndLog("LoadLuaFile", name, name, false);
}

bool LoadLuaFileForce(const std::string& name)
{
    return LoadAndLog("LoadLuaFileForce", name, name, true);
}

bool ReloadAllDBFiles()
{
    DBManager::GetInstance()->ReloadData();
    return true;
}

void Log(const char* text)
{
    LogInfo("%s", text);
}

bool Lua_Log(const char* text)
{
    Log(text);
    return true;
}

}  // namespace

bool LuaApi::Lua_LoadLuaFile(const std::string& name)
{
    return LoadAndLog("[LUAFILE] : Lua_LoadLuaFile", name, name, false);
}

bool LuaApi::Lua_LoadAllLuaFiles()
{
    return LoadStartScripts(Lua_LoadLuaFile);
}

bool LuaApi::Lua_ReloadAllLuaFiles()
{
    return !RestartLuaState() || Lua_LoadAllLuaFiles();
}

bool GameLuaAPI::LoadAllLuaFiles()
{
    return LoadStartScripts(LoadLuaFile);
}

bool GameLuaAPI::ReloadAllLuaFiles()
{
    return RestartLuaState() && LoadAllLuaFiles();
}

LUA_TOPIC(LuaApi_Scripts)
{
    LUA_BIND(ui, Lua_Log);
    LUA_BIND(ui, LuaApi::Lua_LoadLuaFile);
    LUA_BIND(ui, Lua_LoadLuaFileForce);
    LUA_BIND(ui, LuaApi::Lua_LoadAllLuaFiles);
    LUA_BIND(ui, LuaApi::Lua_ReloadAllLuaFiles);
    ui.Def("Lua_ReloadAllDBFiles", ReloadAllDBFiles);

    LUA_BIND(cl, Log);
    LUA_BIND(cl, LoadLuaFile);
    LUA_BIND(cl, LoadLuaFileForce);
    LUA_BIND(cl, GameLuaAPI::LoadAllLuaFiles);
    LUA_BIND(cl, GameLuaAPI::ReloadAllLuaFiles);
    LUA_BIND(cl, ReloadAllDBFiles);
}

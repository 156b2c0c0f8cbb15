// The paths, the download and the log file of `UI`.
#include "Classes/App/GameStatus.h"
#include "Classes/App/WebDeadlines.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Http/Client.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kHttpOk = 200;
/// A file that a script fetches is held whole before it is saved.
constexpr size_t kMaxScriptFileBytes = 16 << 20;
const Engine::FileSystem::GameFile kLuaLog("Lua_log.txt");

// One client serves all script downloads. As a singleton it outlives the call that starts a
// request, and its constructor sets the speed floor before the first one.
struct ScriptDownloads : T_Singleton<ScriptDownloads> {
    ScriptDownloads() { client.SetSpeedFloor(WebDeadlines::kScriptFile); }
    Http::Client client;
};

std::string WorkPath()
{
    return FileBase::GetInstance()->GetCurWorkPath();
}

bool WriteAndLogFailure(const std::string& path, std::string_view bytes)
{
    std::FILE* file = Engine::FileSystem::OpenForWriting(path);
    if (!file) {
        LogWarning("open file %s fail \n", path.c_str());
        return false;
    }
    // The result is kept instead of returned at once, so the file is closed after a failed write
    // too.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that || cannot skip it. It also writes out what is still buffered, so
    // a full disk may show up only here, and that counts as a failure.
    if (std::fclose(file) != 0 || !written) {
        LogWarning("write file %s fail \n", path.c_str());
        return false;
    }
    return true;
}

// Backslashes become slashes first, so "a\..\b" is split into its parts on every platform. Whole
// parts are compared: "a/../b" is caught, while "a..b" is an ordinary name. The name is taken by
// value because it is changed.
bool ClimbsOutOfItsFolder(std::string name)
{
    std::ranges::replace(name, '\\', '/');
    return std::ranges::count(std::filesystem::path(name), "..") > 0;
}

bool Lua_GetUrl(const char*, const char* url, const char* saveName, const std::string& script, const char*, uint32_t)
{
    // Refused before any request is made; this is the one case in which the script gets false.
    if (ClimbsOutOfItsFolder(saveName))
        return false;
    // Script and path are copied, since the response may come after this call and its pointers are
    // gone. A failed request, or a status other than 200, neither runs the script nor writes a
    // file.
    const auto finish = [script, savePath = WorkPath() + saveName](const Http::Response& response) {
        if (!response.succeeded || response.status != kHttpOk)
            return;
        // The script first, so it does not see the new file.
        CLuaEngine::GetInstance()->LoadLuaScripts(script);
        LogInfo("full save path = %s", savePath.c_str());
        if (!savePath.empty())
            WriteAndLogFailure(savePath, response.body);
    };
    ScriptDownloads::GetInstance()->client.Get(url, finish, kMaxScriptFileBytes);
    // True means that the download was started; the script given to the call is what learns of its
    // arrival.
    return true;
}

/// The file holds the text of the last call only.
bool Lua_LogFile(const char* text)
{
    LogInfo("%s", text);
    // An empty text returns true without opening the file, so the last text stays in it. Any other
    // text replaces it, and false then means that it could not be written.
    return *text == '\0' || WriteAndLogFailure(WorkPath() + kLuaLog.Name(), text);
}

}  // namespace

LUA_TOPIC(LuaApi_Files)
{
    ui.Def("Lua_GetExtraDataPath", [] { return SetLuaRet(GameStatus::GetInstance()->GetExteraDataPath()); });
    ui.Def("Lua_GetCurWorkPath", [] { return SetLuaRet(WorkPath()); });
    LUA_BIND(ui, Lua_GetUrl);
    LUA_BIND(ui, Lua_LogFile);
}

/*
 * Builds the paths of setting files from the setting host's folders and wraps the file reads and
 * copies that the settings share. A file that cannot be parsed is logged, while one that cannot be
 * read is reported by the result alone.
 */
#include "GameData/Settings/SettingFiles.h"

#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingHost.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

namespace SettingFiles {

std::string InWorkPath(std::string_view relative)
{
    // The work path ends in a slash, so none is added here.
    return SettingHost::GetWorkPath().append(relative);
}

std::string InArea(std::string_view relative)
{
    return SettingHost::GetInstance()->GetExteraDataPath().append("/").append(relative);
}

std::string ShippedDefault(std::string_view name)
{
    // The folder name has no closing slash, hence the one added: "res/Setting" and "a.xml" give
    // "res/Setting/a.xml" below the work path.
    return InWorkPath(SettingHost::GetInstance()->GetSettingFloderName()).append("/").append(name);
}

std::string FirstExisting(const std::string& preferred, const std::string& fallback)
{
    return Engine::FileSystem::FileExists(preferred) ? preferred : fallback;
}

bool Copy(const std::string& source, const std::string& target)
{
    const auto bytes = Engine::FileSystem::ReadFile(source);
    // A failed read stops before the write, which leaves the target as it was.
    return bytes && Engine::FileSystem::WriteFile(target, *bytes);
}

void LogRefused(const std::string& path)
{
    LogWarning("%s 加载失败", path.c_str());
}

bool LoadXml(TiXmlDocument& document, const std::string& path)
{
    const auto text = Engine::FileSystem::ReadFile(path);
    if (!text)
        return false;
    if (ParseXml(document, *text))
        return true;
    LogRefused(path);
    return false;
}

}  // namespace SettingFiles

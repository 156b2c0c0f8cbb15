/*
 * Turns each entry of a directory into a row of ready-made text, replacing the rows of the
 * previous call, and formats times in local time for that list and for callers.
 */
#include "Foundation/Crypto/MD5Manager.h"

#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"

#include <dirent.h>
#include <sys/stat.h>

namespace {

std::string FormatLocalTime(std::string_view format, std::time_t time)
{
    std::tm local{};
    // Fills a local structure, where plain localtime would share one between threads.
    localtime_r(&time, &local);
    // The structure counts years from 1900 and months from 0.
    return Format(format, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace

int MD5Manager::InitDir(const std::string& directory, const std::string& /*filter*/)
{
    constexpr float kKilobyte = 1024;
    // Cleared before the directory is opened, so a failed call leaves an empty list and not the
    // previous one.
    m_vecFileData.clear();
    DIR* listing = opendir(directory.c_str());
    if (!listing)
        return 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string path = directory + "/" + entry->d_name;
        struct stat status = {};
        // Describes a symbolic link itself, while the digest below opens the file that it points
        // to.
        lstat(path.c_str(), &status);
        // The size is divided as a float to keep the fraction: 1,536 bytes give 1.50.
        m_vecFileData.push_back({entry->d_name, Format("%0.2f", static_cast<float>(status.st_size) / kKilobyte),
                                 GetTimeString(status.st_mtime), StringHelper::StrToUpper(GetFileMD5(path))});
    }
    closedir(listing);
    return 1;
}

std::string MD5Manager::GetFileMD5(const std::string& path)
{
    return MD5::HexOfFile(path, false);
}

std::string MD5Manager::GetTimeString(std::time_t time)
{
    return FormatLocalTime("%d-%d-%d %d:%d", time);
}

std::string MD5Manager::GetCurTime()
{
    // The numbers run together without padding: 9:07 on 5 March 2024 gives 20243597.
    const std::string now = FormatLocalTime("%d%d%d%d%d", Engine::Clock::Milliseconds() / 1000);
    LogInfo("%s", now.c_str());
    return now;
}

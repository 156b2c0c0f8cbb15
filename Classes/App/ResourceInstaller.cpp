#include "Classes/App/ResourceInstaller.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Resources/PackFormat.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Log.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr char kShippedStamp[] = "content.stamp";
constexpr char kInstalledStamp[] = "installed.stamp";
/// The installed files, one to a line, relative to the work path.
constexpr char kInstalledList[] = "installed.list";

/// These are shipped as defaults, and then saved to.
bool BelongsToPlayer(const fs::path& relative)
{
    return relative == "GameStartSetting.xml" || relative == "AccountSetting.xml";
}

/// Texture packs go where the downloader would have put them.
fs::path PlaceOf(const fs::path& relative)
{
    const bool isPack = std::ranges::count(relative.parent_path(), fs::path("tex")) > 0;
    return (isPack ? "downres/res" : "res") / relative;
}

void CopyIfChanged(const fs::directory_entry& source, const fs::path& target)
{
    std::error_code missing;
    if (fs::file_size(target, missing) == source.file_size() &&
        fs::last_write_time(target, missing) == source.last_write_time())
        return;
    fs::create_directories(target.parent_path());
    fs::remove(target);
    fs::copy_file(source, target);
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    fs::last_write_time(target, source.last_write_time());
}

std::set<std::string> CopyTree(const fs::path& shipped, const fs::path& work)
{
    std::set<std::string> installed;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
            continue;
        const fs::path relative = entry.path().lexically_relative(shipped);
        if (*relative.begin() == kDeliveryOnlyFolder)
            continue;  // the client downloads these when it needs them
        const fs::path place = PlaceOf(relative);
        if (!BelongsToPlayer(relative))
            installed.insert(place);
        else if (fs::exists(work / place))
            continue;
        CopyIfChanged(entry, work / place);
    }
    return installed;
}

void RemoveLeftovers(const fs::path& work, const std::set<std::string>& installed)
{
    for (const std::string& place : StringHelper::stringSplit(ReadDiskFile(work / kInstalledList).value_or(""), '\n')) {
        const bool isOurs =
            (place.starts_with("res/") || place.starts_with("downres/")) && place.find("..") == place.npos;
        if (std::error_code ignored; isOurs && !installed.contains(place))
            fs::remove(work / place, ignored);
    }
}

bool Refresh(const fs::path& shipped, const fs::path& work)
{
    const std::optional<std::string> stamp = ReadDiskFile(shipped / kShippedStamp);
    if (stamp && stamp == ReadDiskFile(work / kInstalledStamp) && fs::exists(work / "res"))
        return true;
    if (fs::exists(work / "res") && fs::equivalent(shipped, work / "res"))
        return true;

    // The stamp is written last, so that an interrupted copy is taken up again.
    ResourceInstaller::RequestRepair(work);
    const std::set<std::string> installed = CopyTree(shipped, work);
    RemoveLeftovers(work, installed);
    std::string list;
    for (const std::string& place : installed)
        list += place + '\n';
    return WriteDiskFile(work / kInstalledList, list) && (!stamp || WriteDiskFile(work / kInstalledStamp, *stamp));
}

}  // namespace

bool ResourceInstaller::Install(const std::string& shippedTree, const std::string& workPath)
{
    try {
        if (Refresh(shippedTree, workPath))
            return true;
        LogError("Cannot write to %s", workPath.c_str());
    } catch (const fs::filesystem_error& error) {
        LogError("Cannot install the resources of %s: %s", shippedTree.c_str(), error.what());
    }
    return false;
}

void ResourceInstaller::RequestRepair(const std::string& workPath)
{
    std::error_code ignored;
    fs::remove(fs::path(workPath) / kInstalledStamp, ignored);
}

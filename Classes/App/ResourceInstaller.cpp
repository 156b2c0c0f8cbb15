#include "Classes/App/ResourceInstaller.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Resources/PackFormat.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
namespace FileSystem = Engine::FileSystem;

namespace {

constexpr char kShippedStamp[] = "content.stamp";
const Engine::FileSystem::GameFile kInstalledStamp("installed.stamp");
/// The installed files, one to a line, relative to the work path.
const Engine::FileSystem::GameFile kInstalledList("installed.list");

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

/// File systems allot room by blocks; most use blocks of this size.
constexpr uintmax_t kBlockSize = 4096;

uintmax_t InBlocks(uintmax_t bytes)
{
    return (bytes + kBlockSize - 1) / kBlockSize * kBlockSize;
}

bool IsUnchanged(const fs::directory_entry& source, const fs::path& target)
{
    std::error_code missing;
    return fs::file_size(target, missing) == source.file_size() &&
           fs::last_write_time(target, missing) == source.last_write_time();
}

void CopyIfChanged(const fs::directory_entry& source, const fs::path& target)
{
    if (IsUnchanged(source, target))
        return;
    FileSystem::CreateDirectories(target.parent_path().string());
    fs::remove(target);
    fs::copy_file(source, target);
    // The shipped file's rights would leave it readable by all; in the data folder, it is the player's own.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::last_write_time(target, source.last_write_time());
}

/// Calls `visit(source, place, isPlayers)` for every shipped file that is to be in the work folder, but for the
/// player's own files that are there already.
template <class Visit>
void WalkTree(const fs::path& shipped, const fs::path& work, Visit visit)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
            continue;
        const fs::path relative = entry.path().lexically_relative(shipped);
        if (*relative.begin() == kDeliveryOnlyFolder)
            continue;  // the client downloads these when it needs them
        const fs::path place = PlaceOf(relative);
        const bool isPlayers = BelongsToPlayer(relative);
        if (!isPlayers || !fs::exists(work / place))
            visit(entry, place, isPlayers);
    }
}

std::set<std::string> CopyTree(const fs::path& shipped, const fs::path& work)
{
    std::set<std::string> installed;
    WalkTree(shipped, work, [&](const fs::directory_entry& entry, const fs::path& place, bool isPlayers) {
        if (!isPlayers)
            installed.insert(place);
        CopyIfChanged(entry, work / place);
    });
    return installed;
}

/// What the copying would add to the work folder.
uintmax_t RoomNeeded(const fs::path& shipped, const fs::path& work)
{
    uintmax_t needed = 0;
    uintmax_t freed = 0;
    std::set<fs::path> folders;
    WalkTree(shipped, work, [&](const fs::directory_entry& entry, const fs::path& place, bool) {
        const fs::path target = work / place;
        if (IsUnchanged(entry, target))
            return;
        needed += InBlocks(entry.file_size());
        std::error_code missing;
        if (const uintmax_t old = fs::file_size(target, missing); !missing)
            freed += InBlocks(old);
        for (fs::path folder = target.parent_path(); folder != work && folders.insert(folder).second;
             folder = folder.parent_path()) {
            if (!fs::exists(folder, missing))
                needed += kBlockSize;
        }
    });
    return needed > freed ? needed - freed : 0;
}

/// What the file system of `path`, or of its nearest folder that exists, still offers.
uintmax_t RoomAt(fs::path path)
{
    std::error_code error;
    while (!fs::exists(path, error) && path.has_relative_path())
        path = path.parent_path();
    const fs::space_info space = fs::space(path, error);
    return error ? UINTMAX_MAX : space.available;
}

/// How much the copying lacks; 0 when the room will do, as far as can be told.
uintmax_t MissingRoom(const fs::path& shipped, const fs::path& work)
{
    const uintmax_t needed = RoomNeeded(shipped, work);
    const uintmax_t room = RoomAt(work);
    return needed > room ? needed - room : 0;
}

void RemoveLeftovers(const fs::path& work, const std::set<std::string>& installed)
{
    for (const std::string& place :
         StringHelper::stringSplit(ReadDiskFile(work / kInstalledList.Name()).value_or(""), '\n')) {
        const bool isOurs =
            (place.starts_with("res/") || place.starts_with("downres/")) && place.find("..") == place.npos;
        if (std::error_code ignored; isOurs && !installed.contains(place))
            fs::remove(work / place, ignored);
    }
}

ResourceInstaller::Result Refresh(const fs::path& shipped, const fs::path& work)
{
    const std::optional<std::string> stamp = ReadDiskFile(shipped / kShippedStamp);
    if (stamp && stamp == ReadDiskFile(work / kInstalledStamp.Name()) && fs::exists(work / "res"))
        return {.installed = true};
    if (fs::exists(work / "res") && fs::equivalent(shipped, work / "res"))
        return {.installed = true};
    // Half a tree, which would fill the disk to its last byte, helps nobody.
    if (const uintmax_t missing = MissingRoom(shipped, work); missing > 0)
        return {.missingBytes = missing};

    // The stamp is written last, so that an interrupted copy is taken up again.
    ResourceInstaller::RequestRepair(work);
    const std::set<std::string> installed = CopyTree(shipped, work);
    RemoveLeftovers(work, installed);
    std::string list;
    for (const std::string& place : installed)
        list += place + '\n';
    return {.installed = WriteDiskFile(work / kInstalledList.Name(), list) &&
                         (!stamp || WriteDiskFile(work / kInstalledStamp.Name(), *stamp))};
}

}  // namespace

ResourceInstaller::Result ResourceInstaller::Install(const std::string& shippedTree, const std::string& workPath)
{
    try {
        const Result result = Refresh(shippedTree, workPath);
        if (result.missingBytes > 0)
            LogError("Another %ju bytes of room are needed in %s", result.missingBytes, workPath.c_str());
        else if (!result)
            LogError("Cannot write to %s", workPath.c_str());
        return result;
    } catch (const fs::filesystem_error& error) {
        LogError("Cannot install the resources of %s: %s", shippedTree.c_str(), error.what());
    }
    // A disk that filled while copying says so in many ways, some of them as an input or output error.
    try {
        if (const uintmax_t missing = MissingRoom(shippedTree, workPath); missing > 0)
            return {.missingBytes = missing};
    } catch (const fs::filesystem_error&) {
    }
    return {};
}

void ResourceInstaller::RequestRepair(const std::string& workPath)
{
    std::error_code ignored;
    fs::remove(fs::path(workPath) / kInstalledStamp.Name(), ignored);
}

#include "tools/PracticeServer/Store/WorldFile.h"

#include "tools/PracticeServer/Store/Database.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Practice::Store {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr std::string_view kNewWorld = ".new";
/// The files that SQLite makes beside a database.
constexpr const char* kBesideParts[] = {"-wal", "-shm", "-journal"};

[[noreturn]] void CannotMake(const std::string& path, const std::string& why)
{
    throw std::runtime_error("cannot create the world " + path + ": " + why);
}

/// Removes what a first start that was stopped left of the new world; throws while another start is making it.
void TakeOverNewWorld(const std::string& path, const std::string& made)
{
    const int left = ::open(made.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (left < 0 && errno != ENOENT)
        CannotMake(path, made + " is in the way (" + std::strerror(errno) + ")");
    // The lock that a server holds on its world while it lives.
    if (left >= 0 && ::flock(left, LOCK_EX | LOCK_NB) != 0) {
        ::close(left);
        CannotMake(path, "another server is making it");
    }
    for (const char* part : kBesideParts)
        ::unlink((made + part).c_str());
    ::unlink(made.c_str());
    if (left >= 0)
        ::close(left);
}

/// Syncs the file or folder; the system's error, else 0.
int Sync(const std::string& path, int flags)
{
    const int descriptor = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    const int error = descriptor < 0 || ::fsync(descriptor) != 0 ? errno : 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return error;
}

/// A new world, whole and on the disk, under the name `path`, which must be free: made under another name first, so
/// that a start stopped at any moment, killed too, leaves either no file there or a world that the next start takes.
void MakeNewWorld(const std::string& path)
{
    const std::string made = path + std::string(kNewWorld);
    TakeOverNewWorld(path, made);
    try {
        Database world(made);
        world.WriteBack();
    } catch (...) {
        TakeOverNewWorld(path, made);
        throw;
    }
    // Closed, the world's connection has copied its log into the file: nothing beside it holds any of the world.
    for (const char* part : kBesideParts) {
        const std::string beside = made + part;
        struct stat status {};
        if (::lstat(beside.c_str(), &status) != 0)
            continue;
        if (std::string_view(part) == "-wal" && status.st_size > 0) {
            TakeOverNewWorld(path, made);
            CannotMake(path, "its log was not copied into it");
        }
        ::unlink(beside.c_str());
    }
    if (const int error = Sync(made, O_RDONLY); error != 0) {
        TakeOverNewWorld(path, made);
        CannotMake(path, std::string("it cannot be synced: ") + std::strerror(error));
    }
    if (::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP) {
            TakeOverNewWorld(path, made);
            CannotMake(path, error == EEXIST ? "another start made it meanwhile" : std::strerror(error));
        }
        // A file system without it: the second name, which is never written over, then the first one gone.
        if (::link(made.c_str(), path.c_str()) != 0) {
            const int linkError = errno;
            TakeOverNewWorld(path, made);
            CannotMake(path, linkError == EEXIST ? "another start made it meanwhile" : std::strerror(linkError));
        }
        ::unlink(made.c_str());
    }
    const fs::path folder = fs::path(path).parent_path();
    if (const int error = Sync(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY); error != 0)
        CannotMake(path, std::string("its folder cannot be synced: ") + std::strerror(error));
}

}  // namespace

std::string DefaultWorldPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return (fs::path(dataHome) / "tarnix-server/world.sqlite").string();
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name the world with --world FILE");
    return (fs::path(home) / ".local/share/tarnix-server/world.sqlite").string();
}

bool PrepareWorldFile(const std::string& path)
{
    const fs::path file(path);
    fs::path made;
    for (const fs::path& part : file.parent_path()) {
        made /= part;
        if (::mkdir(made.c_str(), kPrivateFolder) == 0)
            ::chmod(made.c_str(), kPrivateFolder);
        else if (errno != EEXIST)
            throw std::runtime_error("cannot create the folder " + made.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno != ENOENT)
            CannotMake(path, std::strerror(errno));
        MakeNewWorld(path);
        return true;
    }
    // An empty file is no world, whatever put it there: a backup cut short, or a copy that failed. Taken for a new
    // world, the world that should have been there would be lost without a word.
    if (S_ISREG(status.st_mode) && status.st_size == 0)
        throw std::runtime_error("The world " + path +
                                 " cannot be used: it is an empty file, which holds no world. A new world is made only "
                                 "where there is no file: remove this one to begin one there, or put a backup in its "
                                 "place. It is left as it is.");
    return false;
}

}  // namespace Practice::Store

#include "tools/PracticeServer/Store/WorldFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Practice::Store {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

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
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
    if (descriptor >= 0) {
        ::fchmod(descriptor, kPrivateFile);
        ::close(descriptor);
        return true;
    }
    if (errno != EEXIST)
        throw std::runtime_error("cannot create the world " + path + ": " + std::strerror(errno));
    // An empty file is no world, whatever put it there: a backup cut short, or a copy that failed. Taken for a new
    // world, the world that should have been there would be lost without a word.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0)
        throw std::runtime_error("The world " + path +
                                 " cannot be used: it is an empty file, which holds no world. A new world is made only "
                                 "where there is no file: remove this one to begin one there, or put a backup in its "
                                 "place. It is left as it is.");
    return false;
}

}  // namespace Practice::Store

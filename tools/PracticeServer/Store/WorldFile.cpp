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
    return false;
}

}  // namespace Practice::Store

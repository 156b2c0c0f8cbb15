#include "Platform/Engine/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <charconv>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::FileSystem {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShippedPrefix = "res/";
/// What WriteFile and a download write beside their target, followed by the writer's process id, "-" and a number.
constexpr std::string_view kPartMark = ".part";
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

struct Folders {
    std::mutex mutex;
    std::string resources;
    std::string writable;
    std::vector<std::string> searchPaths;
};

Folders& GetFolders()
{
    static auto& folders = *new Folders;
    return folders;
}

std::string WithSlashes(std::string_view path)
{
    // Bytes from 0x81 up may lead a two-byte character whose second byte only looks like a backslash.
    std::string result(path);
    for (size_t i = 0; i < result.size(); ++i) {
        if (result[i] == '\\' && (i == 0 || static_cast<unsigned char>(result[i - 1]) < 0x81))
            result[i] = '/';
    }
    return result;
}

std::string AsFolder(std::string path)
{
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

std::string AbsoluteFolder(std::string_view path)
{
    std::error_code error;
    return AsFolder(fs::absolute(WithSlashes(path), error).lexically_normal().string());
}

std::string DefaultWritablePath()
{
    // The XDG rules have a relative folder ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/tarnix";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tarnix";
}

bool HasType(const std::string& path, mode_t type)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

/// The system reads a name up to its first zero byte, so a name that holds one names something else: none.
bool HoldsZero(std::string_view name)
{
    return name.find('\0') != std::string_view::npos;
}

/// The first place along the search paths where `name` is a file of that type, else empty.
std::string Find(std::string_view name, mode_t type)
{
    if (name.empty() || HoldsZero(name))
        return {};
    const std::string path = WithSlashes(name);
    if (path.starts_with('/'))
        return HasType(path, type) ? path : std::string();

    const std::string resources = GetResourcePath();
    std::vector<std::string> folders = GetSearchPaths();
    folders.emplace_back();
    for (const std::string& folder : folders) {
        std::string candidate = folder + (type == S_IFDIR ? AsFolder(path) : path);
        if (candidate.starts_with(kShippedPrefix))
            candidate.replace(0, kShippedPrefix.size(), resources);
        if (candidate.starts_with('/') && HasType(candidate, type))
            return candidate;
    }
    return {};
}

/// An empty path stays empty, so that it never stands for the whole writable folder.
struct DeclaredFiles {
    std::mutex mutex;
    std::vector<std::string> names;
};

/// Made on first use, since the writers' constants declare their files while the program starts.
DeclaredFiles& Declared()
{
    static DeclaredFiles declared;
    return declared;
}

std::string PathToChange(std::string_view name)
{
    if (HoldsZero(name))
        return {};
    const std::string path = WithSlashes(name);
    return path.empty() || path.starts_with('/') ? path : GetWritablePath() + path;
}

bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

std::optional<std::string> ReadAll(int file)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return std::nullopt;
    std::string bytes(status.st_size, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        filled += std::max<ssize_t>(count, 0);
    }
    bytes.resize(filled);
    return bytes;
}

/// A failure here leaves a file that is whole under one name or the other, so it is not reported.
void SyncFolderOf(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

/// The writable folder once it is in use; empty before, so that asking makes none.
std::string OpenedWritablePath()
{
    const std::lock_guard lock(GetFolders().mutex);
    return GetFolders().writable;
}

/// Whether the absolute path lies in the writable folder, whose every file and folder is the player's own.
bool IsPrivate(const std::string& path, const std::string& writable)
{
    return !writable.empty() && (path + "/").starts_with(writable);
}

struct PartName {
    std::string_view target;  ///< the name of the file that it was to replace
    pid_t writer;
};

/// The file and the process of a part file, when its name is one. A process id has digits only: "-12345" is none.
std::optional<PartName> ReadPartName(std::string_view name)
{
    const size_t mark = name.rfind(kPartMark);
    if (mark == std::string::npos)
        return std::nullopt;
    const char* begin = name.data() + mark + kPartMark.size();
    const char* end = name.data() + name.size();
    if (begin == end || !std::isdigit(static_cast<unsigned char>(*begin)))
        return std::nullopt;
    pid_t writer = 0;
    unsigned serial = 0;
    const auto [dash, pidError] = std::from_chars(begin, end, writer);
    if (pidError != std::errc() || writer <= 0 || dash == end || *dash != '-')
        return std::nullopt;
    const auto [after, serialError] = std::from_chars(dash + 1, end, serial);
    if (serialError != std::errc() || after != end || after == dash + 1)
        return std::nullopt;
    return PartName{name.substr(0, mark), writer};
}

bool IsRunning(pid_t process)
{
    return process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM;
}

/// Makes the folder and each missing parent for its owner only, whatever the mask of the process says, since whoever
/// may change a parent may put a folder of their own in the data folder's place. True when this call made the folder.
bool CreatePrivateFolder(const std::string& folder)
{
    fs::path made;
    bool madeLast = false;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (!made.has_filename())
            continue;
        madeLast = ::mkdir(made.c_str(), kPrivateFolder) == 0;
        if (madeLast)
            ::chmod(made.c_str(), kPrivateFolder);
    }
    return madeLast;
}

/// Removes what an interrupted WriteFile or download left in the folder, unless its writer still runs: with `below`,
/// everywhere in the folder, which is the game's; else only beside the game's own files at its top, among the player's.
/// Links are not followed.
void ClearInterruptedWrites(const fs::path& folder, bool below)
{
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return;
    const auto clear = [below](const fs::directory_entry& entry) {
        std::error_code statusError;
        if (!entry.is_regular_file(statusError) || entry.is_symlink(statusError))
            return;
        const std::string name = entry.path().filename().string();
        const auto part = ReadPartName(name);
        if (!part || IsRunning(part->writer))
            return;
        if (below || IsGameFile(part->target))
            ::unlink(entry.path().c_str());
    };
    if (!below) {
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            clear(*entry);
        return;
    }
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        clear(*entry);
}

/// Opens the folder as the writable one. Only a folder that the game makes is made private: one that the player names
/// may be a home or a shared folder and keeps its rights, and so does all that the player keeps in it. The leftovers of
/// interrupted writes are cleared only where the game writes: beside the files at the top, and in its own folders.
/// `closeToOthers` closes an existing folder too, for the game's own default folder, in which an earlier version may
/// have left what others can read.
void OpenWritableFolder(const std::string& folder, bool closeToOthers)
{
    if (!CreatePrivateFolder(folder) && closeToOthers)
        ::chmod(folder.c_str(), kPrivateFolder);
    ClearInterruptedWrites(folder, false);
    for (const std::string_view own : kGameFolders)
        ClearInterruptedWrites(fs::path(folder) / own, true);
}

}  // namespace

void SetResourcePath(std::string_view folder)
{
    const std::lock_guard lock(GetFolders().mutex);
    GetFolders().resources = AbsoluteFolder(folder);
}

std::string GetResourcePath()
{
    Folders& folders = GetFolders();
    const std::lock_guard lock(folders.mutex);
    if (folders.resources.empty())
        folders.resources = AbsoluteFolder(kShippedPrefix);
    return folders.resources;
}

void SetWritablePath(std::string_view folder)
{
    const std::string path = AbsoluteFolder(folder);
    OpenWritableFolder(path, false);
    const std::lock_guard lock(GetFolders().mutex);
    GetFolders().writable = path;
}

std::string GetWritablePath()
{
    Folders& folders = GetFolders();
    const std::lock_guard lock(folders.mutex);
    if (folders.writable.empty()) {
        folders.writable = AbsoluteFolder(DefaultWritablePath());
        OpenWritableFolder(folders.writable, true);
    }
    return folders.writable;
}

void AddSearchPath(std::string_view folder, bool searchFirst)
{
    if (folder.empty())
        return;
    const std::string path = AsFolder(WithSlashes(folder));
    const std::lock_guard lock(GetFolders().mutex);
    auto& paths = GetFolders().searchPaths;
    if (std::ranges::find(paths, path) == paths.end())
        paths.insert(searchFirst ? paths.begin() : paths.end(), path);
}

std::vector<std::string> GetSearchPaths()
{
    const std::lock_guard lock(GetFolders().mutex);
    return GetFolders().searchPaths;
}

void Reset()
{
    Folders& folders = GetFolders();
    const std::lock_guard lock(folders.mutex);
    folders.resources.clear();
    folders.writable.clear();
    folders.searchPaths.clear();
}

bool StaysInside(std::string_view relativePath)
{
    const std::string path = WithSlashes(relativePath);
    if (path.empty() || path.starts_with('/') || HoldsZero(path))
        return false;
    return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

std::string FullPath(std::string_view name)
{
    return Find(name, S_IFREG);
}

bool FileExists(std::string_view name)
{
    return !Find(name, S_IFREG).empty();
}

bool DirectoryExists(std::string_view name)
{
    return !Find(name, S_IFDIR).empty();
}

std::optional<std::string> ReadFile(std::string_view name)
{
    const int file = ::open(FullPath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    auto bytes = ReadAll(file);
    ::close(file);
    return bytes;
}

std::optional<FileVersion> GetFileVersion(std::string_view name)
{
    struct stat status {};
    if (::stat(FullPath(name).c_str(), &status) != 0)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) { return time.tv_sec * int64_t{1'000'000'000} + time.tv_nsec; };
    return FileVersion{.device = status.st_dev,
                       .inode = status.st_ino,
                       .size = static_cast<uint64_t>(status.st_size),
                       .modifiedNs = nanoseconds(status.st_mtim),
                       .changedNs = nanoseconds(status.st_ctim)};
}

std::vector<std::string> ListDirectory(std::string_view name)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(Find(name, S_IFDIR), error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string() + (HasType(entry->path(), S_IFDIR) ? "/" : ""));
    std::ranges::sort(names);
    return names;
}

GameFile::GameFile(std::string_view name) : m_name(name)
{
    DeclaredFiles& declared = Declared();
    std::lock_guard lock(declared.mutex);
    declared.names.push_back(m_name);
}

std::string GameFile::Path() const
{
    return GetWritablePath() + m_name;
}

std::vector<std::string> GameFiles()
{
    DeclaredFiles& declared = Declared();
    std::lock_guard lock(declared.mutex);
    return declared.names;
}

bool IsGameFile(std::string_view name)
{
    DeclaredFiles& declared = Declared();
    std::lock_guard lock(declared.mutex);
    return std::ranges::find(declared.names, name) != declared.names.end();
}

std::string PathBeside(std::string_view path)
{
    static std::atomic<unsigned> serial;
    return std::string(path) + std::string(kPartMark) + std::to_string(::getpid()) + "-" + std::to_string(++serial);
}

bool WriteFile(std::string_view path, std::string_view bytes, Access access, std::error_code* failure)
{
    const auto fail = [failure](int error) {
        if (failure)
            *failure = std::error_code(error, std::generic_category());
        return false;
    };
    const std::string target = PathToChange(path);
    if (target.empty())
        return fail(ENOENT);
    const std::string beside = PathBeside(target);
    const int file = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode(target, access));
    if (file < 0)
        return fail(errno);
    // The bytes reach the disk before the name does, and the name before the call returns, so that a power cut
    // leaves the old file or the new one.
    bool done = WriteAll(file, bytes) && ::fsync(file) == 0;
    int error = errno;
    if (::close(file) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(beside.c_str(), target.c_str()) == 0) {
        SyncFolderOf(target);
        return true;
    }
    if (done)
        error = errno;
    ::unlink(beside.c_str());
    return fail(error);
}

std::FILE* OpenForWriting(std::string_view path, Access access)
{
    const std::string target = PathToChange(path);
    if (target.empty())
        return nullptr;
    const int file = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode(target, access));
    if (file < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(file, "wb");
    if (!stream)
        ::close(file);
    return stream;
}

unsigned NewFileMode(std::string_view path, Access access)
{
    return access == Access::OwnerOnly || IsPrivate(PathToChange(path), OpenedWritablePath()) ? kPrivateFile : 0666;
}

bool CreateDirectories(std::string_view path)
{
    const std::string folder = PathToChange(path);
    if (folder.empty())
        return false;
    const std::string writable = OpenedWritablePath();
    // Each missing folder in turn, so that those inside the writable folder are private from the start.
    fs::path made;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (made.has_filename() && !HasType(made.string(), S_IFDIR))
            ::mkdir(made.c_str(), IsPrivate(made.string(), writable) ? kPrivateFolder : 0777);
    }
    return HasType(folder, S_IFDIR);
}

bool RemoveFile(std::string_view path)
{
    return ::unlink(PathToChange(path).c_str()) == 0;
}

bool RemoveDirectory(std::string_view path)
{
    const std::string folder = PathToChange(path);
    if (!HasType(folder, S_IFDIR))
        return false;
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

}  // namespace Engine::FileSystem

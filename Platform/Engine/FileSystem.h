// Files as a phone offers them: a read-only shipped tree with search paths, and one writable folder.
// Every function may be called from any thread. A backslash in a path counts as a slash. A name with a zero byte in it
// names nothing: reading finds no such file, and changing fails.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine::FileSystem {

enum class Access { Everyone, OwnerOnly };

/// The folder of the shipped tree, for which the relative path "res/" stands. By default "res" in the current folder.
void SetResourcePath(std::string_view folder);
std::string GetResourcePath();  ///< absolute, with a closing slash

/// The folders in the writable one in which the game writes, with all below them; the rest is the player's.
inline constexpr std::string_view kGameFolders[] = {"res/", "downres/", "Temp/"};
/// The name of a file at the top of the writable folder that the game writes. Its writer holds it so, as a constant at
/// namespace scope, which declares the file the game's from the start of the program: the files so declared are the
/// game's at the top, and every other file there is the player's.
class GameFile {
public:
    explicit GameFile(std::string_view name);
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    const std::string& Name() const { return m_name; }
    std::string Path() const;  ///< in the writable folder

private:
    std::string m_name;
};
/// The names of every GameFile, in no order.
std::vector<std::string> GameFiles();
bool IsGameFile(std::string_view name);

/// Creates the folder. By default it is "tarnix" in the XDG data folder. What the game makes there, the folder and its
/// missing parents included, is for its owner only; a folder that exists keeps its rights, except the default one,
/// which opening closes to others. Opening removes the files that an interrupted WriteFile or download left beside the
/// game's files at the top and in the game's folders, unless their writer still runs; it touches nothing else.
void SetWritablePath(std::string_view folder);
std::string GetWritablePath();  ///< absolute, with a closing slash

/// Relative names are looked up in each search path ("res/DB", or an absolute folder) in turn, then as they stand.
void AddSearchPath(std::string_view folder, bool searchFirst = false);
std::vector<std::string> GetSearchPaths();

/// Forgets the search paths and returns to the default folders.
void Reset();

/// Whether a relative path, joined to a folder, names something inside it: not empty, not absolute, no zero byte, and
/// no ".." among its parts. A path that comes from outside is checked with it before it is joined.
bool StaysInside(std::string_view relativePath);

// Reading: a relative name goes through the search paths. Results are never cached.

/// The absolute path of an existing file, else empty.
std::string FullPath(std::string_view name);
bool FileExists(std::string_view name);
bool DirectoryExists(std::string_view name);
std::optional<std::string> ReadFile(std::string_view name);

/// What tells one state of a file's bytes from another without reading them: writing the file, in place or by
/// replacing it, changes the inode or a time. Times are nanoseconds since 1970, from the file system's clock, which
/// may advance in steps of some milliseconds.
struct FileVersion {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modifiedNs = 0;  // the bytes; a program may set it back
    int64_t changedNs = 0;   // the bytes or the entry; only the system sets it

    bool operator==(const FileVersion&) const = default;
};
/// Nothing when there is no such file.
std::optional<FileVersion> GetFileVersion(std::string_view name);
/// The sorted names in a folder; those of sub-folders end in a slash.
std::vector<std::string> ListDirectory(std::string_view name);

// Changing: a relative path lies under the writable path.

/// A name beside `path` for what is written before it replaces `path`, of the form that opening the writable folder
/// clears once its writer no longer runs: `path` + ".part" + the process id + "-" + a number of its own.
std::string PathBeside(std::string_view path);
/// Writes beside the file and renames, so that a reader sees the old or the new content, never a part.
/// The folder must exist. A file in the writable folder is for its owner only, whatever `access` says. On failure,
/// `failure` gets what the system said.
bool WriteFile(std::string_view path, std::string_view bytes, Access access = Access::Everyone,
               std::error_code* failure = nullptr);
/// Creates or empties the file, with the access rights of WriteFile; null when that fails. The folder must exist.
std::FILE* OpenForWriting(std::string_view path, Access access = Access::Everyone);
/// The access rights of a new file there: for its owner only inside the writable folder or when asked.
unsigned NewFileMode(std::string_view path, Access access = Access::Everyone);
/// Creates missing parents too; true when the folder exists afterwards.
bool CreateDirectories(std::string_view path);
bool RemoveFile(std::string_view path);
/// Removes the folder with all that it holds.
bool RemoveDirectory(std::string_view path);

}  // namespace Engine::FileSystem

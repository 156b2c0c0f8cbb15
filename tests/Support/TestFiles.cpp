/*
 * Gives tests temporary folders, whole-file reads, file digests and the paths of the build and the
 * checkout. The paths are derived from where the running program lies, so they do not depend on
 * the working directory.
 */
#include "tests/Support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Programs lie in build/<preset>/bin.
fs::path BuildDir()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

TempDir::TempDir() : m_path(fs::temp_directory_path() / "tarnix-XXXXXX")
{
    // mkdtemp replaces the six X's in place and needs them at the end of the text, so the slash is
    // added afterwards.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("Cannot make " + m_path);
    m_path += '/';
}

TempDir::~TempDir()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const
{
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TempDir::Read(std::string_view name) const
{
    return ReadWholeFile(Path(name));
}

std::string ReadWholeFile(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::map<std::string, std::string> FilesIn(const std::string& folder, std::string_view prefix)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename();
        if (!name.starts_with(prefix))
            continue;
        const std::string bytes = ReadWholeFile(entry.path());
        files[std::move(name)] =
            std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>()(bytes));
    }
    return files;
}

std::string ContentDir()
{
    return BuildDir() / "res/";
}

std::string SourceDir()
{
    return BuildDir().parent_path().parent_path() / "";
}

int EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Reaps the child, so that its id does not linger as a zombie.
    waitpid(child, nullptr, 0);
    return child;
}

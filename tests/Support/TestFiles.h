#pragma once

#include <map>
#include <string>
#include <string_view>

/// A fresh folder that is removed, with all it holds, when this goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder with a trailing slash, followed by `name`.
    std::string Path(std::string_view name = "") const { return m_path + std::string(name); }
    /// Writes a file, making its folders, and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

private:
    std::string m_path;
};

/// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
/// What lies in `folder` under names that begin with `prefix`, each with its size and a digest of its bytes: enough to
/// show that files are left byte for byte, and short enough to read in a failure.
std::map<std::string, std::string> FilesIn(const std::string& folder, std::string_view prefix = "");
/// The id of a process that has ended, as a file left by a client that was killed names its writer.
int EndedProcess();

/// The built starter content, "build/<preset>/res/". Tests share it: copy what might be written to.
std::string ContentDir();
/// The root of the checkout, with a trailing slash.
std::string SourceDir();

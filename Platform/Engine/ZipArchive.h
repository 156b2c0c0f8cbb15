// Reads the entries of a zip file. Safe to share between threads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An entry answers to its name in both GBK and UTF-8, whichever of the two the archive stores.
class ZipArchive {
public:
    /// Null when the file is absent, or, with a logged error, damaged. The search paths apply.
    static std::unique_ptr<ZipArchive> Open(std::string_view path);
    ~ZipArchive();

    bool Contains(std::string_view name) const { return m_entries.contains(name); }
    /// Nothing when the entry is absent, or, with a logged error, damaged.
    std::optional<std::string> Read(std::string_view name) const;
    /// The names of the files as stored, in the archive's order.
    const std::vector<std::string>& GetNames() const { return m_names; }

private:
    struct Position {
        uint64_t offset;
        uint64_t index;
    };

    ZipArchive(std::string path, void* file);
    bool ReadDirectory();

    std::string m_path;
    void* m_file;
    mutable std::mutex m_mutex;
    std::map<std::string, Position, std::less<>> m_entries;
    std::vector<std::string> m_names;
};

}  // namespace Engine

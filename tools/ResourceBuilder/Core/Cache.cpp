/*
 * Keeps each result in a file named by the digest of its inputs, behind a checksum line. Get
 * checks that line and falls back to making the bytes anew, while Prune goes by the file times
 * that Get refreshes.
 */
#include "tools/ResourceBuilder/Core/Cache.h"

#include "tools/ResourceBuilder/Core/Files.h"

#include <zlib.h>

#include <chrono>
#include <cstdlib>

namespace Resources {
namespace {

constexpr std::chrono::weeks kLifetime{2};

/// An entry is this line followed by the bytes.
std::string Seal(std::string_view bytes)
{
    return std::to_string(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())) + "\n";
}

}  // namespace

fs::path Cache::UserFolder()
{
    constexpr char kName[] = "tarnix/resources";
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return fs::path(caches) / kName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / kName;
    return fs::path(".cache") / kName;
}

std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) const
{
    const fs::path path = m_folder / Digest(inputs);
    if (const auto entry = ReadDiskFile(path)) {
        // Without a newline, find gives npos and npos + 1 is 0, so the whole entry is taken as
        // bytes. The seal ends in a newline, so such an entry cannot match and counts as a miss.
        std::string bytes = entry->substr(entry->find('\n') + 1);
        if (entry->starts_with(Seal(bytes))) {
            std::error_code ignored;
            // Marks the entry as used for Prune. A failure here does not matter, as the bytes are
            // already good.
            fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
            return bytes;
        }
    }
    std::string bytes = make();
    try {
        WriteFile(path, Seal(bytes) + bytes);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
    return bytes;
}

void Cache::Prune() const
{
    const auto limit = fs::file_time_type::clock::now() - kLifetime;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        if (entry.last_write_time(error) < limit)
            fs::remove(entry.path(), error);
    }
}

}  // namespace Resources

/*
 * Reads, writes and lists files for the builder, and digests and compresses byte strings. Writing
 * goes through a draft that is renamed into place, so a reader sees either the old file or the
 * complete new one.
 */
#include "tools/ResourceBuilder/Core/Files.h"

#include <openssl/sha.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace Resources {

std::string ReadFile(const fs::path& path)
{
    auto bytes = ReadDiskFile(path);
    if (!bytes)
        throw BuildError({path}, "cannot be read");
    return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    static std::atomic<int> s_count;
    // The process id keeps processes apart and the counter keeps threads apart. The draft lies
    // beside its target because a rename cannot cross file systems.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++s_count);
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Checked after closing, since buffered bytes may fail to reach the disk only then.
    if (!file) {
        fs::remove(draft);
        throw BuildError({path}, "cannot be written");
    }
    fs::rename(draft, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string& path = entry.path().native();
        const bool hidden = path[path.rfind('/') + 1] == '.';
        if (entry.is_regular_file() && !hidden && path.ends_with(extension))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes digests and builds over the list
    // repeatable.
    std::ranges::sort(files, {}, &fs::path::native);
    return files;
}

std::string Digest(std::string_view bytes)
{
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr size_t kBytesKept = 16;
    unsigned char hash[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash);
    std::string text;
    // Each byte gives two digits, the high half first: 0xAF becomes "af". The 16 bytes kept make
    // 32 digits.
    for (size_t i = 0; i < kBytesKept; ++i)
        text += {kDigits[hash[i] >> 4], kDigits[hash[i] & 0x0F]};
    return text;
}

std::string Deflate(std::string_view bytes, int level)
{
    // Goes in as the room available, which is enough for the worst case, and comes back as the
    // length used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), level) != Z_OK)
        throw std::runtime_error("zlib failed to compress");
    stream.resize(size);
    return stream;
}

}  // namespace Resources

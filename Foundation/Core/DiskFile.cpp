#include "Foundation/Core/DiskFile.h"

#include <cstdio>

std::optional<std::string> ReadDiskFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char piece[16384];
    while (const size_t count = std::fread(piece, 1, sizeof piece, file))
        bytes.append(piece, count);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

bool WriteDiskFile(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".tmp";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // A full disk often shows only when the buffer is flushed.
    const bool closed = std::fclose(file) == 0;
    if (written && closed && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

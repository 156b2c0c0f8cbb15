// Compares a pack file or map tile on disk with its entry in the pack lists. A file without an entry fails.
// Main thread only.
#pragma once

#include "Foundation/Core/StaticBufferAlloc.h"
#include "Foundation/Core/T_Singleton.h"

#include <cstddef>
#include <optional>
#include <string>

class InputFile;

class ResCheckSum : public T_Singleton<ResCheckSum> {
public:
    /// Checks the pack that holds the image.
    bool isCheckMatch(int64_t imageId);
    bool isCheckMatch(const std::string& packPath);
    bool isMapCheckMatch(const std::string& tilePath);
    /// The size that the pack lists give a pack or map tile file, by its name; nothing when they do not list it.
    static std::optional<size_t> ListedSize(const std::string& path, bool mapTile);

private:
    bool CheckPack(const std::string& path, int32_t packFileNo);
    bool HasChecksum(const InputFile& file, uint32_t checksum);

    StaticBufferAlloc m_scratch;
};

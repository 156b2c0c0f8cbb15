// Compares a pack file or map tile on disk with its entry in the pack lists. A file without an entry fails.
// Main thread only.
#pragma once

#include "Foundation/Core/StaticBufferAlloc.h"
#include "Foundation/Core/T_Singleton.h"

#include <string>

class InputFile;

class ResCheckSum : public T_Singleton<ResCheckSum> {
public:
    /// Checks the pack that holds the image.
    bool isCheckMatch(int64_t imageId);
    bool isCheckMatch(const std::string& packPath);
    bool isMapCheckMatch(const std::string& tilePath);

private:
    bool CheckPack(const std::string& path, int32_t packFileNo);
    bool HasChecksum(const InputFile& file, uint32_t checksum);

    StaticBufferAlloc m_scratch;
};

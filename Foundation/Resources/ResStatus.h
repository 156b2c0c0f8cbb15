// Counts failed downloads per file, so that one that keeps failing is not asked for again in this run.
// A pack's file key is its number times 10, a map tile's its image id. Main thread only.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <unordered_map>

class ResStatus : public T_Singleton<ResStatus> {
public:
    static ResStatus* getInstance() { return GetInstance(); }

    /// Whether the image's file has been given up. So is that of a pack image without a record.
    bool isFilePathDirty(int64_t imageId) const;
    void increaseFileStatus(int64_t fileKey) { ++m_failures[fileKey]; }
    /// Gives the file up at once.
    void SetFileInvalidata(int64_t fileKey) { m_failures[fileKey] = kInvalid; }

private:
    static constexpr int kToleratedFailures = 9;
    static constexpr int kInvalid = 65535;

    std::unordered_map<int64_t, int> m_failures;
};

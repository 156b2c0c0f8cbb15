// The pack lists: the size and checksum that every pack file and map tile should have, and which packs are common to
// all map angle modes. Written while loading, only read afterwards.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct MPKFileInfo {
    int64_t ID = 0;  ///< A pack file number, or a map tile's image id.
    int32_t Size = 0;
    uint32_t CRC = 0;
};

class MPKFileData : public T_Singleton<MPKFileData> {
public:
    /// `root` ends with a slash. The table lies in the common folder, so `folder` is not read.
    bool LoadCommonResrouceTable(const std::string& root, const std::string& folder);
    /// Adds the lists of every image type, replacing entries that are already known. Needs the common table. Returns 1.
    int Load(const std::string& root, const std::string& folder, bool newAvatar);

    const MPKFileInfo* GetMPKFileInfo(int32_t packFileNo) const { return Find(m_packFiles, packFileNo); }
    const MPKFileInfo* GetMapImageFileInfo(int64_t imageId) const { return Find(m_mapTiles, imageId); }
    bool IsCommonMPK(int32_t packKey) const { return m_commonPacks.contains(packKey); }

    /// How the avatar windows lay out the pictures of a pack; 0 for most.
    static int GetMpkTypeInfo(int32_t packKey);
    static int GetMpkTypeInfoByImageID(int64_t id);
    /// The layouts are built in.
    void LoadMpkTypeInfo(const std::string& /*path*/) {}

private:
    using FileMap = std::unordered_map<int64_t, MPKFileInfo>;

    static const MPKFileInfo* Find(const FileMap& files, int64_t id);
    static std::vector<MPKFileInfo> GetMPkFileInfoInPath(const std::string& folder, int type);
    void AddCommonPacks(const std::string& root, int type);

    FileMap m_packFiles;
    FileMap m_mapTiles;
    std::unordered_set<int32_t> m_commonPacks;
};

// The special areas and jump points of all maps, for the big map. Filled once, during loading.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace DATA {
struct RegionCommon;
}

/// Lengths are cells, texts GBK.
struct MapRegion {
    enum Kind : int { kSafe = 0, kStall = 1, kAthletics = 2, kRelive = 3, kRedName = 4, kBorn = 5, kJump = 6 };

    Kind kind = kSafe;
    std::string keyName = "";  ///< of the map; a jump has `fromMap` instead
    std::string fromMap = "";
    int left = 0;
    int top = 0;
    int left2 = 0;
    int top2 = 0;
    int width = 0;
    int height = 0;

    // Jumps only
    std::string toMap = "";
    int toLeft = 0;
    int toTop = 0;
    int toWidth = 0;
    int toHeight = 0;
    int jumpPic = 0;
    int showEffect = 0;

    const std::string& GetMapKey() const { return kind == kJump ? fromMap : keyName; }
};

class CRegionDataMgr : public T_Singleton<CRegionDataMgr> {
public:
    /// Of regions with one rectangle on one map, that of the lowest kind stays.
    void Load();
    void ReadRegionData(const std::vector<DATA::RegionCommon*>& rows, MapRegion::Kind kind);
    static std::string GetKeyByRegion(const MapRegion& region);

    const std::map<std::string, MapRegion>& GetRegions() const { return m_regions; }

private:
    void ReadJumps();
    void Add(const MapRegion& region) { m_regions.emplace(GetKeyByRegion(region), region); }

    std::map<std::string, MapRegion> m_regions;
    bool m_loaded = false;
};

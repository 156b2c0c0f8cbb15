#pragma once

#include "GameData/Tables/Table.h"

// The seven kinds of special area on the maps, each a section of one file, listed by map key name. Not cached.

namespace DATA {

struct RegionCommon {
    char keyName[20];  // of the map
    int32_t left;      // in cells
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t top2;
    int32_t left2;
    int32_t borderStyle;  // safe, athletics and red-name regions only
    int32_t renderType;   // safe and athletics regions only

    std::string GroupKey() const { return keyName; }
    void Describe(FieldList& field) const;
};
static_assert(sizeof(RegionCommon) == 52);

/// Which of the drawing attributes a kind of region reads.
enum class RegionLook { None, Border, BorderAndRenderType };

template <class Config, RegionLook kLook = RegionLook::None>
class RegionConfig : public GroupedTable<Config, RegionCommon> {
public:
    static void FillData(RegionCommon& region, const TiXmlElement& element)
    {
        Table<Config, RegionCommon>::FillData(region, element);
        if (kLook == RegionLook::None)
            region.borderStyle = 0;
        if (kLook != RegionLook::BorderAndRenderType)
            region.renderType = 0;
    }
};

constexpr TableFile RegionSection(const char* section)
{
    return {.name = "region_info", .faults = kNeverThrows, .root = "regions", .section = section, .row = "region"};
}

class SafeRegionConfig : public RegionConfig<SafeRegionConfig, RegionLook::BorderAndRenderType> {
public:
    static constexpr TableFile kFile = RegionSection("safe_region");
};

class StallRegionConfig : public RegionConfig<StallRegionConfig> {
public:
    static constexpr TableFile kFile = RegionSection("stall_region");
};

class AthleticsRegionConfig : public RegionConfig<AthleticsRegionConfig, RegionLook::BorderAndRenderType> {
public:
    static constexpr TableFile kFile = RegionSection("athletics_region");
};

class ReliveRegionConfig : public RegionConfig<ReliveRegionConfig> {
public:
    static constexpr TableFile kFile = RegionSection("relive_region");
};

class RedNameRegionConfig : public RegionConfig<RedNameRegionConfig, RegionLook::Border> {
public:
    static constexpr TableFile kFile = RegionSection("redname_region");
};

class BornRegionConfig : public RegionConfig<BornRegionConfig> {
public:
    static constexpr TableFile kFile = RegionSection("born_region");
};

class ThroughRegionConfig : public RegionConfig<ThroughRegionConfig> {
public:
    static constexpr TableFile kFile = RegionSection("through_region");
};

}  // namespace DATA

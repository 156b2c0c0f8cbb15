/*
 * Turns the region tables and the jump table into one map of MapRegion, keyed by rectangle and map
 * name. Load walks the tables one after another, and ReadRegionData and ReadJumps copy the rows
 * through Add, which does not replace an entry. The order of the tables therefore decides which
 * region survives when keys collide.
 */
#include "Classes/DataMgr/CRegionDataMgr.h"

#include "Foundation/Text/Format.h"
#include "GameData/Tables/JumpConfig.h"
#include "GameData/Tables/RegionConfig.h"

namespace {

template <class Config>
const auto& RowsOf()
{
    Config::CreateInstance();
    return Config::sm_poInstance->records;
}

}  // namespace

void CRegionDataMgr::Load()
{
    if (std::exchange(m_loaded, true))
        return;
    // Ascending kinds: a safe and a stall region with the same rectangle on the same map share a
    // key, and the safe one stays because it was added first.
    ReadRegionData(RowsOf<DATA::SafeRegionConfig>(), MapRegion::kSafe);
    ReadRegionData(RowsOf<DATA::StallRegionConfig>(), MapRegion::kStall);
    ReadRegionData(RowsOf<DATA::AthleticsRegionConfig>(), MapRegion::kAthletics);
    ReadRegionData(RowsOf<DATA::ReliveRegionConfig>(), MapRegion::kRelive);
    ReadRegionData(RowsOf<DATA::RedNameRegionConfig>(), MapRegion::kRedName);
    ReadRegionData(RowsOf<DATA::BornRegionConfig>(), MapRegion::kBorn);
    ReadJumps();
}

void CRegionDataMgr::ReadRegionData(const std::vector<DATA::RegionCommon*>& rows, MapRegion::Kind kind)
{
    for (const DATA::RegionCommon* row : rows) {
        Add({.kind = kind,
             .keyName = row->keyName,
             .left = row->left,
             .top = row->top,
             .left2 = row->left2,
             .top2 = row->top2,
             .width = row->width,
             .height = row->height});
    }
}

void CRegionDataMgr::ReadJumps()
{
    for (const DATA::Jump* row : RowsOf<DATA::JumpConfig>()) {
        // left2 and top2 stay 0, so a jump at 10,20 of 3 by 4 cells on map a gets the key
        // 10_20_3_4_0_0_a. Of two jumps from the same cells the first row stays, whatever their
        // targets.
        Add({.kind = MapRegion::kJump,
             .fromMap = row->fromMap,
             .left = row->fromLeft,
             .top = row->fromTop,
             .width = row->fromWidth,
             .height = row->fromHeight,
             .toMap = row->toMap,
             .toLeft = row->toLeft,
             .toTop = row->toTop,
             .toWidth = row->toWidth,
             .toHeight = row->toHeight,
             .jumpPic = row->jumpPic,
             .showEffect = row->showEffect});
    }
}

std::string CRegionDataMgr::GetKeyByRegion(const MapRegion& region)
{
    return Format("%d_%d_%d_%d_%d_%d_%s", region.left, region.top, region.width, region.height, region.left2,
                  region.top2, region.GetMapKey());
}

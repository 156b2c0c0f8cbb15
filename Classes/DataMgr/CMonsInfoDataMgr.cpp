/*
 * Copies the monster table once into a map keyed by position and map name, and searches it by key
 * name.
 */
#include "Classes/DataMgr/CMonsInfoDataMgr.h"

#include "Foundation/Text/Format.h"
#include "GameData/Tables/MonsInfoConfig.h"

void CMonsInfoDataMgr::Load()
{
    if (std::exchange(m_loaded, true))
        return;
    DATA::MonsInfoConfig::CreateInstance();
    for (const DATA::MonsInfo* row : DATA::MonsInfoConfig::sm_poInstance->records) {
        const CMonsInfo info{row->mapName, row->keyName, row->image, row->x, row->y};
        m_infos.emplace(GetKeyByMonsInfo(info), info);
    }
}

std::string CMonsInfoDataMgr::GetKeyByMonsInfo(const CMonsInfo& info)
{
    // The cut is part of the key: "10_20_" takes 6 bytes and leaves 25 for the map name.
    constexpr size_t kMaxKeyLength = 31;
    return Format("%d_%d_%s", info.x, info.y, info.mapName).substr(0, kMaxKeyLength);
}

const CMonsInfo* CMonsInfoDataMgr::GetMonsInfos(std::string_view keyName) const
{
    // The map is not keyed by keyName, so this scans the entries.
    const auto found =
        std::ranges::find_if(m_infos, [&](const auto& entry) { return entry.second.keyName == keyName; });
    return found == m_infos.end() ? nullptr : &found->second;
}

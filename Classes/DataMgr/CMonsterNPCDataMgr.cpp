/*
 * Copies the NPC table once into a map keyed by place, and finds an NPC by its key name on the
 * player's current map.
 */
#include "Classes/DataMgr/CMonsterNPCDataMgr.h"

#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/NpcGenConfig.h"

void CMonsterNPCDataMgr::Load()
{
    if (std::exchange(m_loaded, true))
        return;
    DATA::NpcGenConfig::CreateInstance();
    for (const DATA::NpcGen* row : DATA::NpcGenConfig::sm_poInstance->records) {
        // Kind, width and height are not set from the row and keep their defaults, so each key
        // contains "_1_1_".
        const CMonsterNPCArea area{.x = row->x,
                                   .y = row->y,
                                   .keyName = row->keyName,
                                   .mapName = row->mapName,
                                   .direction = static_cast<uint16_t>(row->direction),
                                   .color = static_cast<uint32_t>(row->color),
                                   .addToMap = row->addToMap};
        m_areas.emplace(GetKeyByMonsNPCArea(area), area);
    }
}

std::string CMonsterNPCDataMgr::GetKeyByMonsNPCArea(const CMonsterNPCArea& area)
{
    // The cut counts the numbers too: "120_85_1_1_" takes 11 bytes and leaves 20 for the map name.
    constexpr size_t kMaxKeyLength = 31;
    return Format("%d_%d_%d_%d_%s", area.x, area.y, area.width, area.height, area.mapName).substr(0, kMaxKeyLength);
}

const CMonsterNPCArea* CMonsterNPCDataMgr::GetMonsNPCArea(std::string_view keyName) const
{
    for (const auto& [key, area] : m_areas) {
        // The same keyName may stand on several maps, so the result changes with the current map.
        if (area.keyName == keyName && area.mapName == GameSence::GetInstance()->GetMapKeyName())
            return &area;
    }
    return nullptr;
}

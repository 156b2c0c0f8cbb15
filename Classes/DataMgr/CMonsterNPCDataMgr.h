// Where the non-player characters stand, for the big map and for walking to them. Filled once, during loading.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <map>
#include <string>

/// Texts are GBK.
struct CMonsterNPCArea {
    static constexpr int kNpc = 1;

    int kind = kNpc;
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    std::string keyName;
    std::string mapName;
    uint16_t direction = 0;
    uint32_t color = 0xFFFFFFFF;
    int addToMap = 0;  ///< not 0: the big map lists it
};

class CMonsterNPCDataMgr : public T_Singleton<CMonsterNPCDataMgr> {
public:
    /// Of records with one key, the first stays.
    void Load();
    static std::string GetKeyByMonsNPCArea(const CMonsterNPCArea& area);

    /// The first in key order on the current map; null when there is none.
    const CMonsterNPCArea* GetMonsNPCArea(std::string_view keyName) const;
    const std::map<std::string, CMonsterNPCArea>& GetMonsNPCAreas() const { return m_areas; }

private:
    std::map<std::string, CMonsterNPCArea> m_areas;
    bool m_loaded = false;
};

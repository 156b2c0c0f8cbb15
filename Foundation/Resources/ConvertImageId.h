// Maps game ids (skills, maps, looks, icons) to image ids. An id that nothing maps is its own image id.
#pragma once

#include <cstdint>
#include <unordered_map>

class ConvertImageId {
public:
    using IdMap = std::unordered_map<uint32_t, uint32_t>;

    // Scripts fill these.
    static inline IdMap m_SkillIconImageIDMap;
    static inline IdMap m_ClothesIDMap;
    static inline IdMap m_WeapIDMap;
    static inline IdMap m_MonsterIDMap;
    static inline IdMap m_BigIconIDMap;
    static inline IdMap m_BigMapImageID;
    static inline IdMap m_DropItemImageIDMap;

    /// The scripts' map first, then a built-in table.
    static uint32_t GetSkillIconImageID(uint32_t id);
    /// Likewise, but only the default map angle mode converts at all.
    static uint32_t GetMiniMapImageID(uint32_t id);

    static uint32_t ConverClothesID(uint32_t id);
    static uint32_t ConverWeapID(uint32_t id);
    static uint32_t ConverMonsterID(uint32_t id);
    static uint32_t ConverBigIconID(uint32_t id);
    static uint32_t ConverDropItemImageID(uint32_t id);
};

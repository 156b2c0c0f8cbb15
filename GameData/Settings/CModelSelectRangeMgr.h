#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Drawing/RDTypes.h"

#include <map>
#include <string>

/// The rectangles in which a tap picks a monster or NPC, relative to its position, by model key:
/// part id * 100000 + action * 1000 + direction * 100, plus the frame number - 1 for action 4.
class CModelSelectRangeMgr : public T_Singleton<CModelSelectRangeMgr> {
public:
    /// Reads "ModelSelectRange.xml" from `folder`, else from the resource folders. False when there is no such file.
    bool Load(const std::string& folder);

    /// All zero for an unknown key.
    const RDRect& GetRect(uint32_t key) const;
    bool IsExisted(int32_t key) const { return m_ranges.contains(key); }

private:
    std::map<int32_t, RDRect> m_ranges;
};

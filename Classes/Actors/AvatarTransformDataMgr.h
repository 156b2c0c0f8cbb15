// The hair that goes with certain clothes (Setting/AvatarTransformData.xml, read at first use; it may be absent).
// Rows: <Avatar ID="clothes part" HairType="hair part"/>.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <unordered_map>

class AvatarTransformDataMgr : public T_Singleton<AvatarTransformDataMgr> {
public:
    AvatarTransformDataMgr();

    /// 0 when the clothes have none.
    int GetAvatarHairType(int clothesId) const;

private:
    std::unordered_map<int, int> m_hairTypes;
};

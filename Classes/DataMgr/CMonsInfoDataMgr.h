// Where the monsters live, for the map windows. Filled once, during loading. Texts are GBK.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <map>
#include <string>

struct CMonsInfo {
    std::string mapName;
    std::string keyName;
    int image = 0;
    int x = 0;
    int y = 0;
};

class CMonsInfoDataMgr : public T_Singleton<CMonsInfoDataMgr> {
public:
    /// Of records with one key, the first stays.
    void Load();
    static std::string GetKeyByMonsInfo(const CMonsInfo& info);

    /// The first in key order; null when there is none.
    const CMonsInfo* GetMonsInfos(std::string_view keyName) const;
    const std::map<std::string, CMonsInfo>& GetMonsInfos() const { return m_infos; }

private:
    std::map<std::string, CMonsInfo> m_infos;
    bool m_loaded = false;
};

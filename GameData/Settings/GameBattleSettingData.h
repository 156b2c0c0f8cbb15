#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// A role's automatic-battle switches.
class GameBattleSettingData final : public XmlConvBase {
public:
    static constexpr size_t kSwitchCount = 11;

    GameBattleSettingData() { InitClassInfo(); }
    void InitClassInfo() override;

    std::vector<bool> m_BattleSettingData;
    int m_SelectIndex = 0;   // the function key of the automatic battle; 0 is F1
    int m_DelayTime = 1000;  // milliseconds
};

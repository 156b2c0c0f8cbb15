#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// How the player likes the joystick and the skill bar.
class GameOpHabitSetting final : public XmlConvBase {
public:
    enum Entry { kRockerFixed, kMoveTime, kSkillBarType, kRockerX, kRockerY, kEntryCount };

    GameOpHabitSetting() { InitClassInfo(); }
    void InitClassInfo() override;

    std::vector<int> m_OpHabitSettingData;  // indexed by Entry
};

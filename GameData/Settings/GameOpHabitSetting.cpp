/*
 * Registers the single list of joystick and skill bar choices under its member name.
 */
#include "GameData/Settings/GameOpHabitSetting.h"

void GameOpHabitSetting::InitClassInfo()
{
    DescribeClass("GameOpHabitSetting");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h");

    Group("GameOpHabitSettingData");
    Member("m_OpHabitSettingData", m_OpHabitSettingData);
}

/*
 * Registers the option switches with the XML base class and gives bounds-checked access to them by
 * index.
 */
#include "GameData/Settings/GameBasicSetting.h"

void GameBasicSetting::InitClassInfo()
{
    DescribeClass("GameBasicSetting");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h");

    Group("GameBasicSettingData");
    Member("m_BasicSettingData", m_BasicSettingData);

    Group("Campaign");
    Member("m_AutoPopCampaign", m_AutoPopCampaign, "true");
    Member("m_SettedTwoRocker", m_SettedTwoRocker, "false");
}

bool GameBasicSetting::IsOn(int index) const
{
    // The cast turns -1 into a huge number, so one comparison rejects both ends. While the list is
    // empty, every switch reads as off.
    return static_cast<size_t>(index) < m_BasicSettingData.size() && m_BasicSettingData[index];
}

void GameBasicSetting::SetSwitch(int index, bool on)
{
    if (static_cast<size_t>(index) < m_BasicSettingData.size())
        m_BasicSettingData[index] = on;
}

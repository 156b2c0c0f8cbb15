/*
 * Registers a role's automatic-battle switches, key and delay with the XML base class.
 */
#include "GameData/Settings/GameBattleSettingData.h"

void GameBattleSettingData::InitClassInfo()
{
    DescribeClass("GameBattleSettingData", "游戏战斗设置");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h", "类自生成所需");

    Group("GameBattleSettingData");
    // Registered without a default; the list starts out empty.
    Member("m_BattleSettingData", m_BattleSettingData);
    Member("m_SelectIndex", m_SelectIndex, "0", "快捷键的键值");
    Member("m_DelayTime", m_DelayTime, "1000", "延迟时间");
}

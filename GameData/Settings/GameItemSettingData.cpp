/*
 * Registers the pick-up and name-display options for ground items with the XML base class, each
 * with a Chinese description except for the list of single items.
 */
#include "GameData/Settings/GameItemSettingData.h"

void GameItemSettingData::InitClassInfo()
{
    DescribeClass("GameItemSettingData", "物品内挂配置");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h", "类自生成所需");
    Global("includestd", "string");
    Global("using", "std::string", "使用std中的名字string");

    Group("GameItemSettingData");
    // An entry's position alone tells which default item it belongs to, so inserting or removing
    // one shifts all that follow.
    Member("m_CheckInfo", m_CheckInfo);
    Member("m_PickAllItem", m_PickAllItem, "true", "全部拾取");
    Member("m_ShowAllItemName", m_ShowAllItemName, "true", "全部显示");
    Member("m_Auto", m_Auto, "true", "自动捡取");
    Member("m_Gold", m_Gold, "true", "金币");
    Member("m_Material", m_Material, "true", "材料");
    Member("m_Other", m_Other, "true", "其他");
    Member("m_Consume", m_Consume, "true", "消耗品");
    Member("m_Warrior", m_Warrior, "true", "战士");
    Member("m_Mage", m_Mage, "true", "法师");
    Member("m_Tao", m_Tao, "true", "道士");
    Member("m_Level", m_Level, "", "等级");
}

/*
 * Binds the start parameters to their XML names under one group, through which the base class
 * loads and saves them. m_SaveLoginName is left unbound, so loading and saving pass it by.
 */
#include "GameData/Settings/GameStartSetting.h"

void GameStartSetting::InitClassInfo()
{
    DescribeClass("GameStartSetting");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h");
    Global("includestd", "string");
    Global("using", "std::string");

    Group("StartSetting");
    Member("m_ReadResourceType", m_ReadResourceType, "0");
    Member("m_LoginName", m_LoginName);
    Member("m_GridWidth", m_GridWidth, "64");
    Member("m_Package", m_Package, "com.kelvo.tarnix");
    Member("m_ProductName", m_ProductName, "Tarnix");
}

/*
 * Binds the two graphics options to their XML names in one group, for the base class to load and
 * save.
 */
#include "GameData/Settings/MOBASetting.h"

void MOBASetting::InitClassInfo()
{
    DescribeClass("MOBASetting", "MOBA系统设置");
    Global("include", "wtypes.h");
    Global("include", "GlobalDefs.h");
    Global("include", "ClassInfo.h");

    Group("BasicSetting");
    Member("m_GraphicQuality", m_GraphicQuality, "0");
    Member("m_GamePerformance", m_GamePerformance, "0");
}

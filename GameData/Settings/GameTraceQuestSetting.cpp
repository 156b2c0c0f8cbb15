/*
 * Binds the list of untracked quests to its XML name, for the base class to load and save.
 */
#include "GameData/Settings/GameTraceQuestSetting.h"

void GameTraceQuestSetting::InitClassInfo()
{
    DescribeClass("GameTraceQuestSetting", "任务追踪");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h", "类自生成所需");

    Group("TraceQuestSetting");
    Member("m_CancelTraceList", m_CancelTraceList, "", "取消追踪列表");
}

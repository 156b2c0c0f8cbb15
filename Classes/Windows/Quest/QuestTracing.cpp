/*
 * Keeps the quests that are not to be traced as a list of ids in the trace settings; a quest
 * outside the list, or a lack of settings, counts as not cancelled.
 */
#include "Classes/Windows/Quest/QuestTracing.h"

#include "GameData/Settings/GameSettingParse.h"

#include <algorithm>

bool QuestTracing::IsCancelled(uint32_t questId)
{
    const GameTraceQuestSetting* setting = GameSettingParse::GetInstance()->GetGameTraceQuestSetting();
    return setting && std::ranges::count(setting->m_CancelTraceList, static_cast<int>(questId)) > 0;
}

void QuestTracing::SetCancelled(uint32_t questId, bool cancelled)
{
    GameTraceQuestSetting* setting = GameSettingParse::GetInstance()->GetGameTraceQuestSetting();
    // Returning on an unchanged state keeps an id from being listed twice and spares a save.
    if (!setting || cancelled == IsCancelled(questId))
        return;
    if (cancelled)
        setting->m_CancelTraceList.push_back(static_cast<int>(questId));
    else
        std::erase(setting->m_CancelTraceList, static_cast<int>(questId));
    GameSettingParse::GetInstance()->SaveGameTraceQuestSetting();
}

#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The quests that a role has taken off the tracker.
class GameTraceQuestSetting final : public XmlConvBase {
public:
    GameTraceQuestSetting() { InitClassInfo(); }
    void InitClassInfo() override;

    std::vector<int> m_CancelTraceList;  // quest ids
};

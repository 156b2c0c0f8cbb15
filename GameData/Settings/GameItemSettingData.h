#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// Which ground items are named and picked up. It belongs to the area, not to a role.
class GameItemSettingData final : public XmlConvBase {
public:
    GameItemSettingData() { InitClassInfo(); }
    void InitClassInfo() override;

    std::vector<std::string> m_CheckInfo;  // "high-level|pick up|show name" for each default item, in order
    bool m_PickAllItem = true;
    bool m_ShowAllItemName = true;
    bool m_Auto = true;
    bool m_Gold = true;
    bool m_Material = true;
    bool m_Other = true;
    bool m_Consume = true;
    bool m_Warrior = true;
    bool m_Mage = true;
    bool m_Tao = true;
    std::string m_Level = "0";  // the level limit of picked-up equipment
};

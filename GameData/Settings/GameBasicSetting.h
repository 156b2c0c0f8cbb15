#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The player's game-option switches.
class GameBasicSetting final : public XmlConvBase {
public:
    static constexpr size_t kSwitchCount = 100;

    /// The switches that the client itself reads; the others belong to the scripts.
    enum Switch {
        kNoShiftKey = 4,
        kSystemChatLines = 5,
        kBrokenEquipmentHint = 6,
        kCompareItemTips = 9,
        kAutoStackItems = 14,
        kWarriorAutoSkill = 16,
        kFixedRocker = 20,
        kAvatarDrawOption = 21,
        kTwoRockers = 22,
        kMonsterHpText = 23,
        kNineGridSkillBar = 24,
        kDownloadWithoutWifi = 25,
    };

    GameBasicSetting() { InitClassInfo(); }
    void InitClassInfo() override;

    /// An index outside the list reads as off and cannot be set.
    bool IsOn(int index) const;
    void SetSwitch(int index, bool on);

    std::vector<bool> m_BasicSettingData;
    bool m_AutoPopCampaign = true;   // open the activity window on entering the game
    bool m_SettedTwoRocker = false;  // kTwoRockers was chosen once, so the scripts' default is over
};

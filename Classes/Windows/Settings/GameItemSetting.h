// The page of the ground items: which of them are named, and which are picked up automatically.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"
#include "GameData/Settings/DefaultItemData.h"

class GameItemSetting final : public SettingPage {
public:
    GameItemSetting(const std::string& name, RDWnd2DBaseCL* parent);

    /// The listed items with the flags that the player has chosen; built at the first call.
    std::vector<DefaultItemData>& OnInitList();
    /// Writes that list's flags back, and applies them to the ground.
    void SaveSetting();

private:
    std::vector<DefaultItemData> m_items;
};

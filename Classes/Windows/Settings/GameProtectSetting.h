// The page of the automatic protection: ten rows, each of which uses an item when a value falls below a threshold.
// It reads the rows' switches and intervals itself; its script sets thresholds and items through CL:SetProtectIndex.
// Changes take effect at once, and are saved when the page ends.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameProtectSettingData;

class GameProtectSetting final : public SettingPage {
public:
    GameProtectSetting(const std::string& name, RDWnd2DBaseCL* parent);
    ~GameProtectSetting() override;

    /// Hands the rows to the local player.
    void UpdataPlayerProtectData();

private:
    void BindRow(const GameProtectSettingData& data, size_t row);
    void BindCandidates(const GameProtectSettingData& data, size_t row);
    void DataTypeCheckChange();
};

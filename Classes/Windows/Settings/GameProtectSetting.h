// The page of the automatic protection: ten rows, each of which uses an item when a value falls below a threshold.
// It reads the rows' switches and intervals itself; its script sets thresholds and items through CL:SetProtectIndex.
// Changes take effect at once, and are saved when the page ends.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameProtectSettingData;
class RDWnd2DComboBoxCL;

class GameProtectSetting final : public SettingPage {
public:
    GameProtectSetting(const std::string& name, RDWnd2DBaseCL* parent);
    ~GameProtectSetting() override;

    /// Hands the rows to the local player.
    void UpdataPlayerProtectData();

    // What the hero's protection page shares.
    /// The row's candidates that the item table knows, each line's id its place among them; selects the chosen one.
    static void AddCandidates(RDWnd2DComboBoxCL& combo, const GameProtectSettingData& data, size_t row);
    /// The row's threshold in the mode that the settings are in.
    static std::string ThresholdText(const GameProtectSettingData& data, size_t row);

private:
    void BindRow(const GameProtectSettingData& data, size_t row);
    void BindCandidates(const GameProtectSettingData& data, size_t row);
    void DataTypeCheckChange();
};

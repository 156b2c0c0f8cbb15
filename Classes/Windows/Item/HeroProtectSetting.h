// The hero's automatic protection, a page of the hero panel: ten rows, each with a switch, a potion or scroll, a
// health threshold and a delay. A change goes at once into the settings and into the hero's own rows; the settings
// are saved when the page ends.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameProtectSettingData;

class HeroProtectSetting final : public SettingPage {
public:
    HeroProtectSetting(const std::string& name, RDWndBaseCL* parent);
    ~HeroProtectSetting() override;

    /// Writes the whole page into the settings and the hero's rows.
    void UpdataPlayerProtectData();

private:
    void BindRow(const GameProtectSettingData& data, size_t row);
    void BindCandidates(const GameProtectSettingData& data, size_t row);
    void DataTypeCheckChange();

    /// While the thresholds are refilled, their change events are ignored.
    bool m_refilling = false;
};

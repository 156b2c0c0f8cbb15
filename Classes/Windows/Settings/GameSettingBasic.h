// The page of the game-option switches, the zoom, the volumes and the platform account.
// It only shows the switches: its script sets them through CL:SetBasicSetting.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameSettingBasic final : public SettingPage {
public:
    GameSettingBasic(const std::string& name, RDWnd2DBaseCL* parent);

private:
    struct Volume;

    void ShowSwitches();
    void BindZoom();
    void BindSound();
    void BindVolume(const Volume& volume, int percent);
    void ShowAccount();
    /// The script's field of that name, or else a new one.
    void ShowAccountField(const std::string& name, int x, int width, const std::string& text, bool replacesText);
    void AddCopyButton();
    void OnCopyWXinfo();
};

// The page of the automatic battle: the skills that it uses by itself, its function key and its delay.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameBattleSetting final : public SettingPage {
public:
    GameBattleSetting(const std::string& name, RDWnd2DBaseCL* parent);

private:
    void BindSwitch(size_t index, bool on, bool fromLayout);
    void BindKey(int selected, bool fromLayout);
};

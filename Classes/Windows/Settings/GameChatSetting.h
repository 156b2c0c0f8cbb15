// The page of the automatic chat lines, the automatic reply, the message sound and the stranger filter.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameChatSetting final : public SettingPage {
public:
    GameChatSetting(const std::string& name, RDWnd2DBaseCL* parent);

private:
    void DressLayout();
};

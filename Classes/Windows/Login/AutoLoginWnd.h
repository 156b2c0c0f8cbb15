// Stands in for the login windows while a Wi-Fi channel's login is under way.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class AutoLoginWnd final : public GameWnd {
public:
    explicit AutoLoginWnd(const std::string& name) : GameWnd(name) { BuildScript("AutoLoginWnd2"); }
};

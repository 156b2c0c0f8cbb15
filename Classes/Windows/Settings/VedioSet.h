// The system menu's video window. The device decides how the game is shown, so its choices change nothing.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class VedioSet final : public GameWnd {
public:
    VedioSet(const std::string& name, RDWnd2DBaseCL* parent);

private:
    void Reset_OnLButtonUp();
};

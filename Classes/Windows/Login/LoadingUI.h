// What the scripts lay over the loading screen. The loading scene opens and closes it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class LoadingUI final : public GameWnd {
public:
    explicit LoadingUI(const std::string& name) : GameWnd(name) { BuildScript("LoadingUI"); }
};

// The system menu: the way to the settings, the sound and video windows, and out of the game.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class SystemSet final : public GameWnd {
public:
    explicit SystemSet(const std::string& name);

private:
    /// Unless it is open already.
    template <class Window>
    void OpenChild(const std::string& name);
};

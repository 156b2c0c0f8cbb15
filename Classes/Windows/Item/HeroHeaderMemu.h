// The menu of the hero's head panel. No window offers it: its items do nothing.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"

class HeroHeaderMemu : public DesktopMenu {
public:
    static constexpr uint32_t kItemImage = 1900340224;

    explicit HeroHeaderMemu(const std::string& name) : DesktopMenu(name, kItemImage) {}

    void OnMenuItemClick(const EventDataD&) override {}
};

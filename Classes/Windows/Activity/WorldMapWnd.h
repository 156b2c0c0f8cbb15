// The world overview: a button for each region of the world-icon table, which opens that region's big map.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class WorldMapWnd final : public GameWnd {
public:
    explicit WorldMapWnd(const std::string& name);

    /// The region buttons, from the table.
    void Load();

private:
    void Buttons_OnLButtonUp(EventDataD& event);
};

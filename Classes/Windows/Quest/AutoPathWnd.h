// The sign that the player walks or fights by itself, with a button that flies to the walk's goal.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class AutoPathWnd : public GameWnd {
public:
    explicit AutoPathWnd(const std::string& name);

    void ShowFlyShoes(bool show);
    void SetAutoBattle(bool fighting);
    /// An empty map is the current one.
    void SetFlyTo(const std::string& map, int x, int y, int npcId) { m_target = {map, x, y, npcId}; }
    void ClearFlyTo() { m_target = {}; }

private:
    static constexpr int kUnset = -1;

    struct Target {
        std::string map;
        int x = kUnset;
        int y = kUnset;
        int npcId = 0;
    };

    void FlyShoes_OnLButtonUp();

    Target m_target;
    uint32_t m_walkingImage = 3030930000;
    uint32_t m_fightingImage = 3020050000;
};

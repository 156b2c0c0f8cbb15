// The second joystick, which only walks. It shows only while the player wants two fixed ones.
#pragma once

#include "Classes/Windows/Hud/RockerBase.h"

class RockerWnd2 final : public RockerBase {
public:
    static constexpr int ROCK_RADIUS = 50;

    RockerWnd2(const std::string& name, RDWndBaseCL* parent);

    void SetRockerTypeFixed(bool fixed) override;

    bool PtInWindowM(int x, int y) override { return IsInCornerShare(FromClient({x, y}), false); }

private:
    Look GetLook() const override { return {.activeScale = 0.5f, .idleScale = 0.3f, .knobRadius = ROCK_RADIUS}; }
    bool Runs(int) const override { return false; }
};

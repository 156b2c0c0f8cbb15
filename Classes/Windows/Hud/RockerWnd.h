// The joystick that walks or runs the local player.
#pragma once

#include "Classes/Windows/Hud/RockerBase.h"

class RockerWnd final : public RockerBase {
public:
    /// From a drag of this many pixels the player runs. Scripts may change both.
    static inline int WALK_DIS = 100;
    static inline int ROCK_RADIUS = 110;
    /// The knob's reach beside a second joystick.
    static constexpr int ROCK_RADIUS2 = 50;

    RockerWnd(const std::string& name, RDWndBaseCL* parent);

    void SetRockerTypeFixed(bool fixed) override;
    /// Where it takes touches; a size below 1 restores the usual area.
    void UpdateRockerWndRect(int x, int y, int width, int height);
    /// The knob's opacity at rest, in percent; negative restores the usual.
    void UpdateRockerWndAlpha(int percent);
    // These move only a single fixed joystick.
    void UpdateDefaultPosX(int x) { MoveDefaultPos({x, m_defaultPos.y}); }
    void UpdateDefaultPosY(int y) { MoveDefaultPos({m_defaultPos.x, y}); }

    bool PtInWindowM(int x, int y) override;

private:
    Look GetLook() const override;
    bool Runs(int distance) const override { return distance >= WALK_DIS || m_twoRockers; }
    bool SharesCorner() const { return m_twoRockers && m_fixed; }
    RDPoint ChooseDefaultPos() const;
    void MoveDefaultPos(RDPoint position);

    RDPoint m_singlePos;
    RDRect m_area;
};

// What the two joysticks share. A drag becomes a touch on the world, one or two cells away from the local player.
// Points are screen pixels from the BOTTOM left, unless they come from a window hook.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class RockerBase : public GameWnd {
public:
    /// A floating joystick appears where the finger lands.
    virtual void SetRockerTypeFixed(bool fixed) = 0;
    void ShowTwoRocker(bool two);
    /// For how long a floating joystick ignores the finger after it has landed, in milliseconds.
    void SetCustomMoveTime(int delay) { m_moveDelay = delay; }
    int GetCustomMoveTime() const { return m_moveDelay; }
    RDPoint GetDefaultPos() const { return m_defaultPos; }

    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    void UpDatedataM() override;

protected:
    struct Look {
        float activeScale;
        float idleScale;
        int knobRadius;
    };

    RockerBase(const std::string& name, RDWndBaseCL* parent, const std::string& script);

    virtual Look GetLook() const = 0;
    /// Whether a drag of that many pixels runs.
    virtual bool Runs(int distance) const = 0;

    /// The script's user value, or `fallback` when that is 0.
    int GetUserDataOr(int index, int fallback) const;
    RDPoint FromClient(RDPoint client) const;
    /// Two joysticks share the corner: one has a disc around it, the other the ring outside that.
    bool IsInCornerShare(RDPoint point, bool isFirst) const;
    /// Goes to rest at the default position.
    void InActive();

    bool m_fixed = true;
    bool m_twoRockers = false;
    RDPoint m_defaultPos;
    int m_idleAlpha = -1;  ///< negative: the usual, and a floating joystick is hidden at rest

private:
    enum class Pace : int { Stand = 0, Walk = 1, Run = 2 };

    void ReadOptions();
    void Active(RDPoint point);
    void SetVisibleAndPos(RDPoint point, bool active);
    void CenterOn(RDWnd2DBaseCL* part, RDPoint point) const;
    void ShowPace(Pace pace);
    Engine::Vec2 getScreenPos(RDPoint center, RDPoint point, bool allow);
    void StartWorldTouch(RDPoint point, int touchIndex, bool allow);
    RDPoint HoldWithinRadius(RDPoint point) const;

    bool m_active = false;
    bool m_walkOnly = false;
    int m_moveDelay = 0;
    int m_ringChoice = 0;
    RDPoint m_center;
    RDPoint m_knob;
    RDPoint m_downPoint;
    uint32_t m_downTick = 0;
    bool m_awaitsFirstMove = false;
    bool m_startPending = false;
};

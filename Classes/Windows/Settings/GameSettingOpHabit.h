// The page of the joystick: fixed or floating, its delay and its place. It also holds the type of the skill bar.
#pragma once

#include "Classes/Windows/Settings/SettingPage.h"

class GameSettingOpHabit final : public SettingPage {
public:
    GameSettingOpHabit(const std::string& name, RDWnd2DBaseCL* parent);

private:
    struct Range;

    void BindMoveTime(int stored);
    void BindPosition(int storedX, int storedY);
    /// A slider over the range, whose value the edit shows.
    void BindRange(std::string_view slider, const std::string& edit, Range range, int value, void (*onChange)(int));
};

/*
 * Settles where the joystick rests, how large it looks and which touches it takes, for a single
 * fixed one, a floating one and one fixed beside a second. SetRockerTypeFixed(), MoveDefaultPos()
 * and UpdateRockerWndAlpha() end in InActive(), which puts the joystick back to rest at
 * m_defaultPos, so each stores its new value first.
 */
#include "Classes/Windows/Hud/RockerWnd.h"

#include "GameData/Settings/GameOpHabitSetting.h"
#include "GameData/Settings/GameSettingParse.h"

namespace {

const RDRect kUsualArea = RDRect::FromSize(0, 25, 270, 270);

// The place beside a second joystick, and the user values that replace it.
constexpr RDPoint kSharedPos{95, 164};
constexpr int kSharedXValue = 7;
constexpr int kSharedYValue = 8;

/// Zero when the player has not chosen.
int GetHabit(GameOpHabitSetting::Entry entry)
{
    const GameOpHabitSetting* habits = GameSettingParse::GetInstance()->GetGameOpHabitSetting();
    // Missing settings and an entry past the end both read as 0, the same as no choice.
    return habits && entry < std::ssize(habits->m_OpHabitSettingData) ? habits->m_OpHabitSettingData[entry] : 0;
}

RDPoint GetChosenPos()
{
    return {GetHabit(GameOpHabitSetting::kRockerX), GetHabit(GameOpHabitSetting::kRockerY)};
}

}  // namespace

RockerWnd::RockerWnd(const std::string& name, RDWndBaseCL* parent)
    : RockerBase(name, parent, "RockerWnd"), m_singlePos(m_defaultPos), m_area(kUsualArea)
{
    // m_singlePos already holds the base's default position, which this call may replace in
    // m_defaultPos.
    SetRockerTypeFixed(m_fixed);
    if (const int delay = GetHabit(GameOpHabitSetting::kMoveTime); delay > 0)
        SetCustomMoveTime(delay);
}

RockerBase::Look RockerWnd::GetLook() const
{
    if (SharesCorner())
        return {.activeScale = 0.65f, .idleScale = 0.45f, .knobRadius = ROCK_RADIUS2};
    return {.activeScale = 1.0f, .idleScale = 0.7f, .knobRadius = ROCK_RADIUS};
}

void RockerWnd::SetRockerTypeFixed(bool fixed)
{
    m_fixed = fixed;
    m_defaultPos = ChooseDefaultPos();
    InActive();
}

RDPoint RockerWnd::ChooseDefaultPos() const
{
    if (SharesCorner())
        return {GetUserDataOr(kSharedXValue, kSharedPos.x), GetUserDataOr(kSharedYValue, kSharedPos.y)};
    const RDPoint chosen = GetChosenPos();
    // One coordinate above 0 is enough: {120, 0} counts as a choice and is used as it is, with y
    // at 0.
    return m_fixed && (chosen.x > 0 || chosen.y > 0) ? chosen : m_singlePos;
}

void RockerWnd::MoveDefaultPos(RDPoint position)
{
    if (!m_fixed || m_twoRockers)
        return;
    m_defaultPos = position;
    InActive();
}

void RockerWnd::UpdateRockerWndRect(int x, int y, int width, int height)
{
    m_area = width < 1 || height < 1 ? kUsualArea : RDRect::FromSize(x, y, width, height);
}

void RockerWnd::UpdateRockerWndAlpha(int percent)
{
    // 50 percent gives 127 and 100 or more gives 255. 0 stays 0, fully transparent, and a negative
    // value goes through unchanged.
    m_idleAlpha = percent < 1 ? percent : std::min(percent, 100) * 255 / 100;
    InActive();
}

bool RockerWnd::PtInWindowM(int x, int y)
{
    const RDPoint point = FromClient({x, y});
    return SharesCorner() ? IsInCornerShare(point, true) : m_area.Contains(point.x, point.y);
}

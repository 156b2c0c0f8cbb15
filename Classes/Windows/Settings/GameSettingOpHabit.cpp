/*
 * Connects the joystick's sliders, fields and boxes with the stored list of habits and with the
 * joystick on the main screen. Range converts between slider percent and real values. A change
 * goes through Change, which updates the joystick if there is one and then stores the value; the
 * skill bar's type is only stored. If the store has no habits, the page is built but nothing is
 * bound.
 */
#include "Classes/Windows/Settings/GameSettingOpHabit.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/RockerWnd.h"
#include "GameData/Settings/GameSettingParse.h"

/// Scripts give some of the ends, so a range may be empty or backwards.
struct GameSettingOpHabit::Range {
    int start;
    int end;

    // With backwards ends such as 220 to 70 this gives 220 for every value, whereas std::clamp
    // would be undefined there.
    int Clamp(int value) const { return std::max(start, std::min(value, end)); }
    // An empty or backwards range gives 0, which also avoids a division by zero.
    int PercentOf(int value) const { return end > start ? static_cast<int>((value - Start()) * 100 / Length()) : 0; }
    // Over 100 to 300, 25 percent gives 150. Division cuts off fractions: over 70 to 220, 33
    // percent gives 119, and 119 converts back to 32 percent.
    int ValueAt(int percent) const { return Clamp(static_cast<int>(Start() + Length() * percent / 100)); }

private:
    // The wider type keeps the arithmetic from overflowing when a script gives extreme ends.
    int64_t Start() const { return start; }
    int64_t Length() const { return end - Start(); }
};

namespace {

using Habit = GameOpHabitSetting;

constexpr int kPosBegin = 70;
constexpr int kPosEnd = 220;

RockerWnd* FindRocker()
{
    const auto* hud = GetWnd<GameMainInterface>();
    return hud ? hud->FindChild<RockerWnd>("RockerWnd") : nullptr;
}

/// Null unless the store holds them. A short list is lengthened.
std::vector<int>* GetEntries()
{
    Habit* habits = GameSettingParse::GetInstance()->GetGameOpHabitSetting();
    if (!habits)
        return nullptr;
    std::vector<int>& entries = habits->m_OpHabitSettingData;
    // Never shortens the list. Added entries are 0, which lies below the move time's range and the
    // usual position ranges, so the page treats them as not yet chosen.
    entries.resize(std::max<size_t>(entries.size(), Habit::kEntryCount));
    return &entries;
}

void Store(Habit::Entry entry, int value)
{
    if (std::vector<int>* entries = GetEntries()) {
        (*entries)[entry] = value;
        GameSettingParse::GetInstance()->SaveGameOpHabitSetting();
    }
}

/// Stores a value, and gives it to the joystick.
template <Habit::Entry entry, auto apply>
void Change(int value)
{
    // The joystick is looked up at each change, so the value is stored even while there is none.
    // Each instance is a plain function, which BindRange can take as a pointer; a bool from a
    // check box arrives as 0 or 1.
    if (RockerWnd* rocker = FindRocker())
        (rocker->*apply)(value);
    Store(entry, value);
}

}  // namespace

GameSettingOpHabit::GameSettingOpHabit(const std::string& name, RDWnd2DBaseCL* parent) : SettingPage(name, parent)
{
    BuildFromScript(*this, "GameSettingOpHabit");
    const std::vector<int>* stored = GetEntries();
    if (!stored)
        return;
    const std::vector<int>& entries = *stored;
    BindCheck("CheckRockerType", entries[Habit::kRockerFixed] != 0,
              Change<Habit::kRockerFixed, &RockerWnd::SetRockerTypeFixed>);
    BindCheck("CheckSkillBarType", entries[Habit::kSkillBarType] != 0,
              [](bool on) { Store(Habit::kSkillBarType, on); });
    BindMoveTime(entries[Habit::kMoveTime]);
    BindPosition(entries[Habit::kRockerX], entries[Habit::kRockerY]);
}

void GameSettingOpHabit::BindMoveTime(int stored)
{
    static constexpr Range kRange{100, 300};
    constexpr auto change = Change<Habit::kMoveTime, &RockerWnd::SetCustomMoveTime>;

    RockerWnd* rocker = FindRocker();
    // A stored time within 100 to 300 is used as it is. For a stored 0, the joystick's own time is
    // taken and clamped, or 100 if there is no joystick.
    const int time = kRange.Clamp(rocker && kRange.Clamp(stored) != stored ? rocker->GetCustomMoveTime() : stored);
    if (rocker)
        rocker->SetCustomMoveTime(time);

    BindRange("SlideRocker", "EditRocker", kRange, time, change);
    // The typed text is left alone, so that 150 can be typed digit by digit: after the 1, slider
    // and joystick stand at 100, the lower end.
    BindNumber("EditRocker", time, [this](int typed) {
        ShowPercent("SlideRocker", kRange.PercentOf(kRange.Clamp(typed)));
        change(kRange.Clamp(typed));
    });
}

void GameSettingOpHabit::BindPosition(int storedX, int storedY)
{
    const Range x{LuaAux::GetLuaGlobal("RockerPosXBegin", kPosBegin), LuaAux::GetLuaGlobal("RockerPosXEnd", kPosEnd)};
    const Range y{LuaAux::GetLuaGlobal("RockerPosYBegin", kPosBegin), LuaAux::GetLuaGlobal("RockerPosYEnd", kPosEnd)};
    const RockerWnd* rocker = FindRocker();
    // Without a joystick the stored position stands in for the current one, and clamping alone
    // corrects it.
    const RDPoint current = rocker ? rocker->GetDefaultPos() : RDPoint{storedX, storedY};

    // Only a value below the start counts as not chosen. With 70 to 220 and the joystick at 120, a
    // stored 0 shows 120, while a stored 300 shows 220.
    BindRange("SlideRockerPosX", "EditRockerPosX", x, x.Clamp(storedX < x.start ? current.x : storedX),
              Change<Habit::kRockerX, &RockerWnd::UpdateDefaultPosX>);
    BindRange("SlideRockerPosY", "EditRockerPosY", y, y.Clamp(storedY < y.start ? current.y : storedY),
              Change<Habit::kRockerY, &RockerWnd::UpdateDefaultPosY>);
}

void GameSettingOpHabit::BindRange(std::string_view slider, const std::string& edit, Range range, int value,
                                   void (*onChange)(int))
{
    SetChildGbk(edit, std::to_string(value));
    // The range is copied into the handler, as it is a local of the caller.
    BindSlider(slider, range.PercentOf(value), [this, edit, range, onChange](int percent) {
        SetChildGbk(edit, std::to_string(range.ValueAt(percent)));
        onChange(range.ValueAt(percent));
    });
}

/*
 * Turns the wheel's node under a finger and settles it on one of two pages. Drag feeds small steps
 * to RunRotate and reveals the hidden cells on the way; Release compares the angle with the
 * current page's rest and lets TurnTo run the rest. Only the callback at the end of a page turn
 * changes m_page and moves the cells' windows. A turn that is interrupted therefore leaves the old
 * page current, and the next Release judges from there.
 */
#include "Classes/Windows/Hud/SkillWheel.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/Format.h"
#include "Platform/Engine/Action.h"

#include <cmath>

namespace {

constexpr int kPageAngleValue = 1;  // the wheel's user value, in hundredths of a degree
constexpr int kCellsPerPage = 4;
constexpr int kLastPagedCell = 2 * kCellsPerPage;

constexpr float kDegreesPerRadian = 180 / 3.1415925f;
constexpr float kRevealAngle = 10;
constexpr float kSnapAngle = 15;
constexpr float kSnapBackSeconds = 0.1f;
constexpr float kTurnPageSeconds = 0.3f;

constexpr float kSecondPageTilt = -90;
constexpr float kSecondPageTipScale = 0.5f;

/// Whose home each cell takes on the second page.
constexpr int kSecondPageHomes[SkillWheel::kLastCell + 1] = {0, 7, 8, 9, 6, 1, 2, 3, 4, 5};

}  // namespace

SkillWheel::SkillWheel(const RDWnd2DBaseCL& bar, RDWnd2DBaseCL& wheel)
    : m_bar(&bar), m_wheel(&wheel), m_node(wheel.GetNode())
{
    // A value of 9000 means 90 degrees; 0 keeps the default angle.
    if (const int hundredths = wheel.GetUserData(kPageAngleValue))
        m_pageAngle = hundredths / 100.0f;
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        PinCell(cell);
}

SkillWheel::~SkillWheel()
{
    // The running action's callback holds `this`, and the node may outlive this object.
    m_node->StopAllActions();
}

RDWnd2DBaseCL* SkillWheel::FindPart(const char* prefix, int cell) const
{
    const RDWnd2DBaseCL* wheel = m_wheel.Get();
    return wheel ? wheel->FindChild(Format("%s%d", prefix, cell)) : nullptr;
}

void SkillWheel::PinCell(int number)
{
    RDWnd2DBaseCL* cell = FindPart("Skill", number);
    if (!cell)
        return;
    // The home is recorded before anything moves the window, since MoveCell later places cells by
    // these values.
    RDPoint origin = m_homes[number] = cell->GetPosM();
    if (number > kCellsPerPage) {
        // Tilted about its middle, so that it stands upright when its page is in view.
        const auto [width, height] = cell->GetSizeM();
        // Moves the pivot so that the tilt keeps the cell's middle in place. For a cell of 80 by
        // 60 the shift is (10, 70); after the quarter turn the middle lies (30, -40) from there,
        // at (40, 30) as before.
        origin = origin + RDPoint{(width - height) / 2, (width + height) / 2};
        cell->GetNode()->SetRotation(kSecondPageTilt);
        if (const RDWndBaseCL* tip = cell->FindChildM("SwitchTip"))
            tip->GetNode()->SetScale(kSecondPageTipScale);
    }
    cell->SetFixNodePos(true);
    cell->GetNode()->SetPosition({origin.x, -origin.y});
}

// The last cell belongs to neither page, so the answer for it is false at any angle. One degree of
// tolerance is allowed around the rest.
bool SkillWheel::IsAtRestInView(int cell) const
{
    const Page page = cell > kCellsPerPage ? kSecondPage : kFirstPage;
    const float restAngle = m_page == kFirstPage ? 0 : m_pageAngle;
    return cell <= kLastPagedCell && page == m_page && std::abs(m_node->GetRotation() - restAngle) < 1;
}

void SkillWheel::Drag(RDPoint point)
{
    // Angles are taken about the screen's bottom right corner. On a screen of 800 by 600, a move
    // from (700, 600) to (800, 500) goes from (-100, 0) to (0, 100), which is 90 degrees
    // clockwise. The first call has no earlier point and turns by 0, so the wheel does not jump.
    const Engine::Vec2 to{point.x - SystemUtil::win_width, SystemUtil::win_height - point.y};
    const Engine::Vec2 from = m_lastDrag.value_or(to);
    const float clockwise = std::atan2(from.y * to.x - from.x * to.y, from.x * to.x + from.y * to.y);
    RunRotate(clockwise * kDegreesPerRadian);
    if (!IsNearAPage(m_node->GetRotation()))
        SetAllSkillVisible();
    m_lastDrag = to;
}

void SkillWheel::RunRotate(float step)
{
    const float rotation = m_node->GetRotation() + step;
    // A step that leaves the range is dropped whole, not shortened: at 128 of 130, a step of 3
    // changes nothing and does not stop a running turn either.
    if (rotation <= 0 || rotation > m_pageAngle)
        return;
    m_node->StopAllActions();
    m_node->SetRotation(rotation);
}

/// The second page's own angle does not count: a drag from there must bring the first page's cells along.
bool SkillWheel::IsNearAPage(float rotation) const
{
    return rotation < kRevealAngle || (rotation != m_pageAngle && std::abs(rotation - m_pageAngle) < kRevealAngle);
}

void SkillWheel::Release()
{
    m_lastDrag.reset();
    const float rotation = m_node->GetRotation();
    // How far the wheel has left the current page. On the second page with a page angle of 130, a
    // rotation of 120 gives 10 and snaps back, while 110 gives 20 and turns to the first page.
    const float turned = m_page == kFirstPage ? rotation : m_pageAngle - rotation;
    if (rotation == m_pageAngle && m_page == kSecondPage)
        return;

    if (turned < kSnapAngle) {
        // The drag may have revealed the other page, and a snap back has no callback that would
        // hide it again.
        SetSkillVisible(m_page);
        TurnTo(m_page == kFirstPage ? 0 : m_pageAngle, kSnapBackSeconds);
    } else if (turned > kSnapAngle && m_page == kFirstPage) {
        TurnTo(m_pageAngle, kTurnPageSeconds, &SkillWheel::MidRotateCallBack);
    } else if (turned > kSnapAngle) {
        TurnTo(0, kTurnPageSeconds, &SkillWheel::FirstRotateCallBack);
    }
}

// Replaces any turn under way, along with its callback. The exact final angle matters because
// Release and IsNearAPage compare the rotation with m_pageAngle for equality.
void SkillWheel::TurnTo(float rotation, float seconds, void (SkillWheel::*onArrival)())
{
    m_node->StopAllActions();
    m_node->RunAction(Engine::Action::RotateTo(seconds, rotation).Then([this, rotation, onArrival] {
        m_node->SetRotation(rotation);  // exactly
        if (onArrival)
            (this->*onArrival)();
    }));
}

void SkillWheel::FirstRotateCallBack()
{
    ArriveAt(kFirstPage);
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        MoveCell(cell, cell);
}

// Cells 5 to 8 take the homes of 1 to 4, so touches reach them where they now appear, and cells 1
// to 4 go to homes 7, 8, 9 and 6.
void SkillWheel::MidRotateCallBack()
{
    ArriveAt(kSecondPage);
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        MoveCell(cell, kSecondPageHomes[cell]);
}

void SkillWheel::ArriveAt(Page page)
{
    m_page = page;
    SetAllSkillVisible();  // a quick flick may have passed the angles that reveal them
    SetSkillVisible(page);
    const RDWnd2DBaseCL* bar = m_bar.Get();
    for (const auto& [name, visible] : {std::pair{"UpImg", true}, {"DownImg", false}}) {
        if (RDWndBaseCL* arrow = bar ? bar->FindChildM(name) : nullptr)
            arrow->SetVisibleM(visible);
    }
}

void SkillWheel::MoveCell(int cell, int home)
{
    // Moves the window alone, as PinCell has fixed the node's position.
    if (RDWnd2DBaseCL* window = FindPart("Skill", cell))
        window->SetPosM(m_homes[home].x, m_homes[home].y);
}

void SkillWheel::SetAllSkillVisible()
{
    for (int cell = kFirstCell; cell <= kLastPagedCell; ++cell)
        ShowCell(cell, true);
}

/// Hides the other page, and shows nothing.
void SkillWheel::SetSkillVisible(Page page)
{
    // The first page hides cells 5 to 8, the second 1 to 4.
    const int firstHidden = page == kFirstPage ? kFirstCell + kCellsPerPage : kFirstCell;
    for (int cell = firstHidden; cell < firstHidden + kCellsPerPage; ++cell)
        ShowCell(cell, false);
}

void SkillWheel::ShowCell(int cell, bool visible)
{
    // A cell and its background are separate children of the wheel, and either may be absent.
    for (const char* prefix : {"Skill", "bg"}) {
        if (RDWnd2DBaseCL* part = FindPart(prefix, cell))
            part->SetVisibleM(visible);
    }
}

// The part of the skill bar that a finger turns between two pages of four cells.
//
// Turning moves only the pictures, as touches know no rotation. So the cells' nodes stay where the script put them,
// and when a page comes to rest its cells' windows move to where they now appear.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <optional>

class SkillWheel {
public:
    static constexpr int kFirstCell = 1;
    static constexpr int kLastCell = 9;

    /// `wheel` is the child of `bar` that holds the cells.
    SkillWheel(const RDWnd2DBaseCL& bar, RDWnd2DBaseCL& wheel);
    ~SkillWheel();
    SkillWheel(const SkillWheel&) = delete;
    SkillWheel& operator=(const SkillWheel&) = delete;

    /// Follows a finger, in screen coordinates.
    void Drag(RDPoint point);
    /// Snaps to a page.
    void Release();
    /// Whether the cell appears where its window is.
    bool IsAtRestInView(int cell) const;

private:
    enum Page { kFirstPage, kSecondPage };

    RDWnd2DBaseCL* FindPart(const char* prefix, int cell) const;
    void PinCell(int number);
    void RunRotate(float step);
    bool IsNearAPage(float rotation) const;
    void TurnTo(float rotation, float seconds, void (SkillWheel::*onArrival)() = nullptr);
    void FirstRotateCallBack();
    void MidRotateCallBack();
    void ArriveAt(Page page);
    void MoveCell(int cell, int home);
    void SetAllSkillVisible();
    void SetSkillVisible(Page page);
    void ShowCell(int cell, bool visible);

    WndHandle<RDWnd2DBaseCL> m_bar;
    WndHandle<RDWnd2DBaseCL> m_wheel;
    Engine::RefPtr<Engine::Node> m_node;
    float m_pageAngle = 130;
    Page m_page = kFirstPage;
    std::array<RDPoint, kLastCell + 1> m_homes{};
    std::optional<Engine::Vec2> m_lastDrag;  ///< from the screen's bottom right corner, y up
};

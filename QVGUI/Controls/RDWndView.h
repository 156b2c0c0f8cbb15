#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// A row of equal pages that a finger turns sideways. The window is as wide as all pages together; with
/// kWndClipChildren and a view port of one page it moves itself within the surface that clips it.
class RDWndView : public RDWnd2DBaseCL {
public:
    using RDWnd2DBaseCL::RDWnd2DBaseCL;

    /// The position is that of the first page.
    void SetPosM(int x, int y) override;
    void SetPageSize(int width, int /*height*/) { m_pageSize = width; }
    /// Scripts call it, but the speed is set by SetAutoScrollRatio.
    void SetActionSpeed(float) {}
    /// How many times its remaining way the view would glide in a second.
    void SetAutoScrollRatio(float ratio) { m_autoScrollRatio = ratio; }
    int GetCurPageXIndex() const { return m_curPage; }
    /// False while a finger or the glide holds it between pages, so that a release there is no tap.
    bool IsAtRest() const { return !m_animating && m_nPosX == GetPageStartX(m_curPage); }
    int GetPageCount() const { return m_pageSize > 0 ? m_nWidth / m_pageSize : 0; }
    /// The window's x while it shows that page, or the nearest that there is.
    int GetPageStartX(int page) const;

    void UpDatedataM() override;
    bool PtInWindowM(int x, int y) override;
    int PostMessageM(const WndMsg& msg) override;
    int MouseMessageM(const WndMsg& msg) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    void DoViewPageMouseMove(int downX, int downY, int x, int y) override;

private:
    void CalcTargetPos();
    /// The first page that starts at or left of x; the page count when there is none.
    int FindPageAt(int x) const;
    void SettleIfBetweenPages();
    void Glide(uint32_t elapsedMs);

    int m_pageSize = 410;
    int m_homeX = 0;
    int m_curPage = 0;
    RDPoint m_pressOnScreen = kNoPress;
    int m_dragStartX = 0;  // 0 also stands for no drag
    bool m_dragStarted = false;
    bool m_animating = false;
    int m_targetX = 0;
    float m_autoScrollRatio = 10;
    uint32_t m_lastTick = 0;
};

#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// A bar that is filled from the left up to a knob. Dragging across it sets the percentage and raises SlideChange.
class RDWnd2DSlideCL : public RDWnd2DBaseCL {
public:
    RDWnd2DSlideCL(std::string name, RDWndBaseCL* parent, uint32_t backImage, uint32_t fillImage, uint32_t thumbImage,
                   int x, int y, int width, int height);

    /// Stored as given, without an event.
    void SetPercent(int percent) { m_nPercent = percent; }
    int GetPercent() const { return m_nPercent; }
    void SetOnSlideChange(EventHandler handler) { SetEventM(WndEvent::SlideChange, std::move(handler)); }

    bool DrawM(ICanvas* canvas) override;
    /// A point on or near the slider also captures the touch.
    bool PtInWindowM(int x, int y) override;
    int PostMessageM(const WndMsg& msg) override;
    int ItemCtrlLButtonUpM(int wparam, RDPoint point, int touchIndex) override;

private:
    uint32_t m_nSlideBackImage;
    uint32_t m_nSlideFillImage;
    uint32_t m_nSlideThumbImage;
    int m_nPercent = 0;
    bool m_bCaptured = false;
};

// The scrolling "wnd" of forms: its children move up and down by the window offset, beside a scroll bar of its own.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class RDWnd2DScrollBarVCL;

class RDScrollWnd : public RDWnd2DBaseCL {
public:
    RDScrollWnd(std::string name, RDWndBaseCL* parent);

    void SetSizeM(int width, int height) override;
    void UpDatedataM() override;
    void RenderM(ICanvas* canvas) override;
    bool PtInWindowM(int x, int y) override;
    int MouseMessageM(const WndMsg& msg) override;
    int MouseWheelM(int delta, RDPoint point, int touchIndex) override;

private:
    int GetHiddenHeight() const { return std::max(m_contentHeight - m_nHeight, 0); }
    int GetIncHeight(const RDWndBaseCL& window, int y) const;
    void ScrollTo(int offset);
    void RegisterMouseWheel(const RDWndBaseCL& parent);
    void UpdateScrollBar();
    void OnScrollPosChange(const EventDataD& event);

    WndHandle<RDWnd2DScrollBarVCL> m_scrollBar;
    bool m_handlingMessage = false;
    int m_contentHeight = 0;
    uint32_t m_passes = 0;
};

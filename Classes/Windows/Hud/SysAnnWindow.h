// The banner at the top of the screen, across which the server's announcements run from right to left.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <deque>

namespace Proto {
struct TopMsgNtf;
}

class SysAnnWindow : public RDWnd2DBaseCL {
public:
    explicit SysAnnWindow(const std::string& name);

    /// On the desktop beneath the target's panel and the main interface, so that the plates that it crosses and every
    /// window cover it.
    static constexpr int kZOrder = -2;

    static constexpr int GetWindowWidth() { return 800; }

    /// A notice that finds three before it is lost.
    void OnRecv_CSSysMsgNtf(const Proto::TopMsgNtf& message);
    /// Starts the present notice from the right edge.
    void ContinueScrolling() { m_scrollX = GetWindowWidth(); }

    void UpDatedataM() override;

    /// On the screen: the stretch of the banner, clear of the plates and windows over it, through which the text runs;
    /// empty while they cover it whole.
    RDRect GetTextBandRect() const;
    /// The text's own x stays the banner's; where it lies outside that stretch it is not drawn.
    RDWnd2DBaseCL* Text() const;

private:
    struct Notice {
        std::string text;  ///< UTF-8
        int repeats;
    };

    void GetNewItemToScroll();
    /// Puts the running notice into the text.
    void ShowNoticeText() const;
    /// Moves the text's stretch to the widest part of the banner that the plates shown leave clear.
    void PlaceTextBand();
    void Scroll();
    void FinishNotice();

    std::deque<Notice> m_notices;  ///< the first one is running
    int m_scrollX = 0;
    int m_textWidth = 0;
    int m_bandLeft = 0;
};

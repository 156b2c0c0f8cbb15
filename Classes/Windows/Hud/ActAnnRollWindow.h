// Up to eight short notices that rise through a band, fading in at its foot and out at its top.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <deque>

namespace Proto {
struct CenterMsgNtf;
}

class ActAnnRollWindow : public RDWnd2DBaseCL {
public:
    ActAnnRollWindow(const std::string& name, RDWndBaseCL* parent);

    static constexpr int GetWindowWidth() { return 580; }

    /// GBK. What does not fit into two lines is dropped.
    void AddActAnnString(std::string_view text);
    void OnRecv_CSSysMsgNtf(const Proto::CenterMsgNtf& message);
    void OnTimer();

    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;

private:
    struct Line {
        int x;
        int y;
        int alpha;
        std::string text;
    };

    void MakeRoom(size_t lines, int lineHeight);

    std::deque<Line> m_lines;
};

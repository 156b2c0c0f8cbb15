// A small stack of notices over the world: they slide up one at a time, stay for a few seconds and fade.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <deque>
#include <vector>

/// One line, of up to three texts.
struct SysMsgRec {
    struct Segment {
        std::string text;  ///< UTF-8
        RDColor color = kOpaqueWhite;
    };

    /// Once for every draw.
    void Updata(int shownCount);
    bool IsAlive() const;

    std::array<Segment, 3> segments;
    uint32_t birthTick = 0;  ///< may lie ahead, which keeps the line for longer
    int alpha = 255;
    int lineIndex = 0;  ///< 0 is the newest
};

class SysMsgWindow : public RDWnd2DBaseCL {
public:
    SysMsgWindow(const std::string& name, RDWndBaseCL* parent);

    /// In green; UTF-8.
    void AddContent(const std::string& text);
    /// At most nine lines wait; the oldest gives way.
    void AddContent(SysMsgRec line);

    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;

protected:
    /// The rows that a line takes: one, or as many as keep a line wider than the room right of the window whole.
    virtual std::vector<SysMsgRec> FitToScreen(SysMsgRec line) const;
    virtual void HideLines();
    /// Line 0 is the oldest.
    virtual void DrawLine(ICanvas* canvas, const SysMsgRec& line, int number, int y);

private:
    void ShowNextLine();

    std::deque<SysMsgRec> m_pending;
    std::deque<SysMsgRec> m_shown;
    bool m_sliding = false;
    int m_slideOffset = 0;
    uint32_t m_lastShiftTick = 0;
};

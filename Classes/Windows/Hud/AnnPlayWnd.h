// The announcement player: one queued announcement at a time as a banner that fades in, opens frame by frame, shows
// a title and a text for a while, closes and fades out. A touch ends it. The queue lives in CAnnPlayDataMgr.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

/// The text of the banner: it takes touches anywhere over its rectangle, its lines or not, but no others, so that the
/// banner never swallows a touch meant for the world.
class AnnPlayRichEdit final : public RDWnd2DRichEditCL {
public:
    using RDWnd2DRichEditCL::RDWnd2DRichEditCL;
    bool PtInWindowM(int x, int y) override { return RDWnd2DBaseCL::PtInWindowM(x, y); }
    int MouseMessageM(const WndMsg& msg) override { return RDWnd2DRichEditCL::MouseMessageM(msg); }
};

/// The banner's own picture, which the player draws instead.
class AnnPlayImage final : public RDWnd2DImageCL {
public:
    using RDWnd2DImageCL::RDWnd2DImageCL;
    void SetNoHit(bool noHit) { m_noHit = noHit; }
    bool PtInWindowM(int x, int y) override { return !m_noHit && RDWnd2DImageCL::PtInWindowM(x, y); }
    int MouseMessageM(const WndMsg&) override { return 1; }

private:
    bool m_noHit = false;
};

class AnnPlayWnd final : public GameWnd {
public:
    static constexpr char kName[] = "AnnPlayWnd";
    static constexpr int kFadeTimer = 1;   ///< Every 20 ms.
    static constexpr int kFrameTimer = 2;  ///< Every 50 ms.

    AnnPlayWnd(const std::string& name, RDWndBaseCL* parent);

    static int GetWindowWidth() { return s_width; }
    static int GetWindowHeight() { return s_height; }

    /// Shows the current title and text while an announcement is showing.
    void Reflesh();
    virtual void OnTimer(int id);
    void DoPlay(int id);
    /// True when the announcement has ended.
    bool PlayAnnItem(int id);
    /// Ends the current announcement at once; `clearLast` also forgets it.
    void AnnPlayReset(bool clearLast);

    bool PtInWindowM(int, int) override { return false; }
    int OnVisibleM(bool visible) override;
    bool DrawM(ICanvas* canvas) override;

private:
    void BackImg_OnLButtonDown(EventDataD& event);
    void ShowContent(bool show);

    static inline int s_width = 0;
    static inline int s_height = 0;

    uint32_t m_baseImage = 0;
    int m_frameCount = 0;
    WndHandle<RDWnd2DBaseCL> m_title;
    WndHandle<AnnPlayRichEdit> m_text;
};

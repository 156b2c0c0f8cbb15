#pragma once

#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <deque>

/// A dialog that scrolls up and down under a finger and glides on after it. It does so only with kWndClipChildren, by
/// moving itself within the surface that clips it.
class RDWndDlg : public RDWnd2DImageCL {
public:
    RDWndDlg(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y);

    /// Closes the children and scrolls back to where the dialog was made.
    void Clear();
    void ClearWithoutResetPos();
    void ScrolltoBottom();
    /// Measures the content, for GetContentSize.
    void CalculateUntrimmedSize();
    RDSize GetContentSize() const { return m_contentSize; }
    /// Takes the content's size from the parts of the tip panel instead of from the children.
    void SetTipsContent(bool tips) { m_sizedByTips = tips; }
    bool IsAutoScrolling() const { return m_autoScrolling; }

    bool DrawM(ICanvas* canvas) override;
    bool PtInWindowM(int x, int y) override;
    int MouseMessageM(const WndMsg& msg) override;
    int MouseWheelM(int delta, RDPoint point, int touchIndex) override;
    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

private:
    struct TouchMove {
        Engine::Vec2 delta;
        float seconds;
    };
    struct Glide {
        float startY = 0;
        float distance = 0;
        float duration = 0;
        float elapsed = 0;
        bool attenuated = false;
    };

    void HandlePressLogic(RDPoint point);
    void HandleMoveLogic(RDPoint point);
    void HandleReleaseLogic(RDPoint point);
    void GatherTouchMove(RDPoint delta);
    Engine::Vec2 CalculateTouchMoveVelocity() const;
    static Engine::Vec2 FlattenVectorByDirection(Engine::Vec2 vector) { return {0, vector.y}; }
    void StartInertiaScroll(Engine::Vec2 velocity);
    void StartAttenuatingAutoScroll(Engine::Vec2 distance, Engine::Vec2 velocity);
    void StartAutoScroll(Engine::Vec2 distance, float duration, bool attenuated);
    void ProcessAutoScrolling(float seconds);
    void CalcDeltaTime();
    uint32_t GetDeltaTime() const { return m_deltaMs; }

    // The dialog's y at the two ends of the content. They need the surface.
    int GetTopY() const;
    int GetBottomY() const { return GetTopY() + m_nHeight - m_contentSize.height; }
    WndEvent ScrollEventAt(int y) const;
    void RaiseScrollEvent(WndEvent event);

    RDPoint m_home;
    RDSize m_contentSize;
    bool m_sizedByTips = false;
    int m_wheelOffset = 0;  // applied by the next draw

    std::deque<TouchMove> m_moves;
    RDPoint m_lastTouch;
    uint32_t m_lastMoveTick = 0;
    Glide m_glide;
    bool m_autoScrolling = false;
    uint32_t m_lastDrawTick = 0;
    uint32_t m_deltaMs = 0;
};

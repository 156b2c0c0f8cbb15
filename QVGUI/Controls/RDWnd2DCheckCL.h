#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// A check box with its title to the right. It sizes itself, and raises CheckChange on every release inside.
class RDWnd2DCheckCL : public RDWnd2DBaseCL {
public:
    enum Look : int { kUnchecked, kChecked };

    /// The checked image is the one after `imageId`.
    RDWnd2DCheckCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, std::string title, int x, int y,
                   uint32_t flags = 0);

    /// Raises no event.
    virtual void SetCheckM(bool checked);
    virtual bool GetCheckM() const { return m_bCheck; }
    /// Whether a tap toggles the box by itself.
    void SetAutoChange(bool toggles) { m_bAutoChange = toggles; }
    bool GetAutoChange() const { return m_bAutoChange; }
    void SetOnCheckChange(EventHandler handler) { SetEventM(WndEvent::CheckChange, std::move(handler)); }

    virtual void SetText(const std::string& title);
    void SetImageID(uint32_t imageId) override;
    virtual void SetTextureM(uint32_t imageId, int look);
    void CalculateSize();
    // There is only one style, so these two just measure again.
    virtual void InitialDataM(const std::string& /*style*/) { CalculateSize(); }
    void SetStyle(int, int) { CalculateSize(); }

    bool DrawM(ICanvas* canvas) override;
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    int MouseInM(int wparam, RDPoint point) override;
    int MouseOutM(int wparam, RDPoint point) override;
    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

protected:
    enum class PointerState { None, Over, Pressed };

    PointerState m_nCheckMouseState = PointerState::None;  // not drawn

private:
    void SetPointerState(PointerState state);

    bool m_bCheck = false;
    bool m_bLButtonDown = false;
    bool m_bAutoChange = true;
    uint32_t m_nUnCheckImage = 0;
    uint32_t m_nCheckImage = 0;
    int m_nTextPosX = 0;
    int m_nTextSpace = 5;
};

#pragma once

#include "QVGUI/Core/RDWndBaseCL.h"
#include "QVGUI/Core/WndHandle.h"

#include <array>
#include <stdexcept>

class GUITipBase;
class SenceSurface;
class TiXmlDocument;
struct IRDFont;

/// Thrown for a layout file that is missing or malformed.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
    int code = 0;
};

/// The window from which every control and game window derives: geometry, touch tracking, the open and close effect,
/// clipping, and layouts. Coordinates are pixels from the top left; a position is relative to the parent.
class RDWnd2DBaseCL : public RDWndBaseCL {
public:
    /// A width or height that is to be taken from the image.
    static constexpr int kUnsetSize = 4095;
    static constexpr RDPoint kNoPress{4095, 4095};
    static constexpr char kSystemFont[] = "system";
    /// A window with this parameter never hands its touch to a dragging ancestor.
    static constexpr uint32_t kKeepsTouchParam = 999;
    /// Toggled by the chat command "@ptinwnd".
    static inline bool PTINWINDOW_TEST = false;

    RDWnd2DBaseCL(std::string name, RDWndBaseCL* parent, uint32_t flags = 0);
    ~RDWnd2DBaseCL() override;

    RDWnd2DBaseCL* As2D() final { return this; }
    RDWnd2DBaseCL* GetParent2D() const { return m_pParent ? m_pParent->As2D() : nullptr; }

    // Geometry.

    virtual void SetPosM(int x, int y);
    RDPoint GetPosM() const override { return {m_nPosX, m_nPosY}; }
    virtual void SetSizeM(int width, int height);
    RDSize GetSizeM() const override { return {m_nWidth, m_nHeight}; }
    /// Sizes the window to reach from its origin over all visible children.
    void CalSize();
    /// Moves the window from its place on the design screen to that on the device's.
    void MakePosByDeviceSize(bool keepCenter, bool resize);

    RDPoint GetPosInScreenM(int x, int y) const;
    RDPoint GetPosInScreenM(RDPoint client = {}) const { return GetPosInScreenM(client.x, client.y); }
    RDPoint ChangeScreenToClientM(int x, int y) const { return RDPoint{x, y} - GetPosInScreenM(); }
    RDPoint ChangeScreenToClientM(RDPoint screen) const { return screen - GetPosInScreenM(); }
    RDRect GetClientRectM() const { return RDRect::FromSize(0, 0, m_nWidth, m_nHeight); }
    RDRect GetWindowRectM() const;
    bool PtInWindowM(int x, int y) override;
    /// The lowest child under a client point.
    RDWndBaseCL* GetChildByPos(int x, int y) const { return FindChildAt({x, y}, false); }
    RDWndBaseCL* GetChildByPosVisibleOnly(int x, int y) const { return FindChildAt({x, y}, true); }
    /// Swaps a child with the one before it, or after it, in the list.
    void MoveUp(RDWndBaseCL* child);
    void MoveDown(RDWndBaseCL* child);

    /// Added to the screen position of the children, and to points in hit tests.
    void SetWndOffset(int x, int y);
    RDPoint GetWndOffset() const { return {m_nWndOffsetX, m_nWndOffsetY}; }
    /// Stands in for the size in hit tests and clipping, unless a dimension is 0.
    void SetWndViewPortSize(int width, int height);
    /// For owners that animate the node themselves: the window no longer places it.
    void SetFixNodePos(bool fixed) { m_bFixNodePos = fixed; }

    void SetMoveWithLBM() { m_nMoveWithLB = 1; }
    void SetNoMoveWithBM() { m_nMoveWithLB = 0; }
    bool GetMoveWithLBM() const { return m_nMoveWithLB == 1; }
    bool GetIsMouseInClientRectM() const { return m_bMouseIn; }

    uint32_t GetImageID() const { return m_nImageID; }
    /// Ten integers for the owner; other indexes are ignored and read as 0.
    void SetUserData(int value, int index);
    int GetUserData(int index) const;

    // Font.

    virtual void SetFontIDM(const std::string& name);
    const std::string& GetFontIDM() const { return m_strFontID; }
    IRDFont* GetFontM() const;
    /// Selects the window's font on the canvas until ResumeSelfFontM; false when it has none of its own.
    bool SetSelfFontM(ICanvas* canvas);
    void ResumeSelfFontM(ICanvas* canvas);

    // Hints (GBK, kept wrapped to the hint width) and tips.

    virtual void SetHint(const std::string& text);
    void AddHint(const std::string& text);
    void ClearHint() { m_vHint.clear(); }
    std::string GetHintString() const;
    void SetHintWidth(int width) { m_nHintWidth = width; }
    void SetHintColor(RDColor color) { m_HintColor = color; }

    /// A tip comes from a script function or from a fixed text; setting one clears the other.
    void SetTipFunction(std::string name);
    void SetTipInfo(std::string text);
    const std::string& GetTipFunction() const { return m_strTipFunction; }
    const std::string& GetTipInfo() const { return m_strTipInfo; }
    bool HasTip() const { return m_bHasTip; }
    void SetTipAutoRemove(bool remove) { m_bTipAutoRemove = remove; }
    /// The tips that are open for this window.
    std::vector<WndHandle<GUITipBase>>& GetTipData() { return m_vTipData; }
    void SetOnInitTip(EventHandler handler) { SetEventM(WndEvent::TipsInit, std::move(handler)); }

    // The open and close effect; see SetMagicUI.

    /// Scales and opacities are in ten-thousandths.
    void SetMagicUIWithParam(int scaleFrom, int scaleTo, int scaleMs, int alphaFrom, int alphaTo, int alphaMs);
    /// With an effect the window stays live until that has run, or for three seconds at most.
    void CloseM() override;
    /// Opens a closing window again.
    void Relive() override;
    bool IsClosing() const { return m_bClosing; }
    /// Milliseconds of the framework tick since the window was made.
    uint32_t GetAgeMs() const;
    /// For a window of the desktop that the game may take away while the player reaches for it, as the quest dialog
    /// that automatic questing presses: when it goes by itself, presses on its place go nowhere for a while.
    void SetGuardsPlaceWhenGone(bool guards) { m_bGuardsPlaceWhenGone = guards; }
    bool GuardsPlaceWhenGone() const { return m_bGuardsPlaceWhenGone; }
    /// For a panel that asks for text without being a modal dialog: each time it is shown, its first field takes
    /// the keys, as a modal dialog's does.
    /// Its first field takes the keys as soon as it is on show, and each time it comes on show again.
    void SetAsksForText(bool asks);
    bool AsksForText() const { return m_bAsksForText; }
    bool IsEffectDone() const { return m_bEffectDone; }
    bool IsMagicUIOngoing() const { return m_nMagicUIType != 0 && !m_bEffectDone; }
    bool IsParentMagicUIOngoing() const;
    using RDWndBaseCL::DoDialogOpen;
    /// Play the sounds of opening and closing; the arguments are not used.
    virtual void DoDialogOpen(int, int, int);
    void DoDialogClose() override;

    // Drawing.

    void RenderM(ICanvas* canvas) override;
    void UpDatedataM() override;
    void RenderEditFrame(ICanvas* canvas, RDColor color) override;
    /// Clips a window with kWndClipChildren to where it stands now; it then scrolls by moving within that place.
    virtual bool CreateBkBuffer();
    /// Draws a clipped window, at most every 50 ms unless m_bForceBkRender is set.
    virtual void UpdataBackBuff();
    SenceSurface* GetBkSurface() const { return m_pBkSurface.get(); }

    // Messages.

    int PostMessageM(const WndMsg& msg) override;
    virtual int MouseMessageM(const WndMsg& msg);
    virtual int MouseTouchesMessageM(const std::vector<WndMsg>&) { return kMsgConsumed; }
    /// Moves the tracked touch within the window, or hands it to an ancestor that drags, pages or scrolls.
    virtual int DoMouseMove(const WndMsg& msg);
    int MouseOutM(int wparam, RDPoint point) override;

    // Layouts. The controls that were built before an error stay.

    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;
    /// Finds `name`.lay in the game's layout folder or among the shipped files. Throws LayoutError.
    bool LoadLayout(const std::string& name);
    /// Throws LayoutError.
    bool LoadLayOut(const std::string& path) override;
    /// Throws std::logic_error.
    bool LoadLayOutString(const std::string& text);

    // Hooks.

    virtual void OnRDWndCreate() {}
    virtual void InitTipM(GUITipBase*) {}
    virtual void UpdataImageData() {}
    virtual void UpdataUIMagic() {}
    /// For the window that the UI manager holds as a popup menu.
    virtual void SetAllItemVisiable(bool) {}
    virtual void RenderMenu(ICanvas*) {}
    /// For a window of kPenetratPage: a descendant's touch has moved. Screen coordinates.
    virtual void DoViewPageMouseMove(int /*downX*/, int /*downY*/, int /*x*/, int /*y*/) {}
    /// The window has lost its touch to an ancestor, and will get no release.
    virtual int ItemCtrlLButtonUpM(int /*wparam*/, RDPoint, int /*touchIndex*/) { return 0; }
    /// Lets go of the touch that it tracks, as when an ancestor takes it over: the release will be no tap of its.
    void GiveUpTouch(const WndMsg& msg);

protected:
    /// The UI manager's canvas, for measuring outside DrawM. Null before the game has one.
    static ICanvas* GetScreenCanvas();
    bool IsPressed() const { return m_ptDown != kNoPress; }
    bool IsInside(RDPoint client) const { return GetClientRectM().Contains(client.x, client.y); }
    /// Places the node for a window at (x, y).
    void AddOffset(int x, int y);
    /// Shapes the stencil of a clipped window; false when it has no surface.
    bool DrawClipRegion(ICanvas* canvas);
    /// Fills in what every control reports: position, size, image, name and the first line of the hint.
    void DescribeWindow(UIWndProperty& record) const;

    RDPoint m_ptDown = kNoPress;  // client coordinates
    RDPoint m_ptUp;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nWndOffsetX = 0;
    int m_nWndOffsetY = 0;
    int m_nViewPortWidth = 0;
    int m_nViewPortHeight = 0;
    int m_nMoveWithLB = 0;
    bool m_bMouseIn = false;
    bool m_bFixNodePos = false;

    std::string m_strFontID = kSystemFont;
    uint32_t m_nImageID = 0;
    bool m_bImageSizeKnown = false;
    uint32_t m_dwLastDrawTick = 0;  // for controls that throttle their drawing
    bool m_bForceBkRender = false;

    std::vector<std::string> m_vHint;
    RDColor m_HintColor = kOpaqueWhite;
    int m_nHintWidth = 110;
    bool m_bHasTip = false;
    bool m_bTipAutoRemove = true;
    std::string m_strTipFunction;
    std::string m_strTipInfo;
    std::vector<WndHandle<GUITipBase>> m_vTipData;

private:
    /// One value of the effect; it moves by a step in every rendered frame.
    struct Tween {
        float current;
        float step = 0.1f;
        float min = 0.1f;
        float max = 1.0f;

        static Tween Between(int from, int to, int milliseconds);
        /// True when it has run into its limit.
        bool Advance(bool rising);
    };

    RDWndBaseCL* FindChildAt(RDPoint client, bool visibleOnly) const;
    RDSize GetClipSize() const;
    RDPoint GetEffectPivot() const;
    void StepEffect();
    void FinishClose();
    void RenderClipped(ICanvas* canvas);
    bool BuildLayout(const TiXmlDocument& document);

    int PostKeyMessage(const WndMsg& msg);
    void TakePointer(const WndMsg& msg, RDPoint point);
    bool BeginTracking(const WndMsg& msg, RDPoint point);
    void StopTracking(const WndMsg& msg, RDPoint point);
    int HandlePress(const WndMsg& msg, RDPoint point);
    int HandleRelease(const WndMsg& msg, RDPoint point);
    void HandleRightButton(const WndMsg& msg, RDPoint point);
    int HandOverDrag(RDWnd2DBaseCL& dragger, const WndMsg& msg, RDPoint point);
    int HandOverScroll(const WndMsg& msg, RDPoint point);
    void RaisePointerEvent(WndEvent id, const WndMsg& msg, RDPoint point);

    std::string m_strSaveFont;
    std::array<int, 10> m_nUserData{};

    Tween m_scale{0.0f};
    Tween m_alpha{1.0f};
    bool m_bOpening = true;
    bool m_bClosing = false;
    bool m_bEffectDone = false;
    uint32_t m_dwCloseTick = 0;
    uint32_t m_dwMadeTick;  // the framework tick when the window was made
    bool m_bGuardsPlaceWhenGone = false;
    bool m_bAsksForText = false;

    std::unique_ptr<SenceSurface> m_pBkSurface;
    bool m_bSizeChanged = false;
    uint32_t m_dwLastBkRender = 0;
};

#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

struct IRDFont;

/// A push button: one of four state images, a title, and an optional image over both.
/// It raises no event of its own; bind LButtonUp or LButtonClick.
class RDWnd2DButtonCL : public RDWnd2DBaseCL {
public:
    /// Also the offsets of the state images from the button's image id.
    enum State : int { kNormal, kActive, kDown, kDisabled, kStateCount };

    /// The given size holds only for a button without an image.
    RDWnd2DButtonCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y, int width = kUnsetSize,
                    int height = kUnsetSize, uint32_t flags = 0);

    void SetImageID(uint32_t imageId) override;
    void UpdataImageData() override;
    void InitialAppearance(uint32_t firstId, int width, int height);
    /// Changes the four state images, but not the window's image id.
    virtual void ReSetTexture(uint32_t firstId);
    virtual void SetTexture(int state, uint32_t imageId);
    uint32_t GetTextureID(State state) const { return m_TextureID[state]; }
    State GetBtnState() const { return m_nBtnState; }

    void SetStatusColor(int state, RDColor color);
    void SetTextColorM(RDColor color) override { m_StatusColor.fill(color); }
    void SetButtonFontName(std::string name) { m_strButtonFontName = std::move(name); }
    std::string GetButtonFontName() const { return m_strButtonFontName; }
    void SetTextOffsetX(int offset) { m_nTextOffsetX = offset; }
    void SetTextOffsetY(int offset) { m_nTextOffsetY = offset; }
    void SetButtonDownTextPosChange(bool moves) { m_bButtonDownTextPosChange = moves; }
    bool GetButtonDownTextPosChange() const { return m_bButtonDownTextPosChange; }

    // Looks that win over the state, in this order.
    void SetIsActivePageBtn(bool active) { m_bIsActivePageBtn = active; }
    bool GetIsActivePageBtn() const { return m_bIsActivePageBtn; }
    void SetIsShowDisableBtn(bool show) { m_bIsShowDisableBtn = show; }
    bool GetIsShowDisableBtn() const { return m_bIsShowDisableBtn; }
    /// The active button is its box's default: Enter presses it.
    void SetIsActiveBtn(bool active) { m_bIsActiveBtn = active; }
    bool GetIsActiveBtn() const { return m_bIsActiveBtn; }
    bool IsDefaultButtonM() const override { return m_bIsActiveBtn; }

    void SetDrawPostTexture(uint32_t imageId) { m_nDrawPostTexture = imageId; }
    uint32_t GetDrawPostTexture() const { return m_nDrawPostTexture; }
    void SetBackFillColor(RDColor color) { m_BackFillColor = color; }
    void ButtonSetScale(float x, float y) { m_scale = {x, y}; }
    /// A touch area around the button's middle; it counts when it is larger both ways.
    void ButtonSetSelectRange(int width, int height) { m_SelectRange = {width, height}; }

    // Only kept for scripts.
    void SetButtonShine(bool shine) { m_bButtonShine = shine; }
    bool GetButtonShine() const { return m_bButtonShine; }
    void SetCheckPointType(int type) { m_nCheckPointType = type; }
    int GetCheckPointType() const { return m_nCheckPointType; }
    void SetCheckTexturePoint(int type) { m_nCheckPointType = type; }
    void setScale9Enabled(bool) {}

    bool DrawM(ICanvas* canvas) override;
    bool PtInWindowM(int x, int y) override;
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    int MouseOutM(int wparam, RDPoint point) override;
    int ItemCtrlLButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int OnEnableM(bool enable) override;
    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

protected:
    static constexpr int kTagImage = 101;

    /// A disabled button stays as it is.
    void EnterState(State state);
    uint32_t GetStateImage() const;

    State m_nBtnState = kNormal;
    std::array<uint32_t, kStateCount> m_TextureID{};
    std::array<RDColor, kStateCount> m_StatusColor{kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite};

private:
    void FindStateImages(uint32_t firstId);
    void TakeImageSize();
    uint32_t GetShownImage() const;
    void DrawFace(ICanvas* canvas);
    void DrawTitle(ICanvas* canvas);
    void DrawTitleAcross(ICanvas* canvas, const IRDFont& font);
    int DrawTitleDownwards(ICanvas* canvas, const IRDFont& font);
    void DrawPostImage(ICanvas* canvas);

    uint32_t m_nDrawPostTexture = 0;
    bool m_bIsActivePageBtn = false;
    bool m_bIsActiveBtn = false;
    bool m_bIsShowDisableBtn = false;
    bool m_bButtonShine = false;
    bool m_bButtonDownTextPosChange = true;
    int m_nTextOffsetX = 0;
    int m_nTextOffsetY = 0;
    int m_nCheckPointType = 0;
    RDColor m_BackFillColor = RDColor::COLORTABLE[RDColor::kBlack];
    std::string m_strButtonFontName = kSystemFont;
    Engine::Vec2 m_scale{1, 1};
    RDSize m_SelectRange{-1, -1};
    int m_titleRowsShown = 0;
};

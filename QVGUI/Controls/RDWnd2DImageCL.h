#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class ITexture;
namespace Engine {
class Sprite;
}

/// Shows one picture, still or animated, or a frame of nine; the base of dialogs, item cells and head images.
/// Unless it is set to fit, the control takes the size of its picture.
class RDWnd2DImageCL : public RDWnd2DBaseCL {
public:
    /// Any other number draws the picture.
    enum DrawType : int { kDrawPicture, kDrawAnimated, kDrawAround, kDrawNothing, kDrawTrace };
    enum AnimMode : int { kAnimLoop = 1, kAnimOnceThenClose, kAnimOnceAndHold, kAnimCounted };
    enum RoteMode : int { kRoteEndless = 1, kRoteOnce };
    enum TraceFlag : uint8_t { kTraceAlpha = 1, kTraceScaleX = 4, kTraceScaleY = 8 };

    /// The colour is not used: see SetImageColor. The size holds only while there is no picture.
    RDWnd2DImageCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, RDColor color, int x, int y, int width,
                   int height, uint32_t flags = 0);
    RDWnd2DImageCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y);

    /// Also goes back to kDrawPicture.
    void SetImageID(uint32_t imageId) override;
    void UpdataImageData() override;
    void SetImageDrawType(int type);
    int GetImageDrawType() const { return m_nImageDrawType; }
    /// Draws a frame of the control's size instead of the picture.
    void SetAroundImage(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight, uint32_t center,
                        uint32_t top, uint32_t bottom, uint32_t left, uint32_t right);

    // How the picture is drawn.

    /// Draws only a part, given in fractions of the control's size.
    void SetDrawRect(float left, float right, float top, float bottom);
    /// The same, and a centred picture obeys it too.
    void SetClipRect(float left, float right, float top, float bottom);
    const RDRect& GetDrawRect() const { return m_DrawRect; }
    void SetXOffset(int offset) { m_nXOffset = offset; }
    void SetYOffset(int offset) { m_nYOffset = offset; }
    void SetImageColor(RDColor color) { m_dwImageColor = color; }
    RDColor GetImageColor() const { return m_dwImageColor; }
    void SetGrayImage(bool gray) { m_bGrayImage = gray; }
    bool GetGrayImage() const { return m_bGrayImage; }
    void SetFitSize(bool fit) { m_bFitSize = fit; }
    bool GetFitSize() const { return m_bFitSize; }
    void SetDrawCenter(bool centered) { m_bDrawCenter = centered; }
    bool GetDrawCenter() const { return m_bDrawCenter; }
    /// Centres the picture on the offset, not on the middle of the control.
    void SetFixedDrawCenter(bool fixed);
    void SetCenterDisplay(bool centered);
    /// The point to scale and turn about, in ten-thousandths of the picture's size.
    void SetCenter(bool use, int x, int y);
    void SetImageScale(float x, float y, float radians);
    float GetImageScaleX() const { return m_fImageScaleX; }
    void SetFlip(bool x, bool y);
    /// Shows the picture only where that image is white.
    void SetMaskTextureID(uint32_t imageId) { m_nMaskTextureID = imageId; }
    /// When off, an image that the index lacks is not asked for.
    void SetDownLoadResource(bool download) { m_bDownLoadResource = download; }

    // Animations; they advance when the control is drawn.

    /// The frames are the images that follow the control's own.
    void SetImageAnim(int intervalMs, int mode);
    /// A `repeat` of 0 loops. After the last cycle an empty script closes the control, "0" holds the last frame, and
    /// anything else is run.
    void SetAnimateEnable(bool enable, int intervalMs, int repeat, std::string script);
    void UpdateFrameCount(ICanvas* canvas);
    int GetCurFrame() const { return m_nCurFrame; }
    bool IsAtLastFrame() const { return m_nCurFrame + 1 == m_nFrameCount; }
    void RestartAnimation() { m_nCurFrame = m_dwAnimTick = 0; }
    /// The step is in ten-thousandths of a turn.
    void SetImageRoteAnim(int intervalMs, int step, int mode);
    /// In degrees, as last drawn.
    float GetAngle() const { return m_fAngle; }
    /// Moves a corner of the shown part, in fractions: the top left one for a positive speed, else the bottom right.
    void SetClipAnim(Engine::Vec2 from, Engine::Vec2 to, float speed);
    /// Queues a move for kDrawTrace. `flags` are the TraceFlag values that fade in, or out, along the way.
    void AddTracePoint(float x, float y, int durationMs, bool fadeIn, int waitMs, uint8_t flags);
    void ResetTracePoint() { m_vTracePoints.clear(); }
    void SetRemoveOnTraceEnd(bool remove) { m_bRemoveOnTraceEnd = remove; }
    virtual void UpdataImageTweenParam(ICanvas* canvas);

    // Only kept for the owner.
    void SetImageParam(int param) { m_nImageParam = param; }
    int GetImageParam() const { return m_nImageParam; }
    void SetRendrState(int state) { m_nRendrState = state; }
    int GetRendrState() const { return m_nRendrState; }
    void SetCheckTexturePoint(int check) { m_nCheckTexturePoint = check; }
    int GetCheckTexturePoint() const { return m_nCheckTexturePoint; }

    bool DrawM(ICanvas* canvas) override;
    /// A disabled image lets touches through.
    bool PtInWindowM(int x, int y) override { return m_bEnable && RDWnd2DBaseCL::PtInWindowM(x, y); }
    UIWndPropertyPtr GetUIWndProperty() override;

protected:
    static constexpr int kTagPicture = 100;  // the frame takes 102 to 110

    void DrawNormal(ICanvas* canvas);
    void DrawScale(ICanvas* canvas, uint32_t imageId);
    void DrawAround(ICanvas* canvas);

    int m_nImageDrawType = kDrawPicture;
    int m_nXOffset = 0;
    int m_nYOffset = 0;
    int m_nImageParam = -1;
    RDRect m_DrawRect;
    RDColor m_dwImageColor = kOpaqueWhite;
    float m_fImageScaleX = 1;
    float m_fImageScaleY = 1;
    float m_fBaseAngle = 0;  // degrees
    bool m_bFitSize = false;
    bool m_bGrayImage = false;
    bool m_bDrawCenter = false;

private:
    /// One leg of the path, from where the one before it ended.
    struct TraceData {
        Engine::Vec2 target;
        int waitMs;
        int durationMs;
        uint8_t flags;
        bool fadeIn;
    };

    struct Fractions {
        float left = 0, right = 1, top = 0, bottom = 1;
    };

    void UpdateDrawRect();
    bool IsTransformed(Engine::Vec2 scale) const;
    void DrawCentered(ICanvas* canvas, ITexture& texture);
    void DrawAtOffset(ICanvas* canvas, ITexture& texture);
    void HideAround();
    void ApplyEffects(ICanvas* canvas);
    void ApplyClipAnim(ICanvas* canvas, Engine::Sprite& picture);
    void ApplyMask(ICanvas* canvas, Engine::Sprite& picture);

    void StepFrames(ICanvas* canvas);
    void EndCycle(ICanvas* canvas);
    void StopAndClose(ICanvas* canvas);
    void StepRotation();
    void DrawTrace(ICanvas* canvas);
    void ApplyFade(const TraceData& point, float progress);

    Fractions m_fDrawRectRatio;
    int m_nRendrState = 0;
    int m_nCheckTexturePoint = 1;
    bool m_bGrayApplied = false;
    bool m_bClipRect = false;
    bool m_bFixedDrawCenter = false;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    bool m_bDownLoadResource = true;
    bool m_bCenterDisplayPending = false;
    bool m_bCenterDisplay = true;
    bool m_bUseCenter = false;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    float m_fAngle = 0;
    uint32_t m_nMaskTextureID = 0;  // until the mask is set up

    std::array<uint32_t, 9> m_AroundImageID{};
    bool m_bAroundShown = false;

    int m_nAnimInterval = 0;
    int m_nAnimMode = 0;
    int m_nAnimRepeat = 0;
    int m_nFrameCount = 0;
    int m_nCurFrame = 0;
    uint32_t m_dwAnimTick = 0;  // 0 until the first draw
    std::string m_strAnimScript;

    int m_nRoteInterval = 0;
    int m_nRoteStep = 0;
    int m_nRoteMode = 0;
    int m_nRoteValue = 0;
    uint32_t m_dwRoteTick = 0;

    bool m_bClipAnim = false;
    Engine::Vec2 m_vClipCur;
    Engine::Vec2 m_vClipTarget;
    float m_fClipSpeed = 0;

    std::vector<TraceData> m_vTracePoints;
    Engine::Vec2 m_traceBase;
    uint32_t m_dwTraceWaitTick = 0;
    uint32_t m_dwTraceMoveTick = 0;
    bool m_bRemoveOnTraceEnd = false;
};

/*
 * Draws one picture, or a frame of nine pieces, through sprites that stay on the control's node
 * under fixed tags between draws. The setters mostly store state; DrawM then advances the
 * animation, hides the sprites of the form not in use and picks a drawing path by
 * m_nImageDrawType. Texture lookups can come back empty, so size, mask and frame are tried again
 * at later draws. Effects such as flip, grey, clip and mask go onto the sprite after it is drawn,
 * because they need it to exist.
 */
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include "Platform/Engine/Sprite.h"
#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kSizeWithoutPicture = 16;
constexpr float kCenterUnit = 10000;
constexpr float kNoticeableChange = 0.01f;
constexpr float kClipArrival = 0.0001f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The order of SetAroundImage.
enum Piece { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCenter, kTop, kBottom, kLeft, kRight, kPieceCount };
// Indexed by Piece, hence not in rising order: the centre, at index 4, has 108 and the top edge
// 106.
constexpr int kPieceTags[kPieceCount] = {102, 103, 104, 105, 108, 106, 107, 109, 110};

// Goes a share of the remaining distance, so the steps shrink: from 0 to 1 at speed 0.25 it gives
// 0.25, then 0.4375. Without the snap close to the target it would creep on. The sign of the speed
// does not matter here, and a speed above 1 arrives at once.
float Approach(float value, float target, float speed)
{
    return std::abs(target - value) < kClipArrival ? target : std::lerp(value, target, std::min(std::abs(speed), 1.0f));
}

/// A pixel of a frame's texture, in texture coordinates.
Engine::Vec2 ToTexCoord(const Engine::SpriteFrame& frame, float x, float y)
{
    const Engine::Size size = frame.GetTexture()->GetSize();
    return {x / size.width, y / size.height};
}

}  // namespace

RDWnd2DImageCL::RDWnd2DImageCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, RDColor, int x, int y,
                               int width, int height, uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags)
{
    m_nImageID = imageId;
    const RDSize size = GUIAPI::GetImageSize(GetScreenCanvas(), imageId).value_or(RDSize{width, height});
    SetPosM(x, y);
    SetSizeM(size.width, size.height);
    // Has to follow SetSizeM, since the rectangle is worked out from the control's size.
    UpdateDrawRect();
}

RDWnd2DImageCL::RDWnd2DImageCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y)
    : RDWnd2DImageCL(std::move(name), parent, imageId, kOpaqueWhite, x, y, kSizeWithoutPicture, kSizeWithoutPicture)
{}

void RDWnd2DImageCL::SetImageID(uint32_t imageId)
{
    m_nImageID = imageId;
    // Lets DrawNormal ask for the size again if it cannot be had yet.
    m_bImageSizeKnown = false;
    m_nImageDrawType = kDrawPicture;
    UpdataImageData();
}

void RDWnd2DImageCL::UpdataImageData()
{
    // A fitted control keeps its own size, and an unknown picture size leaves everything as it
    // was, with m_bImageSizeKnown still false.
    const auto size = m_bFitSize ? std::nullopt : GUIAPI::GetImageSize(GetScreenCanvas(), m_nImageID);
    if (!size)
        return;
    m_bImageSizeKnown = true;
    SetSizeM(size->width, size->height);
    UpdateDrawRect();
}

void RDWnd2DImageCL::SetImageDrawType(int type)
{
    m_nImageDrawType = type;
    if (type == kDrawNothing)
        m_nCheckTexturePoint = 0;
}

void RDWnd2DImageCL::SetAroundImage(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight,
                                    uint32_t center, uint32_t top, uint32_t bottom, uint32_t left, uint32_t right)
{
    // The order has to match Piece, which indexes this array in DrawAround.
    m_AroundImageID = {topLeft, topRight, bottomLeft, bottomRight, center, top, bottom, left, right};
    m_nImageID = 0;
    m_nCheckTexturePoint = 0;
    m_nImageDrawType = kDrawAround;
}

void RDWnd2DImageCL::SetDrawRect(float left, float right, float top, float bottom)
{
    m_fDrawRectRatio = {left, right, top, bottom};
    UpdateDrawRect();
}

void RDWnd2DImageCL::SetClipRect(float left, float right, float top, float bottom)
{
    SetDrawRect(left, right, top, bottom);
    m_bClipRect = true;
}

void RDWnd2DImageCL::UpdateDrawRect()
{
    // A gauge whose maximum is 0 hands in a fraction that is no number.
    const auto part = [](int whole, float fraction) {
        return std::isfinite(fraction) ? static_cast<int>(whole * fraction) : 0;
    };
    const Fractions& ratio = m_fDrawRectRatio;
    // FromEdges takes left, top, right, bottom, while the ratios are handed in as left, right,
    // top, bottom. A 200 by 50 control with ratios 0, 0.5, 0, 1 gets the edges 0, 0, 100, 50.
    m_DrawRect = RDRect::FromEdges(part(m_nWidth, ratio.left), part(m_nHeight, ratio.top), part(m_nWidth, ratio.right),
                                   part(m_nHeight, ratio.bottom));
}

void RDWnd2DImageCL::SetFixedDrawCenter(bool fixed)
{
    // Overwrites what SetDrawCenter chose, so passing false ends plain centring as well.
    m_bDrawCenter = fixed;
    m_bFixedDrawCenter = fixed;
    UpdataImageData();
}

void RDWnd2DImageCL::SetCenterDisplay(bool centered)
{
    m_bCenterDisplay = centered;
    // No texture is at hand here, so the choice waits for the next draw through DrawAtOffset that
    // is not animated.
    m_bCenterDisplayPending = true;
}

void RDWnd2DImageCL::SetCenter(bool use, int x, int y)
{
    m_bUseCenter = use;
    m_nCenterX = x;
    m_nCenterY = y;
}

void RDWnd2DImageCL::SetImageScale(float x, float y, float radians)
{
    m_fImageScaleX = x;
    m_fImageScaleY = y;
    // Kept in degrees and turned back into radians for the canvas: pi / 2 is stored as 90.
    m_fBaseAngle = radians / kRadiansPerDegree;
}

void RDWnd2DImageCL::SetFlip(bool x, bool y)
{
    m_bFlipX = x;
    m_bFlipY = y;
}

void RDWnd2DImageCL::SetClipAnim(Engine::Vec2 from, Engine::Vec2 to, float speed)
{
    m_vClipCur = from;
    m_vClipTarget = to;
    m_fClipSpeed = speed;
    m_bClipAnim = true;
}

UIWndPropertyPtr RDWnd2DImageCL::GetUIWndProperty()
{
    auto record = std::make_shared<Image_UIWndProperty>();
    DescribeWindow(*record);
    record->m_dwColor = m_dwImageColor;
    record->m_nAlpha = m_dwImageColor.Alpha();
    record->m_nImageParam = m_nImageParam;
    record->m_nCheckTexturePoint = m_nCheckTexturePoint;
    record->m_aExtParam[Image_UIWndProperty::kFitSize] = m_bFitSize;
    record->m_aExtParam[Image_UIWndProperty::kDrawCenter] = m_bDrawCenter;
    return record;
}

bool RDWnd2DImageCL::DrawM(ICanvas* canvas)
{
    // With downloading off, a lacking image also skips the animation step, so nothing advances
    // until the texture exists.
    if (!m_bDownLoadResource && !canvas->IsTextureExist(m_nImageID))
        return RDWnd2DBaseCL::DrawM(canvas);
    UpdataImageTweenParam(canvas);

    if (m_nImageDrawType == kDrawAround)
        DrawAround(canvas);
    else
        HideAround();

    // The picture's sprite outlives the call that drew it, so it must be hidden or it would show
    // through the frame. A trace with no points queued is drawn as a normal picture.
    if (m_nImageDrawType == kDrawAround || m_nImageDrawType == kDrawNothing)
        HidePart(kTagPicture);
    else if (m_nImageDrawType == kDrawTrace && !m_vTracePoints.empty())
        DrawTrace(canvas);
    else
        DrawNormal(canvas);
    return RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DImageCL::DrawNormal(ICanvas* canvas)
{
    if (m_nImageID == 0) {
        HidePart(kTagPicture);
        return;
    }
    // Catches up when the size was unknown as the image was set. An animated control is not
    // resized here.
    if (!m_bImageSizeKnown && m_nImageDrawType != kDrawAnimated)
        UpdataImageData();

    // Frames are consecutive ids: image 300 at frame 4 draws 304.
    if (m_bFitSize) {
        DrawScale(canvas, m_nImageID + (m_nImageDrawType == kDrawAnimated ? m_nCurFrame : 0));
    } else if (const auto texture = canvas->GetTexture(m_nImageID + m_nCurFrame)) {
        if (m_bDrawCenter || m_bUseCenter)
            DrawCentered(canvas, *texture);
        else
            DrawAtOffset(canvas, *texture);
    }
    ApplyEffects(canvas);
}

bool RDWnd2DImageCL::IsTransformed(Engine::Vec2 scale) const
{
    // The angle is in degrees, so a turn of up to 0.01 degrees, or a scale such as 1.005, counts
    // as none and takes the plain path.
    return std::max({std::abs(scale.x - 1), std::abs(scale.y - 1), std::abs(m_fAngle)}) > kNoticeableChange;
}

void RDWnd2DImageCL::DrawCentered(ICanvas* canvas, ITexture& texture)
{
    const RDPoint middle{m_nWidth / 2, m_nHeight / 2};
    const Engine::Vec2 scale{m_fImageScaleX, m_fImageScaleY};
    if (IsTransformed(scale)) {
        // With a texture 64 wide, an m_nCenterX of 5000 gives 32, its middle.
        const Engine::Vec2 chosen{m_nCenterX / kCenterUnit * texture.GetWidth(),
                                  m_nCenterY / kCenterUnit * texture.GetHeight()};
        const CanvasTransform turned(canvas, m_bUseCenter ? chosen : MiddleOf(texture), scale,
                                     m_fAngle * kRadiansPerDegree);
        texture.Draw(middle.x, middle.y, m_dwImageColor, kTagPicture, GetNode());
        return;
    }
    const CanvasTransform centered(canvas, MiddleOf(texture));
    // In a 100 by 40 control an offset of 5, 0 puts the picture's middle at 55, 20. With fixed
    // centring it is at 5, 0, unless a clip rectangle is set, which brings the control's middle
    // back in.
    const RDPoint at = RDPoint{m_nXOffset, m_nYOffset} + (m_bFixedDrawCenter && !m_bClipRect ? RDPoint{} : middle);
    if (m_bClipRect)
        texture.RectDraw(at.x, at.y, m_DrawRect, m_dwImageColor, kTagPicture, GetNode());
    else
        texture.Draw(at.x, at.y, m_dwImageColor, kTagPicture, GetNode());
}

void RDWnd2DImageCL::DrawAtOffset(ICanvas* canvas, ITexture& texture)
{
    // Declared outside the if so that the transform is still in force when the texture is drawn
    // below.
    std::optional<CanvasTransform> turned;
    if (const Engine::Vec2 scale{m_fImageScaleX, m_fImageScaleY}; IsTransformed(scale))
        turned.emplace(canvas, Engine::Vec2(), scale, m_fAngle * kRadiansPerDegree);
    if (m_nImageDrawType == kDrawAnimated) {
        texture.Draw(m_nXOffset, m_nYOffset, m_dwImageColor, kTagPicture, GetNode());
        return;
    }
    if (std::exchange(m_bCenterDisplayPending, false))
        texture.SetCenterDisplay(m_bCenterDisplay);
    texture.Draw(m_nXOffset, m_nYOffset, m_DrawRect, m_dwImageColor, kTagPicture, GetNode());
}

void RDWnd2DImageCL::DrawScale(ICanvas* canvas, uint32_t imageId)
{
    const auto texture = canvas->GetTexture(imageId);
    if (!texture)
        return;
    const Engine::Vec2 scale = ScaleToFit(*texture, GetSizeM());
    if (!m_bFitSize || !IsTransformed(scale)) {
        texture->Draw(m_nXOffset, m_nYOffset, m_dwImageColor, kTagPicture, GetNode());
        return;
    }
    // The picture's point that lands on the control's middle pixel, so that odd sizes fit exactly too.
    const auto share = [](int size) { return size > 0 ? static_cast<float>(size / 2) / size : 0.5f; };
    // For a control 5 wide the middle pixel is 2, a share of 0.4. A picture 10 wide is then
    // anchored at 4 and halved, which covers exactly 0 to 5; anchored at its own middle, 5, it
    // would begin at -0.5.
    const Engine::Vec2 center{texture->GetWidth() * share(m_nWidth), texture->GetHeight() * share(m_nHeight)};
    const CanvasTransform stretched(canvas, center, scale, m_fAngle * kRadiansPerDegree);
    texture->Draw(m_nWidth / 2, m_nHeight / 2, m_dwImageColor, kTagPicture, GetNode());
}

void RDWnd2DImageCL::DrawAround(ICanvas* canvas)
{
    std::array<RDSmartPtr<ITexture>, kPieceCount> pieces;
    std::array<RDSize, kPieceCount> size;
    for (int piece = 0; piece < kPieceCount; ++piece) {
        pieces[piece] = canvas->GetTexture(m_AroundImageID[piece]);
        if (pieces[piece])
            size[piece] = {pieces[piece]->GetWidth(), pieces[piece]->GetHeight()};
    }
    // The corners are required, since the layout is measured from them. Edges and centre may be
    // missing: place hides those one by one.
    if (!pieces[kTopLeft] || !pieces[kTopRight] || !pieces[kBottomLeft] || !pieces[kBottomRight])
        return;
    m_bAroundShown = true;

    const auto place = [&](Piece piece, int x, int y, RDSize stretchedTo) {
        // A control that has shrunk may leave no room for a piece it drew before, so the old
        // sprite is hidden, not just skipped.
        if (!pieces[piece] || stretchedTo.width <= 0 || stretchedTo.height <= 0) {
            HidePart(kPieceTags[piece]);
            return;
        }
        const CanvasTransform stretched(canvas, {}, ScaleToFit(*pieces[piece], stretchedTo));
        pieces[piece]->Draw(x, y, m_dwImageColor, kPieceTags[piece], GetNode());
    };
    const RDSize topLeft = size[kTopLeft], topRight = size[kTopRight];
    const RDSize bottomLeft = size[kBottomLeft], bottomRight = size[kBottomRight];
    // What the corners leave over: a 100 by 60 control with corners of 8 by 8 has 84 by 44 inside.
    // It can be negative in a small control, which place treats as nothing to draw.
    const RDSize inner{m_nWidth - topLeft.width - topRight.width, m_nHeight - topLeft.height - bottomLeft.height};
    const bool hasBottom = m_nHeight > bottomLeft.height && m_nWidth > bottomLeft.width + bottomRight.width;

    place(kTopLeft, 0, 0, topLeft);
    place(kTopRight, m_nWidth - topRight.width, 0, topRight);
    place(kBottomLeft, 0, m_nHeight - bottomLeft.height, bottomLeft);
    place(kBottomRight, m_nWidth - bottomRight.width, m_nHeight - bottomRight.height, bottomRight);
    place(kTop, topLeft.width, 0, {inner.width, size[kTop].height});
    place(kBottom, bottomLeft.width, m_nHeight - bottomLeft.height,
          {hasBottom ? inner.width : 0, size[kBottom].height});
    place(kCenter, bottomLeft.width, bottomLeft.height, inner);
    place(kLeft, 0, bottomLeft.height, {size[kLeft].width, inner.height});
    place(kRight, m_nWidth - topRight.width, topRight.height, {size[kRight].width, inner.height});
}

void RDWnd2DImageCL::HideAround()
{
    // The flag makes the hiding happen once after the frame was shown, not at each draw.
    if (!std::exchange(m_bAroundShown, false))
        return;
    for (const int tag : kPieceTags)
        HidePart(tag);
}

/// What lives on the picture's sprite rather than in the call that draws it.
void RDWnd2DImageCL::ApplyEffects(ICanvas* canvas)
{
    auto* picture = GetNode()->GetChildByTag<Engine::Sprite>(kTagPicture);
    if (!picture || !picture->GetFrame())
        return;
    picture->SetFlip(m_bFlipX, m_bFlipY);
    // The program changes only when the grey state does. Setting the normal one at each draw would
    // throw out the mask's program, which is put on just once.
    if (std::exchange(m_bGrayApplied, m_bGrayImage) != m_bGrayImage)
        picture->SetProgram(canvas->GetShader(m_bGrayImage ? kShaderGray : kShaderNormal));
    if (m_bClipAnim)
        ApplyClipAnim(canvas, *picture);
    // While the image is grey the mask's id stays pending, and it is applied at the draw that ends
    // the grey.
    if (m_nMaskTextureID != 0 && !m_bGrayImage)
        ApplyMask(canvas, *picture);
}

void RDWnd2DImageCL::ApplyClipAnim(ICanvas* canvas, Engine::Sprite& picture)
{
    if (!picture.GetProgram() || !picture.GetProgram()->HasUniforms())
        picture.SetProgram(canvas->GetShader(kShaderUvAnim));
    if (Engine::Program* program = picture.GetProgram()) {
        const Engine::SpriteFrame& frame = *picture.GetFrame();
        // Turns a share of the frame into a coordinate of the whole texture: 0.5 of a frame at x
        // 64, 32 wide, in a texture 256 wide is 80 / 256 = 0.3125.
        const auto at = [&frame, rect = frame.GetRect()](Engine::Vec2 share) {
            return ToTexCoord(frame, rect.x + rect.width * share.x, rect.y + rect.height * share.y);
        };
        program->SetUniform("start", at(m_fClipSpeed > 0 ? m_vClipCur : Engine::Vec2(0, 0)));
        program->SetUniform("end", at(m_fClipSpeed > 0 ? Engine::Vec2(1, 1) : m_vClipCur));
    }
    // Moves on only after the uniforms are set, so the first draw shows the starting point itself.
    m_vClipCur = {Approach(m_vClipCur.x, m_vClipTarget.x, m_fClipSpeed),
                  Approach(m_vClipCur.y, m_vClipTarget.y, m_fClipSpeed)};
}

void RDWnd2DImageCL::ApplyMask(ICanvas* canvas, Engine::Sprite& picture)
{
    const auto image = canvas->GetTexture(m_nImageID);
    const auto mask = canvas->GetTexture(m_nMaskTextureID);
    const auto program = image && mask ? canvas->GetShader(kShaderMask) : nullptr;
    // The mask's id is still set at this point, so the next draw tries again.
    if (!program)
        return;
    RDPoint imageOffset, maskOffset;
    image->GetOffset(imageOffset.x, imageOffset.y);
    mask->GetOffset(maskOffset.x, maskOffset.y);
    const RDPoint shift = maskOffset - imageOffset;

    // The uniforms map the picture's texture coordinates to the mask's.
    const Engine::SpriteFrame& maskFrame = *mask->GetSpriteFrame();
    const Engine::Rect& from = picture.GetFrame()->GetRect();
    const Engine::Rect& to = maskFrame.GetRect();
    const Engine::Size imageSheet = picture.GetTexture()->GetSize();
    program->SetUniform("scale", ToTexCoord(maskFrame, imageSheet.width, imageSheet.height));
    // Example in x: with sheets 512 and 256 wide the scale is 2. If the picture starts at 100, the
    // mask at 20 and the shift is 4, the offset is -84 / 256. Picture pixel 110 then maps to 220 /
    // 256 - 84 / 256 in mask pixels of 136 / 256 only if scaled by sheet width, so both values
    // must come from the same pair of sheets.
    program->SetUniform("offset", ToTexCoord(maskFrame, to.x - shift.x - from.x, to.y - shift.y - from.y));
    program->SetUniform("topleft", ToTexCoord(maskFrame, to.x, to.y));
    program->SetUniform("bottomright",
                        ToTexCoord(maskFrame, to.x + mask->GetClipWidth(), to.y + mask->GetClipHeight()));
    program->SetSecondTexture(maskFrame.GetTexture());
    picture.SetProgram(program);
    // Marks the mask as set up; the program stays on the sprite, and a new SetMaskTextureID starts
    // this again.
    m_nMaskTextureID = 0;
}

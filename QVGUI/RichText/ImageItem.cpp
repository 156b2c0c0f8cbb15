/*
 * Draws one picture with its offset and scale, and a frame round the item's place while it is
 * click-selected.
 */
#include "QVGUI/RichText/ImageItem.h"

#include "QVGUI/Core/CanvasTransform.h"

namespace {

constexpr int kSlotImage = 107;
constexpr int kSlotFrame = 108;  // and the next three
constexpr int kFrameEdges = 4;

}  // namespace

void ImageItem::Render(ICanvas* canvas)
{
    const RDPoint at = GetDrawPos(canvas);
    if (const auto texture = canvas->GetTexture(m_imageId)) {
        const float scale = IsScaled(m_scale) ? m_scale : 1;
        // The transform ends with this block, so the frame is drawn unscaled, and it appears even
        // when there is no texture.
        const CanvasTransform scaled(canvas, {}, {scale, scale});
        canvas->Draw(at.x + m_offset.x, at.y + m_offset.y, texture, kOpaqueWhite, kSlotImage, GetNode());
    }
    DrawSelection(canvas, at);
}

void ImageItem::DrawSelection(ICanvas* canvas, RDPoint at)
{
    if (m_clickSelected) {
        // An item of 30 by 30 at (10, 20) gets the edges 9, 18, 40 and 50.
        const RDRect frame = RDRect::FromEdges(at.x - 1, at.y - 2, at.x + m_width, at.y + m_height);
        canvas->DrawRect(frame, kOpaqueWhite, GetNode(), kSlotFrame);
        return;
    }
    for (int edge = 0; edge < kFrameEdges; ++edge)
        HidePart(kSlotFrame + edge);
}

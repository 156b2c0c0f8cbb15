/*
 * Answers an image's size from its texture or, failing that, its hash record, and stretches images
 * by a temporary canvas transform.
 */
#include "QVGUI/Core/GUIAPI.h"

#include "Foundation/Resources/PackFormat.h"
#include "QVGUI/Core/CanvasTransform.h"

std::optional<RDSize> GUIAPI::GetImageSize(ICanvas* canvas, int64_t imageId)
{
    if (!canvas || imageId == 0 || !canvas->IsTextureExist(imageId))
        return std::nullopt;
    if (const auto texture = canvas->GetTexture(imageId))
        return RDSize{texture->GetWidth(), texture->GetHeight()};
    if (const TextureHashInfo* record = canvas->GetTextrueHashInfo(imageId))
        return RDSize{record->originalWidth, record->originalHeight};
    return std::nullopt;
}

void GUIAPI::DrawScale(ICanvas* canvas, int64_t imageId, int x, int y, int width, int height, Engine::Node* node,
                       int tag)
{
    if (width <= 0 || height <= 0)
        return;
    const auto texture = canvas->GetTexture(imageId);
    // Without a size there is no ratio to stretch by, so the image is drawn plainly at the corner.
    if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) {
        canvas->Draw(x, y, texture, kOpaqueWhite, tag, node);
        return;
    }
    const CanvasTransform stretched(canvas, MiddleOf(*texture), ScaleToFit(*texture, {width, height}));
    // The transform centres the picture on its middle, hence the rectangle's middle here: 100 x 40
    // at (10, 20) is drawn at (60, 40).
    canvas->Draw(x + width / 2, y + height / 2, imageId, tag, node);
}

#pragma once

#include "Foundation/Drawing/EngineFwd.h"
#include "Foundation/Drawing/RDTypes.h"

#include <optional>

class ICanvas;

/// Drawing helpers of a few controls.
namespace GUIAPI {

/// The images of a framed background.
struct DlgBack {
    uint32_t topLeft = 0, top = 0, topRight = 0;
    uint32_t left = 0, center = 0, right = 0;
    uint32_t bottomLeft = 0, bottom = 0, bottomRight = 0;
    RDColor color = kOpaqueWhite;
};

/// The untrimmed size of an image, also while it is still loading; nothing for an unknown id or without a canvas.
std::optional<RDSize> GetImageSize(ICanvas* canvas, int64_t imageId);

/// Draws an image stretched over a rectangle.
void DrawScale(ICanvas* canvas, int64_t imageId, int x, int y, int width, int height, Engine::Node* node, int tag);

// Scripts can ask for tiled backgrounds, but this client shows none: its frames come from SetAroundImage.
inline void DrawDlgBack(ICanvas*, int /*x*/, int /*y*/, const DlgBack&, Engine::Node*, int /*tag*/) {}
inline void DrawFlat(ICanvas*, int64_t /*imageId*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/, RDColor,
                     Engine::Node*, int /*tag*/)
{}
inline void DrawFlatLR(ICanvas*, int64_t /*leftImage*/, int64_t /*middleImage*/, int64_t /*rightImage*/, int /*x*/,
                       int /*y*/, int /*width*/, int /*height*/, RDColor, Engine::Node*, int /*tag*/)
{}
inline void DrawFlatAround(ICanvas*, int /*x*/, int /*y*/, int /*width*/, int /*height*/, const DlgBack&, Engine::Node*,
                           int /*tag*/)
{}

}  // namespace GUIAPI

// For controls whose parts come and go. Drawing is retained, so such a control hides all its parts before a pass, and
// the pass shows again those that it draws.
#pragma once

#include "Foundation/Drawing/ICanvas.h"
#include "Platform/Engine/Node.h"

/// Hides the children with a tag of `firstTag` or more. The nodes of child windows carry no tag.
inline void HideParts(Engine::Node& node, int firstTag)
{
    for (const auto& part : node.GetChildren()) {
        if (part->GetTag() >= firstTag)
            part->SetVisible(false);
    }
}

/// Takes the result of a drawing call, which may be null. Parts of one z order lie as they were first drawn.
inline void SetPartZOrder(Engine::Node* part, int zOrder)
{
    if (part && part->GetZOrder() != zOrder)
        part->SetZOrder(zOrder);
}

/// Empty without a canvas, for image 0, and while the image is on its way.
inline ICanvas::TexturePtr LoadedTexture(ICanvas* canvas, int64_t image)
{
    return canvas && image != 0 ? canvas->GetTexture(image) : ICanvas::TexturePtr();
}

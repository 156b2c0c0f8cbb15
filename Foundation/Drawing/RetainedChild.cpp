/*
 * Works out engine anchors, which are fractions of a picture's size with y counted from the
 * bottom.
 */
#include "Foundation/Drawing/RetainedChild.h"

#include "Foundation/Drawing/ICanvas.h"

Engine::Vec2 CalculateAnchor(Engine::Size picture, const CanvasCenter& center)
{
    // An empty picture would lead to a division by zero.
    if (picture.width <= 0 || picture.height <= 0)
        return kTopLeftAnchor;
    // The centre's y counts from the top, hence the 1 minus: (25, 10) in a picture of 100 by 50
    // gives (0.25, 0.8).
    return {center.x / picture.width, 1 - center.y / picture.height};
}

Engine::Vec2 CalculateAnchorByTexture(const ITexture& texture, const CanvasCenter& center)
{
    return CalculateAnchor({texture.GetWidth(), texture.GetHeight()}, center);
}

Engine::Vec2 CalculateAnchorByFormat(int format)
{
    static constexpr Engine::Vec2 kAnchors[] = {
        {0, 1},   {0.5, 1},   {1, 1},    // top
        {0, 0.5}, {0.5, 0.5}, {1, 0.5},  // middle
        {0, 0},   {0.5, 0},   {1, 0.5},  // bottom, whose right is the middle's: callers place pictures by that
    };
    return format >= kAlignTopLeft && format <= kAlignBottomRight ? kAnchors[format] : kTopLeftAnchor;
}

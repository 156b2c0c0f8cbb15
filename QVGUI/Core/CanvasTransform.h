#pragma once

#include "Foundation/Drawing/ICanvas.h"
#include "Platform/Engine/Geometry.h"

/// Sets the centre, scale and angle that pictures are drawn with, until it goes out of scope.
class CanvasTransform {
public:
    /// `center` is the picture's pixel that lies at the drawing position; the angle is in radians.
    CanvasTransform(ICanvas* canvas, Engine::Vec2 center, Engine::Vec2 scale = {1, 1}, float angle = 0)
        : m_canvas(canvas), m_center(canvas->GetCenter()), m_scale(canvas->GetScaleW(), canvas->GetScaleH()),
          m_angle(canvas->GetAngle())
    {
        canvas->SetCenter(center.x, center.y, 0);
        canvas->SetScaleAndAngle(scale.x, scale.y, angle);
    }
    ~CanvasTransform()
    {
        m_canvas->SetCenter(m_center.x, m_center.y, m_center.z);
        m_canvas->SetScaleAndAngle(m_scale.x, m_scale.y, m_angle);
    }
    CanvasTransform(const CanvasTransform&) = delete;
    CanvasTransform& operator=(const CanvasTransform&) = delete;

private:
    ICanvas* m_canvas;
    CanvasCenter m_center;
    Engine::Vec2 m_scale;
    float m_angle;
};

/// A scale within a hundredth of 1 counts as none.
constexpr bool IsScaled(float scale)
{
    return scale < 0.99f || scale > 1.01f;
}

/// In whole pixels, so that an unscaled picture stays sharp.
inline Engine::Vec2 MiddleOf(const ITexture& texture)
{
    return {texture.GetWidth() / 2, texture.GetHeight() / 2};
}

inline Engine::Vec2 ScaleToFit(const ITexture& texture, RDSize size)
{
    const auto ratio = [](int wanted, int own) { return own > 0 ? static_cast<float>(wanted) / own : 1.0f; };
    return {ratio(size.width, texture.GetWidth()), ratio(size.height, texture.GetHeight())};
}

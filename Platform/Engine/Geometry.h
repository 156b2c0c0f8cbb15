// The engine's small value types. In node space y grows upwards; in a texture it grows downwards.
#pragma once

#include <cstdint>

namespace Engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, since most of the game counts in whole pixels.
    constexpr Vec2(auto xValue, auto yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(auto left, auto top, auto w, auto h)
        : x(static_cast<float>(left)), y(static_cast<float>(top)), width(static_cast<float>(w)),
          height(static_cast<float>(h))
    {}

    bool operator==(const Rect&) const = default;
    constexpr Size GetSize() const { return {width, height}; }
    /// Edges included.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color FromArgb(uint32_t argb)
    {
        return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    }
    constexpr uint32_t ToArgb() const { return uint32_t(a) << 24 | r << 16 | g << 8 | b; }

    bool operator==(const Color&) const = default;
    /// Tints one colour by the other.
    constexpr Color operator*(Color o) const
    {
        return {uint8_t(r * o.r / 255), uint8_t(g * o.g / 255), uint8_t(b * o.b / 255), uint8_t(a * o.a / 255)};
    }
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that collapses the plane has no inverse, and gives the identity.
    constexpr Transform Inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0)
            return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace Engine

// A picture in memory, in Cairo's own pixel format (premultiplied ARGB).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using cairo_t = struct _cairo;

namespace Resources {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Tone {
    double brightness = 1;
    double saturation = 1;
};

class Bitmap {
public:
    Bitmap() = default;
    /// Transparent throughout.
    Bitmap(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Paint(const std::function<void(cairo_t*)>& painter);
    /// Blends this picture onto a Cairo context.
    void DrawOn(cairo_t* cairo, double x, double y) const;
    /// Copies `picture` and repeats its edge once around it, so that filtering never reaches a neighbour in an atlas.
    void PasteWithBorder(const Bitmap& picture, int x, int y);

    Bitmap Cropped(const PixelRect& rect) const;
    Bitmap Toned(const Tone& tone) const;
    /// A small rectangle around all that is visible, whose middle is a whole number of pixels from the picture's.
    PixelRect TrimRect() const;

    std::string ToStraightRgba() const;
    std::string ToJpeg() const;
    std::string ToPng() const;
    std::string ToTga() const;

    /// The pixels as they lie in memory, compressed for the cache.
    std::string Save() const;
    void Restore(std::string_view saved);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y * m_width + x); }

    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

}  // namespace Resources

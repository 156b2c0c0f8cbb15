/*
 * Copies coverage bitmaps into shared textures and returns the rectangle and texture coordinates
 * that draw them. Add pads the bitmap, has MakeRoom settle where it goes, uploads it there and
 * moves the cursor to the right. The cursor and the shelf bounds describe the newest page alone,
 * so earlier pages are not written again.
 */
#include "Platform/Engine/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPageSide = 1024;
/// A transparent white border, for the filter to blend with when text is scaled.
constexpr int kBorder = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Get()
{
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

void GlyphAtlas::MakeRoom(int width, int height)
{
    // With the cursor at 1000, a glyph 30 wide would end at 1030, so it opens a new shelf below
    // the tallest glyph of the current one.
    if (m_x + width > kPageSide) {
        m_x = 0;
        m_shelfTop = m_shelfBottom;
    }
    if (m_pages.empty() || m_shelfTop + height > kPageSide) {
        const std::string blank(kPageSide * kPageSide * 2, '\0');
        m_pages.push_back(Texture::FromPixels(blank, PixelFormat::GreyAlpha88, kPageSide, kPageSide));
        m_x = m_shelfTop = m_shelfBottom = 0;
    }
    m_shelfBottom = std::max(m_shelfBottom, m_shelfTop + height);
}

Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide)
        return {};

    std::string pixels(width * height * 2, '\0');
    // Clear pixels stay white too, so that filtering at an edge fades the alpha without darkening
    // the colour.
    for (size_t i = 0; i < pixels.size(); i += 2)
        pixels[i] = '\xFF';
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            pixels[((y + kBorder) * width + x + kBorder) * 2 + 1] = bitmap.coverage[y * bitmap.width + x];
    }
    MakeRoom(width, height);
    const int x = std::exchange(m_x, m_x + width);
    m_pages.back()->Update(x, m_shelfTop, width, height, pixels);

    const auto texCoord = [](int pixel) { return float(pixel + kBorder) / kPageSide; };
    return {m_pages.back().Get(),
            {.left = float(bitmap.left),
             .bottom = float(bitmap.top - bitmap.height),
             .right = float(bitmap.left + bitmap.width),
             .top = float(bitmap.top),
             .uLeft = texCoord(x),
             .vBottom = texCoord(m_shelfTop + bitmap.height),
             .uRight = texCoord(x + bitmap.width),
             .vTop = texCoord(m_shelfTop)}};
}

}  // namespace Engine

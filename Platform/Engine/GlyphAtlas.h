// The textures that all fonts, sizes and outlines share, so that all text on the screen batches together.
#pragma once

#include "Platform/Engine/Paint.h"
#include "Platform/Engine/Texture.h"

#include <vector>

namespace Engine {

/// How much of each pixel a character covers.
struct GlyphBitmap {
    int left = 0;  ///< from the pen
    int top = 0;   ///< above the baseline
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

struct Glyph {
    Texture* page = nullptr;  ///< null when there is nothing to draw
    TexturedRect rect{};      ///< about the pen on the baseline
    float advance = 0;
};

/// Packs glyphs on shelves, and never forgets one.
class GlyphAtlas {
public:
    static GlyphAtlas& Get();

    Glyph Add(const GlyphBitmap& bitmap);

private:
    GlyphAtlas() = default;
    void MakeRoom(int width, int height);

    std::vector<RefPtr<Texture>> m_pages;
    int m_x = 0;
    int m_shelfTop = 0;
    int m_shelfBottom = 0;
};

}  // namespace Engine

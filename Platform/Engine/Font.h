// A typeface at one size. It rasterises each character once, into the glyph atlas.
#pragma once

#include "Platform/Engine/GlyphAtlas.h"

#include <unordered_map>

struct FT_FaceRec_;

namespace Engine {

class Font {
public:
    /// Lives as long as the process. The system's font stands in for an absent file, and for missing characters.
    static Font& Get(std::string_view file, int size);

    int GetSize() const { return m_size; }
    int GetAscent() const { return m_ascent; }
    int GetLineHeight() const { return m_lineHeight; }
    /// With an outline width, the character grown by that many pixels on every side.
    const Glyph& GetGlyph(char32_t character, int outlineWidth);

private:
    Font(FT_FaceRec_* face, int size);
    Glyph Rasterise(char32_t character, int outlineWidth) const;

    FT_FaceRec_* m_face;  ///< null: the system's
    int m_size;
    int m_ascent;
    int m_lineHeight;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
};

}  // namespace Engine

/*
 * Turns characters into atlas glyphs with FreeType. Font::Get shares one Font per face and size,
 * and GetGlyph rasterises a character once per outline width and keeps the result. Characters that
 * the face lacks come from a system font, fitted into fixed cells. Fonts of different sizes share
 * a face and its single glyph slot, so Rasterise sets the size each time and copies the bitmap
 * out.
 */
#include "Platform/Engine/Font.h"

#include "Platform/Engine/Counters.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Engine {
namespace {

constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSystemMonospacedFace = 1;
constexpr int kMaxFontSize = 512;
constexpr float kUnitsPerPixel = 64;  // FreeType's 26.6 numbers

// A failure is stored as null, so each path and index is tried and logged once.
FT_Face OpenFace(const std::string& path, int index)
{
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    static auto& faces = *new std::map<std::pair<std::string, int>, FT_Face>;
    const auto [entry, isNew] = faces.try_emplace({path, index});
    if (isNew && (FT_New_Face(library, path.c_str(), index, &entry->second) != 0 || !FT_IS_SCALABLE(entry->second))) {
        LogError("Cannot read the font %s", path.c_str());
        entry->second = nullptr;
    }
    return entry->second;
}

FT_Face SystemFace()
{
    return OpenFace(kSystemFontFile, kSystemMonospacedFace);
}

/// Squeezes the loaded character into a cell of that width, or centres it there.
void FitToCell(FT_GlyphSlot slot, float cell)
{
    const float advance = slot->advance.x / kUnitsPerPixel;
    if (advance > cell) {
        // The matrix holds 16.16 numbers, where 0x10000 is 1. An advance of 12.5 in a cell of 10
        // gives 0.8, or 52429; the height stays.
        const FT_Matrix squeeze{std::lround(0x10000 * cell / advance), 0, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &squeeze);
    } else {
        // Shifts by whole pixels: 13 in a cell of 16 leaves 1.5 on each side, so it moves by 1.
        FT_Outline_Translate(&slot->outline, std::floor((cell - advance) / 2) * kUnitsPerPixel, 0);
    }
}

GlyphBitmap BitmapOf(FT_GlyphSlot slot)
{
    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top, int(source.width), int(source.rows), {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

/// Stamps the bitmap at every offset within the radius, each stamp over the others.
GlyphBitmap Grown(const GlyphBitmap& bitmap, int radius)
{
    GlyphBitmap grown{
        bitmap.left - radius, bitmap.top + radius, bitmap.width + 2 * radius, bitmap.height + 2 * radius, {}};
    grown.coverage.resize(grown.width * grown.height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Rounds the corners softly: at radius 2, the offset (2, 0) weighs 1, (2, 1) about
            // 0.76 and (2, 2) about 0.17.
            const float weight = std::clamp<float>(radius + 1 - std::hypot(dx, dy), 0, 1);
            for (int y = 0; y < bitmap.height; ++y) {
                uint8_t* row = &grown.coverage[(y + radius + dy) * grown.width + radius + dx];
                // Each stamp fills a share of what is still uncovered, so the sum never passes
                // 255: 100 under a full pixel of weight 0.5 becomes 177.
                for (int x = 0; x < bitmap.width; ++x)
                    row[x] += (255 - row[x]) * bitmap.coverage[y * bitmap.width + x] * weight / 255;
            }
        }
    }
    return grown;
}

}  // namespace

Font& Font::Get(std::string_view file, int size)
{
    static auto& facesByName = *new std::map<std::string, FT_Face, std::less<>>;
    static auto& fonts = *new std::map<std::pair<FT_Face, int>, Font>;

    auto face = facesByName.find(file);
    if (face == facesByName.end()) {
        const std::string path = FileSystem::FullPath(file);
        // A file that is not found is remembered as null too, and its Font draws from the system
        // face.
        face = facesByName.emplace(file, path.empty() ? nullptr : OpenFace(path, 0)).first;
    }
    const std::pair key{face->second, std::clamp(size, 1, kMaxFontSize)};
    const auto font = fonts.find(key);
    // Map entries do not move, so the returned reference stays valid as fonts are added.
    return font != fonts.end() ? font->second : fonts.emplace(key, Font(key.first, key.second)).first->second;
}

Font::Font(FT_Face face, int size) : m_face(face), m_size(size), m_ascent(size), m_lineHeight(size)
{
    if (const FT_Face measured = face ? face : SystemFace()) {
        const float scale = float(size) / measured->units_per_EM;
        m_ascent = std::lround(measured->ascender * scale);
        // The descender is negative below the baseline: 900 and -200 of 1000 units at size 20 give
        // an ascent of 18 and a line height of 22.
        m_lineHeight = m_ascent - std::lround(measured->descender * scale);
    }
}

const Glyph& Font::GetGlyph(char32_t character, int outlineWidth)
{
    // The outline width fills the upper 32 bits, so the same character with another outline is
    // another entry.
    const auto [entry, isNew] = m_glyphs.try_emplace(uint64_t(outlineWidth) << 32 | character);
    if (isNew)
        entry->second = Rasterise(character, outlineWidth);
    return entry->second;
}

Glyph Font::Rasterise(char32_t character, int outlineWidth) const
{
    ++GetCounters().glyphsRasterised;
    // Index 0 means that the face has no such character.
    const bool inOwnFace = m_face && FT_Get_Char_Index(m_face, character) != 0;
    const FT_Face face = inOwnFace ? m_face : SystemFace();
    if (!face || FT_Set_Pixel_Sizes(face, 0, m_size) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    float advance = face->glyph->advance.x / kUnitsPerPixel;
    if (!inOwnFace) {
        // The game measures text by counting characters, so carets and runs of rich text line up only in cells.
        advance = character < 0x80 ? m_size / 2.0f : m_size;
        // At size 24 the cell is 12 pixels for ASCII and 24 for the rest. Fitting changes the
        // outline, so it has to precede rendering.
        FitToCell(face->glyph, advance);
    }
    Glyph glyph;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const GlyphBitmap bitmap = BitmapOf(face->glyph);
        if (!bitmap.coverage.empty())
            glyph = GlyphAtlas::Get().Add(outlineWidth > 0 ? Grown(bitmap, outlineWidth) : bitmap);
    }
    // Set after Add has replaced the glyph; a space has no coverage and takes no atlas room, but
    // still advances.
    glyph.advance = advance;
    return glyph;
}

}  // namespace Engine

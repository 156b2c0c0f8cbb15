// A node that shows UTF-8 text from the shared glyph atlas. Its anchor starts at the centre.
#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Paint.h"

namespace Engine {

class Font;

/// The content size follows the text, and grows by the outline's width on every side. A line feed starts a new line.
/// Under a parent that scales it evenly, the text is drawn in the font's size as shown, so that it stays sharp.
class Label : public Node {
public:
    /// `size` is the em in pixels. When `fontFile` is absent the system's font stands in, at fixed widths: half an em
    /// for ASCII and a whole one for the rest.
    Label(std::string_view text, std::string_view fontFile, int size);

    void SetText(std::string_view text);
    const std::string& GetText() const { return m_text; }
    void SetFont(std::string_view fontFile, int size);
    int GetFontSize() const;

    /// Changing a colour costs nothing.
    void SetTextColor(Color color) { m_textColor = color; }
    /// A width of 0 removes the outline.
    void SetOutline(Color color, int width = 1);
    Color GetOutlineColor() const { return m_outlineColor; }

protected:
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;

private:
    /// Consecutive rectangles that lie on one page of the atlas and share a colour.
    struct Run {
        Texture* page;
        bool isOutline;
        size_t count;
    };
    struct Glyphs {
        std::vector<TexturedRect> rects;
        std::vector<Run> runs;
    };

    void LayOut();
    /// Returns the content size.
    Size LayOut(Font& font, int outlineWidth, Glyphs& glyphs) const;
    float AddGlyphs(Font& font, int outlineWidth, int outlineInset, float firstBaseline, Glyphs& glyphs) const;
    void DrawGlyphs(Renderer& renderer, const Glyphs& glyphs, const Transform& toScreen, Color tint) const;

    std::string m_text;
    std::string m_fontFile;
    Font* m_font;
    Color m_textColor;
    Color m_outlineColor{0, 0, 0, 255};
    int m_outlineWidth = 0;
    Glyphs m_glyphs;
    /// The text laid out anew in the font's size as it is shown, under a scaled parent; 0 until needed.
    int m_shownSize = 0;
    Glyphs m_shownGlyphs;
};

}  // namespace Engine

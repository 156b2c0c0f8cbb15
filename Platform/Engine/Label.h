// A node that shows UTF-8 text from the shared glyph atlas. Its anchor starts at the centre.
#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Paint.h"

namespace Engine {

class Font;

/// The content size follows the text, and grows by the outline's width on every side. A line feed starts a new line.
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
    Color GetTextColor() const { return m_textColor; }
    /// A width of 0 removes the outline.
    void SetOutline(Color color, int width = 1);
    Color GetOutlineColor() const { return m_outlineColor; }
    int GetOutlineWidth() const { return m_outlineWidth; }

protected:
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;

private:
    /// Consecutive rectangles that lie on one page of the atlas and share a colour.
    struct Run {
        Texture* page;
        bool isOutline;
        size_t count;
    };

    void LayOut();
    float AddGlyphs(int outlineWidth, float firstBaseline);

    std::string m_text;
    Font* m_font;
    Color m_textColor;
    Color m_outlineColor{0, 0, 0, 255};
    int m_outlineWidth = 0;
    std::vector<TexturedRect> m_rects;
    std::vector<Run> m_runs;
};

}  // namespace Engine

#pragma once

#include "QVGUI/RichText/RichEditRenderItem.h"

/// A run of text in one colour on one line: plain, a link, or struck through.
class TextItem : public RichEditRenderItem {
public:
    TextItem(const RDWnd2DRichEditCL& owner, std::string text, RDColor color);

    void Render(ICanvas* canvas) override { DrawColorFont(canvas, m_color); }
    RichItemType GetType() const override { return kRichText; }
    std::string GetStr() const override { return m_text; }

    void SetColor(RDColor color) { m_color = color; }
    RDColor GetColor() const { return m_color; }
    /// 0 is none.
    void SetBackColor(RDColor color) { m_backColor = color; }
    void SetUnderline(bool underline) { m_underline = underline; }
    bool HasUnderline() const { return m_underline; }
    /// Gives up the last bytes of its text; the owner sets the width that is left.
    std::string CutTail(size_t length);

protected:
    void DrawColorFont(ICanvas* canvas, RDColor color);

private:
    void DrawBack(ICanvas* canvas, RDPoint at);

    RDColor m_color;
    RDColor m_backColor;
    bool m_underline = false;
    std::string m_text;
    std::string m_utf8;  // made by the first draw
};

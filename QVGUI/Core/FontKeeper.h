#pragma once

#include "Foundation/Drawing/ICanvas.h"

/// Selects the canvas's present font again when it goes out of scope.
class FontKeeper {
public:
    explicit FontKeeper(ICanvas* canvas) : m_canvas(canvas), m_font(canvas->GetCurFont()) {}
    ~FontKeeper()
    {
        if (m_font && m_font != m_canvas->GetCurFont())
            m_canvas->SetCurFont(m_font->FontUseName);
    }
    FontKeeper(const FontKeeper&) = delete;
    FontKeeper& operator=(const FontKeeper&) = delete;

private:
    ICanvas* m_canvas;
    const IRDFont* m_font;
};

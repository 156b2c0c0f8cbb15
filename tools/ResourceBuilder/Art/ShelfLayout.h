// Places rectangles in rows from the top left, as atlas pages and contact sheets need.
#pragma once

#include "tools/ResourceBuilder/Art/Bitmap.h"

#include <algorithm>
#include <optional>

namespace Resources {

class ShelfLayout {
public:
    ShelfLayout(int maxWidth, int maxHeight) : m_maxWidth(maxWidth), m_maxHeight(maxHeight) {}

    /// Nothing when there is no room. The first rectangle is taken whatever its size.
    std::optional<PixelRect> Place(int width, int height)
    {
        const bool fitsInRow = m_rowEnd + width <= m_maxWidth;
        const PixelRect rect{fitsInRow ? m_rowEnd : 0, fitsInRow ? m_rowTop : m_height, width, height};
        if (m_height > 0 && rect.y + height > m_maxHeight)
            return std::nullopt;
        m_rowEnd = rect.x + width;
        m_rowTop = rect.y;
        m_width = std::max(m_width, m_rowEnd);
        m_height = std::max(m_height, rect.y + height);
        return rect;
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_maxWidth;
    int m_maxHeight;
    int m_width = 0;
    int m_height = 0;
    int m_rowTop = 0;
    int m_rowEnd = 0;
};

}  // namespace Resources

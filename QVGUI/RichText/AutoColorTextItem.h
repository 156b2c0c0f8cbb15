#pragma once

#include "QVGUI/RichText/TextItem.h"

#include <span>

/// A text that steps through colours of the palette, one a second.
class AutoColorTextItem : public TextItem {
public:
    static constexpr size_t kMaxColors = 16;
    static constexpr int kNoColor = -1;

    using TextItem::TextItem;

    /// Indexes into RDColor::COLORTABLE; those that are kNoColor are skipped.
    void SetColorIndex(std::span<const int> indexes);
    void Render(ICanvas* canvas) override;

private:
    void AdvanceColor();

    std::vector<int> m_indexes;
    size_t m_next = 0;
    uint32_t m_changeTick = 0;
};

/*
 * Changes the text's colour while rendering, taking the next palette index once more than a second
 * has passed since the last change.
 */
#include "QVGUI/RichText/AutoColorTextItem.h"

#include "Foundation/Core/TickCount.h"

namespace {

constexpr uint32_t kColorMs = 1000;

}  // namespace

void AutoColorTextItem::SetColorIndex(std::span<const int> indexes)
{
    // The cut to 16 comes first, so a seventeenth index is lost even if kNoColor entries are then
    // removed.
    m_indexes.assign(indexes.begin(), indexes.begin() + std::min(indexes.size(), kMaxColors));
    std::erase(m_indexes, kNoColor);
    m_next = 0;
}

void AutoColorTextItem::Render(ICanvas* canvas)
{
    if (!m_indexes.empty() && RDGetTickCount() - m_changeTick > kColorMs)
        AdvanceColor();
    TextItem::Render(canvas);
}

void AutoColorTextItem::AdvanceColor()
{
    const int index = m_indexes[m_next];
    m_next = (m_next + 1) % m_indexes.size();
    m_changeTick = RDGetTickCount();
    // An index outside the table uses up its turn without changing the colour.
    if (index >= 0 && index < RDColor::kTableSize)
        SetColor(RDColor::COLORTABLE[index]);
}

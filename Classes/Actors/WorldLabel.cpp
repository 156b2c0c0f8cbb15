#include "Classes/Actors/WorldLabel.h"

#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Text/StringHelper.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct FontChoice {
    std::string_view useName;
    int size;  ///< when the font table lacks the name
};
constexpr FontChoice kFonts[] = {{"small", 14}, {"HpFont", 12}};

/// Between two labels, so that their outlines do not touch.
constexpr float kLabelGap = 2;
/// The placed boxes are kept by columns of at least this width across the way they move, and at most so many.
constexpr float kColumnWidth = 64;
constexpr float kMostColumns = 64;
/// Boxes that need more moves than this each are not nearly in order.
constexpr size_t kInsertionSortMoves = 4;

}  // namespace

Engine::Label* AddWorldLabel(Engine::Node& parent, std::string_view text, RDColor color, WorldFont font)
{
    const FontChoice& choice = kFonts[static_cast<size_t>(font)];
    const IRDFont* listed = FontSetting::GetInstance()->getFontSetByUseName(choice.useName);
    const auto label =
        Engine::MakeRef<Engine::Label>(StringHelper::convertGBKToUTF8(text, true), listed ? listed->FontName : "",
                                       listed ? listed->FontWidth : choice.size);
    label->SetTextColor(Engine::Color::FromArgb(color));
    label->SetOutline(Engine::Color::FromArgb(0xFF101010));
    parent.AddChild(label, 1);
    return label.Get();
}

template <class Before>
bool LabelSpreader::SortNearlySorted(const Before& before)
{
    size_t movesLeft = m_entries.size() * kInsertionSortMoves;
    for (size_t i = 1; i < m_entries.size(); ++i) {
        if (!before(m_entries[i], m_entries[i - 1]))
            continue;
        const Entry entry = m_entries[i];
        size_t j = i;
        for (; j > 0 && before(entry, m_entries[j - 1]); --j) {
            if (--movesLeft == 0) {
                m_entries[j] = entry;
                return false;
            }
            m_entries[j] = m_entries[j - 1];
        }
        m_entries[j] = entry;
    }
    return true;
}

void SpreadLabels(std::span<LabelBox*> boxes, Clearing way, float maxShift)
{
    LabelSpreader spreader;
    for (LabelBox* box : boxes)
        spreader.Add(box);
    spreader.Spread(way, maxShift);
}

void LabelSpreader::Spread(Clearing way, float maxShift)
{
    if (m_boxes.size() < 2) {
        for (LabelBox* box : m_boxes)
            box->shift = 0;
        m_boxes.clear();
        m_lastBoxes.clear();
        return;
    }
    const auto entryOf = [way](LabelBox* box, uint32_t order) {
        Entry entry = way == Clearing::Up
                          ? Entry{0, box->left, box->left + box->width, box->bottom, box->height, 0, order, box}
                          : Entry{0, box->bottom, box->bottom + box->height, box->left, box->width, 0, order, box};
        entry.key = entry.along + box->shift;
        return entry;
    };
    const auto before = [](const Entry& a, const Entry& b) {
        return std::tie(a.key, a.across, a.order) < std::tie(b.key, b.across, b.order);
    };
    m_entries.clear();
    // The same boxes as the frame before mostly keep their order, which is then nearly sorted already. The order
    // breaks every tie, so that any sort comes to the same.
    if (m_boxes == m_lastBoxes) {
        for (const uint32_t order : m_lastOrder)
            m_entries.push_back(entryOf(m_boxes[order], order));
        if (!SortNearlySorted(before))
            std::ranges::sort(m_entries, before);
    } else {
        for (LabelBox* box : m_boxes)
            m_entries.push_back(entryOf(box, static_cast<uint32_t>(m_entries.size())));
        std::ranges::sort(m_entries, before);
    }
    std::swap(m_boxes, m_lastBoxes);
    m_boxes.clear();
    m_lastOrder.clear();
    for (const Entry& entry : m_entries)
        m_lastOrder.push_back(entry.order);

    float across = m_entries.front().across, acrossEnd = m_entries.front().acrossEnd, longest = 0;
    for (const Entry& entry : m_entries) {
        across = std::min(across, entry.across);
        acrossEnd = std::max(acrossEnd, entry.acrossEnd);
        longest = std::max(longest, entry.length);
    }
    // Each placed box is listed in every column that it covers, in the order of where it starts.
    const float width = std::max(kColumnWidth, (acrossEnd - across) / kMostColumns);
    const auto columnCount = static_cast<size_t>((acrossEnd - across) / width) + 1;
    const auto columnOf = [&](float at) {
        return static_cast<size_t>(std::clamp((at - across) / width, 0.0f, static_cast<float>(columnCount - 1)));
    };
    if (m_columns.size() < columnCount)
        m_columns.resize(columnCount);
    for (size_t column = 0; column < columnCount; ++column)
        m_columns[column].clear();

    m_placed.resize(m_entries.size());
    for (size_t index = 0; index < m_entries.size(); ++index) {
        Entry& entry = m_entries[index];
        // The placed boxes of the columns beside it that come within the gap of where it may stand, walked up in
        // the order of where they start, merged from the columns: it rises over each that it meets until it finds a
        // gap, or goes further than it may. A box listed in two columns is met twice, which changes nothing.
        const float reach = entry.along + maxShift + entry.length + kLabelGap;
        m_cursors.clear();
        for (size_t column = columnOf(entry.across - kLabelGap); column <= columnOf(entry.acrossEnd + kLabelGap);
             ++column) {
            const std::vector<int32_t>& placedHere = m_columns[column];
            const auto next =
                std::ranges::lower_bound(placedHere, entry.along - longest - kLabelGap, {},
                                         [this](int32_t other) { return m_placed[static_cast<size_t>(other)].start; });
            if (next != placedHere.end())
                m_cursors.push_back({std::to_address(next), std::to_address(placedHere.end())});
        }
        float start = entry.along;
        while (!m_cursors.empty()) {
            size_t lowest = 0;
            for (size_t cursor = 1; cursor < m_cursors.size(); ++cursor)
                if (m_placed[static_cast<size_t>(*m_cursors[cursor].at)].start <
                    m_placed[static_cast<size_t>(*m_cursors[lowest].at)].start)
                    lowest = cursor;
            const Placed& placed = m_placed[static_cast<size_t>(*m_cursors[lowest].at)];
            if (placed.start >= reach || placed.start >= start + entry.length + kLabelGap)
                break;
            if (placed.across < entry.acrossEnd + kLabelGap && entry.across < placed.acrossEnd + kLabelGap)
                start = std::max(start, placed.end + kLabelGap);
            if (++m_cursors[lowest].at == m_cursors[lowest].end) {
                m_cursors[lowest] = m_cursors.back();
                m_cursors.pop_back();
            }
        }
        const bool crowded = start - entry.along > maxShift;
        entry.shift = crowded ? maxShift : start - entry.along;
        const Placed placed{entry.across, entry.acrossEnd, entry.PlacedStart(), entry.PlacedEnd()};
        m_placed[index] = placed;
        if (crowded)
            continue;  // it overlaps anyway, and the later ones need not clear it
        for (size_t column = columnOf(placed.across); column <= columnOf(placed.acrossEnd); ++column) {
            std::vector<int32_t>& placedHere = m_columns[column];
            // The boxes come about in the order of where they start, so this is mostly at the end.
            auto at = placedHere.end();
            while (at != placedHere.begin() && m_placed[static_cast<size_t>(*(at - 1))].start > placed.start)
                --at;
            placedHere.insert(at, static_cast<int32_t>(index));
        }
    }
    for (const Entry& entry : m_entries)
        entry.box->shift = entry.shift;
}

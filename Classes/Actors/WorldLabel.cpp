#include "Classes/Actors/WorldLabel.h"

#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Text/StringHelper.h"

#include <algorithm>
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
/// The boxes are found in a grid of cells at least this large, and at most so many cells to a side.
constexpr float kCellSize = 64;
constexpr float kMostCells = 64;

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

/// The placed boxes by the cells of a grid that they cover, each cell a linked list. Places outside the grid count
/// as its edge cells.
class LabelSpreader::PlacedGrid {
public:
    PlacedGrid(LabelSpreader& spreader, float across, float acrossEnd, float along, float alongEnd)
        : m_across(across), m_along(along), m_cellAcross(std::max(kCellSize, (acrossEnd - across) / kMostCells)),
          m_cellAlong(std::max(kCellSize, (alongEnd - along) / kMostCells)),
          m_columns(static_cast<int>((acrossEnd - across) / m_cellAcross) + 1),
          m_rows(static_cast<int>((alongEnd - along) / m_cellAlong) + 1), m_first(spreader.m_cells),
          m_links(spreader.m_links)
    {
        m_first.assign(static_cast<size_t>(m_columns * m_rows), -1);
        m_links.clear();
    }

    void Insert(int32_t entry, float across, float acrossEnd, float along, float alongEnd)
    {
        for (int row = Row(along); row <= Row(alongEnd); ++row) {
            for (int column = Column(across); column <= Column(acrossEnd); ++column) {
                int32_t& first = m_first[static_cast<size_t>(row * m_columns + column)];
                m_links.push_back({entry, first});
                first = static_cast<int32_t>(m_links.size() - 1);
            }
        }
    }

    /// Every entry placed in a cell that the range touches, some more than once.
    void Visit(float across, float acrossEnd, float along, float alongEnd, const auto& visit) const
    {
        for (int row = Row(along); row <= Row(alongEnd); ++row) {
            for (int column = Column(across); column <= Column(acrossEnd); ++column) {
                for (int32_t link = m_first[static_cast<size_t>(row * m_columns + column)]; link >= 0;
                     link = m_links[static_cast<size_t>(link)].next)
                    visit(m_links[static_cast<size_t>(link)].entry);
            }
        }
    }

private:
    static int Cell(float offset, float size, int count)
    {
        return static_cast<int>(std::clamp(offset / size, 0.0f, static_cast<float>(count - 1)));
    }
    int Column(float across) const { return Cell(across - m_across, m_cellAcross, m_columns); }
    int Row(float along) const { return Cell(along - m_along, m_cellAlong, m_rows); }

    float m_across, m_along, m_cellAcross, m_cellAlong;
    int m_columns, m_rows;
    std::vector<int32_t>& m_first;
    std::vector<Link>& m_links;
};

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
        return;
    }
    m_entries.clear();
    for (LabelBox* box : m_boxes) {
        const auto order = static_cast<uint32_t>(m_entries.size());
        Entry entry = way == Clearing::Up
                          ? Entry{0, box->left, box->left + box->width, box->bottom, box->height, 0, order, box}
                          : Entry{0, box->bottom, box->bottom + box->height, box->left, box->width, 0, order, box};
        entry.key = entry.along + box->shift;
        m_entries.push_back(entry);
    }
    m_boxes.clear();
    std::ranges::sort(m_entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.key, a.across, a.order) < std::tie(b.key, b.across, b.order);
    });

    float across = m_entries.front().across, acrossEnd = m_entries.front().acrossEnd;
    float along = m_entries.front().along, alongEnd = m_entries.front().along, lengths = 0;
    for (const Entry& entry : m_entries) {
        across = std::min(across, entry.across);
        acrossEnd = std::max(acrossEnd, entry.acrossEnd);
        along = std::min(along, entry.along);
        alongEnd = std::max(alongEnd, entry.along + entry.length);
        lengths += entry.length + kLabelGap;
    }
    PlacedGrid grid(*this, across - kLabelGap, acrossEnd + kLabelGap, along, alongEnd + std::min(maxShift, lengths));

    m_seenBy.assign(m_entries.size(), -1);
    for (size_t index = 0; index < m_entries.size(); ++index) {
        Entry& entry = m_entries[index];
        const auto self = static_cast<int32_t>(index);
        const float reach = entry.along + maxShift + entry.length;
        // The placed boxes beside it that come within the gap of where it may stand, the lowest first.
        m_blocking.clear();
        grid.Visit(entry.across - kLabelGap, entry.acrossEnd + kLabelGap, entry.along - kLabelGap, reach + kLabelGap,
                   [&](int32_t other) {
                       const Entry& placed = m_entries[static_cast<size_t>(other)];
                       if (std::exchange(m_seenBy[static_cast<size_t>(other)], self) == self)
                           return;
                       if (placed.across < entry.acrossEnd + kLabelGap && entry.across < placed.acrossEnd + kLabelGap &&
                           placed.PlacedEnd() + kLabelGap > entry.along && placed.PlacedStart() < reach + kLabelGap)
                           m_blocking.push_back(other);
                   });
        std::ranges::sort(m_blocking, {},
                          [this](int32_t other) { return m_entries[static_cast<size_t>(other)].PlacedStart(); });
        float start = entry.along;
        for (const int32_t other : m_blocking) {
            const Entry& placed = m_entries[static_cast<size_t>(other)];
            if (placed.PlacedStart() >= start + entry.length + kLabelGap)
                break;
            start = std::max(start, placed.PlacedEnd() + kLabelGap);
        }
        entry.shift = std::min(start - entry.along, maxShift);
        grid.Insert(self, entry.across, entry.acrossEnd, entry.PlacedStart(), entry.PlacedEnd());
    }
    for (const Entry& entry : m_entries)
        entry.box->shift = entry.shift;
}

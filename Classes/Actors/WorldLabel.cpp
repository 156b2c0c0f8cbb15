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
        for (LabelBox* box : m_boxes) {
            box->shift = 0;
            box->fit = LabelBox::Fit::Whole;
        }
        m_boxes.clear();
        m_lastBoxes.clear();
        return;
    }
    const auto entryOf = [way](LabelBox* box, uint32_t order) {
        Entry entry{.order = order, .box = box};
        if (way == Clearing::Up) {
            entry.across = box->left;
            entry.acrossEnd = box->left + box->width;
            entry.along = box->bottom;
            entry.length = box->height;
            entry.shortLength = box->shortHeight < box->height ? box->shortHeight : 0;
        } else {
            entry.across = box->bottom;
            entry.acrossEnd = box->bottom + box->height;
            entry.along = box->left;
            entry.length = box->width;
        }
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

    float across = m_entries.front().across, acrossEnd = m_entries.front().acrossEnd;
    m_longest = 0;
    for (const Entry& entry : m_entries) {
        across = std::min(across, entry.across);
        acrossEnd = std::max(acrossEnd, entry.acrossEnd);
        m_longest = std::max(m_longest, entry.length);
    }
    // Each placed box is listed in every column that it covers, in the order of where it starts.
    const float width = std::max(kColumnWidth, (acrossEnd - across) / kMostColumns);
    const auto columnCount = static_cast<size_t>((acrossEnd - across) / width) + 1;
    // Any rising mapping serves, as long as listing and looking up use the same one.
    m_across = across;
    m_columnsPerPixel = 1 / width;
    m_lastColumn = static_cast<float>(columnCount - 1);
    if (m_columns.size() < columnCount)
        m_columns.resize(columnCount);
    // Where a crowd leaves boxes without room, those that can shrink around it start short, so that the first ones
    // do not take all the room in full.
    if (!PlaceAll(columnCount, maxShift)) {
        for (Entry& entry : m_entries)
            entry.shortFirst = entry.shortLength > 0 && std::ranges::any_of(m_entries, [&](const Entry& crowded) {
                                   return crowded.fit == LabelBox::Fit::Crowded &&
                                          crowded.across < entry.acrossEnd + kLabelGap &&
                                          entry.across < crowded.acrossEnd + kLabelGap &&
                                          crowded.along < entry.along + maxShift + entry.length + kLabelGap &&
                                          entry.along < crowded.along + maxShift + crowded.length + kLabelGap;
                               });
        PlaceAll(columnCount, maxShift);
    }
    for (const Entry& entry : m_entries) {
        entry.box->shift = entry.shift;
        entry.box->fit = entry.fit;
    }
}

bool LabelSpreader::PlaceAll(size_t columnCount, float maxShift)
{
    for (size_t column = 0; column < columnCount; ++column)
        m_columns[column].clear();
    bool roomForAll = true;
    for (Entry& entry : m_entries) {
        entry.fit = entry.shortFirst ? LabelBox::Fit::Short : LabelBox::Fit::Whole;
        std::optional<float> shift = FindRoom(entry, entry.shortFirst ? entry.shortLength : entry.length, maxShift);
        if (!shift && entry.fit == LabelBox::Fit::Whole && entry.shortLength > 0) {
            shift = FindRoom(entry, entry.shortLength, maxShift);
            entry.fit = LabelBox::Fit::Short;
        }
        if (!shift) {
            entry.shift = maxShift;
            entry.fit = LabelBox::Fit::Crowded;
            roomForAll = false;
            continue;  // it does not show, and the later ones need not clear it
        }
        entry.shift = *shift;
        const Placed placed{entry.across, entry.acrossEnd, entry.PlacedStart(), entry.PlacedEnd()};
        for (size_t column = ColumnOf(placed.across); column <= ColumnOf(placed.acrossEnd); ++column) {
            std::vector<Placed>& placedHere = m_columns[column];
            // The boxes come about in the order of where they start, so this is mostly at the end.
            auto at = placedHere.end();
            while (at != placedHere.begin() && (at - 1)->start > placed.start)
                --at;
            placedHere.insert(at, placed);
        }
    }
    return roomForAll;
}

size_t LabelSpreader::ColumnOf(float at) const
{
    return static_cast<size_t>(std::clamp((at - m_across) * m_columnsPerPixel, 0.0f, m_lastColumn));
}

std::optional<float> LabelSpreader::FindRoom(const Entry& entry, float length, float maxShift)
{
    // It stands at the lowest place from its own up where it meets none of the placed boxes of the columns beside
    // it. Each column is walked up once, in the order the boxes start, and gives the place to the end of what blocks
    // it; a rise can bring in boxes of the columns walked before, so they are walked on until no column moves it. A
    // box that starts above the highest place it may take does not block it.
    const float reach = entry.along + maxShift + length + kLabelGap;
    m_cursors.clear();
    for (size_t column = ColumnOf(entry.across - kLabelGap); column <= ColumnOf(entry.acrossEnd + kLabelGap);
         ++column) {
        const std::vector<Placed>& placedHere = m_columns[column];
        const auto next = std::ranges::lower_bound(placedHere, entry.along - m_longest - kLabelGap, {}, &Placed::start);
        if (next != placedHere.end())
            m_cursors.push_back({std::to_address(next), std::to_address(placedHere.end())});
    }
    float start = entry.along;
    const auto crowded = [&] { return start - entry.along > maxShift; };
    for (bool moved = true; moved && !crowded();) {
        moved = false;
        for (Cursor& cursor : m_cursors) {
            for (; cursor.at != cursor.end && !crowded(); ++cursor.at) {
                const Placed& placed = *cursor.at;
                if (placed.start >= reach || placed.start >= start + length + kLabelGap)
                    break;
                // One that it clears now it clears wherever it rises to.
                if (placed.across < entry.acrossEnd + kLabelGap && entry.across < placed.acrossEnd + kLabelGap &&
                    placed.end + kLabelGap > start) {
                    start = placed.end + kLabelGap;
                    moved = true;
                }
            }
        }
    }
    if (crowded())
        return std::nullopt;
    return start - entry.along;
}

// Text that stands in the world: small, and outlined so that it reads on any ground.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Label.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

enum class WorldFont { Name, HitPoints };

/// A new child of `parent`, which holds it. The text is GBK.
Engine::Label* AddWorldLabel(Engine::Node& parent, std::string_view text, RDColor color,
                             WorldFont font = WorldFont::Name);

/// A box of things drawn in the world, y up, and how far it moves to stand clear of the others. Keep the box from
/// frame to frame: where it stood decides which of two boxes that meet gives way, so that neither jumps back and forth.
struct LabelBox {
    /// How much of the box shows where it stands: all of it, the part up to `shortHeight`, or none, since it found no
    /// room in a crowd even when short.
    enum class Fit : uint8_t { Whole, Short, Crowded };

    float left, bottom, width, height;
    float shift = 0;
    /// From the same bottom, what the box keeps where the whole of it would find no room; 0 when it cannot shrink.
    /// Only boxes that move up shrink.
    float shortHeight = 0;
    Fit fit = Fit::Whole;
};

/// Up for names and bars, to the right for what rises by itself.
enum class Clearing { Up, Right };
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// Moves boxes that would overlap until none does: each goes the least way from its own place that clears the ones
/// placed before it, which are those that stood lower (or further left) the frame before. A box that stands clear
/// stays where it is. None moves further than `maxShift`: in a crowd denser than that the boxes that can shrink go
/// short, and one that still finds no room is marked crowded and moves the whole way, to be hidden.
void SpreadLabels(std::span<LabelBox*> boxes, Clearing way = Clearing::Up, float maxShift = kNoLimit);

/// The same for the boxes of every frame: it keeps its working space, so that a frame like the one before allocates
/// nothing.
class LabelSpreader {
public:
    /// Null adds nothing.
    void Add(LabelBox* box)
    {
        if (box)
            m_boxes.push_back(box);
    }
    /// Spreads the boxes added since the last time.
    void Spread(Clearing way = Clearing::Up, float maxShift = kNoLimit);

private:
    /// A box seen along the way it moves: its extent across that way, its own place and its length along it.
    struct Entry {
        float key = 0;  ///< where it stood before
        float across = 0, acrossEnd = 0;
        float along = 0, length = 0;
        float shortLength = 0;  ///< 0 when it cannot shrink
        float shift = 0;
        LabelBox::Fit fit = LabelBox::Fit::Whole;
        bool shortFirst = false;  ///< it tries short at once, as it stands in a crowd
        uint32_t order = 0;       ///< in the list, which breaks ties
        LabelBox* box = nullptr;

        float PlacedStart() const { return along + shift; }
        float PlacedEnd() const { return along + shift + (fit == LabelBox::Fit::Short ? shortLength : length); }
    };
    /// The least shift, up to `maxShift`, at which `entry` meets none of the placed boxes when it is `length` long.
    std::optional<float> FindRoom(const Entry& entry, float length, float maxShift);
    size_t ColumnOf(float at) const;
    /// Places the entries in their order; false when some found no room.
    bool PlaceAll(size_t columnCount, float maxShift);
    /// Where a box that stands clear went, for the later ones to look at.
    struct Placed {
        float across, acrossEnd, start, end;
    };
    /// Sorts the entries by insertion, and gives up after a number of moves.
    template <class Before>
    bool SortNearlySorted(const Before& before);

    std::vector<LabelBox*> m_boxes;
    std::vector<LabelBox*> m_lastBoxes;  ///< those of the last spreading, and their order along the way
    std::vector<uint32_t> m_lastOrder;
    std::vector<Entry> m_entries;
    std::vector<std::vector<Placed>> m_columns;  ///< the placed boxes by columns across, in the order they start
    /// Where the walk up the columns beside the one being placed has come to.
    struct Cursor {
        const Placed* at;
        const Placed* end;
    };
    std::vector<Cursor> m_cursors;
    /// The columns of this spreading: where the first starts, how many there are to a pixel, and the last one.
    float m_across = 0, m_columnsPerPixel = 0, m_lastColumn = 0;
    float m_longest = 0;  ///< the longest box along the way
};

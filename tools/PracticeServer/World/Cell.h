// Cells and rectangles of a map's grid. x grows to the right and y downwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Practice {

struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    auto operator<=>(const Cell&) const = default;
};

/// By direction: 0 is up, and on clockwise.
inline constexpr Cell kSteps[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
inline constexpr uint8_t kDirectionCount = std::size(kSteps);

/// In steps, of which a diagonal one counts as one.
inline int Distance(Cell a, Cell b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

inline Cell StraightStep(Cell from, Cell to)
{
    return {std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
}

/// Writes a cell into the `x` and `y` of a message.
template <class Message>
void SetCell(Message& message, Cell cell)
{
    message.x = static_cast<uint16_t>(cell.x);
    message.y = static_cast<uint16_t>(cell.y);
}

struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(Cell c) const { return c.x >= left && c.y >= top && c.x < left + width && c.y < top + height; }
    Cell Centre() const { return {left + width / 2, top + height / 2}; }
};

}  // namespace Practice

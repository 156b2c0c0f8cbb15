/*
 * Turns the words of a shape into the cells that it covers. ParseShape picks the shape and reads
 * its points and sizes through ParseCell, which holds them to the range of map coordinates.
 * Rectangles, ovals and lines then differ in the box and the test that they hand to CellsWhere.
 */
#include "tools/ResourceBuilder/Maps/Shape.h"

#include "GameData/Maps/MapData.h"
#include "tools/ResourceBuilder/Core/SourceText.h"

#include <algorithm>
#include <cmath>

namespace Resources {
namespace {

// Both ends are included, and a last cell before the first gives no cells. Scattering picks cells
// by index, so the row order is part of the result.
std::vector<Cell> CellsWhere(Cell first, Cell last, const auto& isInside)
{
    std::vector<Cell> cells;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (isInside(Cell{x, y}))
                cells.push_back({x, y});
        }
    }
    return cells;
}

double DistanceToSegment(Cell cell, Cell from, Cell to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // The share of the way between the ends at which the cell lies. The lower limit of 1 avoids 0
    // / 0 when both ends are the same; other ends have a squared length of at least 1.
    const double along = ((cell.x - from.x) * dx + (cell.y - from.y) * dy) / std::max(dx * dx + dy * dy, 1.0);
    const double share = std::clamp(along, 0.0, 1.0);
    return std::hypot(from.x + share * dx - cell.x, from.y + share * dy - cell.y);
}

std::vector<Cell> MakeLine(int width, const std::vector<Cell>& points)
{
    const auto [left, right] = std::ranges::minmax(points, {}, &Cell::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Cell::y);
    return CellsWhere({left.x - width, top.y - width}, {right.x + width, bottom.y + width}, [&](Cell cell) {
        // Width 1 gives a level line one row; 2 and 3 both give three, as the neighbours lie at
        // distance 1.
        const auto isNear = [&](Cell from, Cell to) { return DistanceToSegment(cell, from, to) <= width / 2.0; };
        return std::ranges::adjacent_find(points, isNear) != points.end();
    });
}

std::vector<Cell> MakeOval(Cell center, Cell radius)
{
    return CellsWhere(
        {center.x - radius.x, center.y - radius.y}, {center.x + radius.x, center.y + radius.y}, [&](Cell cell) {
            // The extra 0.4 fills out the tips and avoids division by zero: radius 0 gives the
            // centre alone.
            return std::hypot((cell.x - center.x) / (radius.x + 0.4), (cell.y - center.y) / (radius.y + 0.4)) <= 1;
        });
}

}  // namespace

Cell ParseCell(const std::string& word, const Origin& origin)
{
    const auto numbers = Split(word, ",");
    if (numbers.size() != 2)
        throw BuildError(origin, "'" + word + "' is not of the form x,y");
    const auto parse = [&](const std::string& text) {
        return static_cast<int>(ParseInteger(text, origin, -MapBaseInfo::kMargin, MapBaseInfo::kMaxSide));
    };
    return {parse(numbers[0]), parse(numbers[1])};
}

std::vector<Cell> ParseShape(std::span<const std::string> words, const Origin& origin)
{
    constexpr int kWidestLine = 100;
    if (words.size() == 3 && words[0] == "oval")
        return MakeOval(ParseCell(words[1], origin), ParseCell(words[2], origin));
    if (words.size() == 3 && words[0] == "rect") {
        const Cell corner = ParseCell(words[1], origin);
        const Cell size = ParseCell(words[2], origin);
        // The last cell is included, so 3,2 at 5,5 ends at 7,6. A side of 0 gives no cells.
        return CellsWhere(corner, {corner.x + size.x - 1, corner.y + size.y - 1}, [](Cell) { return true; });
    }
    if (words.size() >= 4 && words[0] == "line") {
        std::vector<Cell> points;
        for (const std::string& word : words.subspan(2))
            points.push_back(ParseCell(word, origin));
        return MakeLine(static_cast<int>(ParseInteger(words[1], origin, 1, kWidestLine)), points);
    }
    throw BuildError(origin, "expected 'rect x,y w,h', 'oval x,y rx,ry' or 'line width x,y x,y ...'");
}

}  // namespace Resources

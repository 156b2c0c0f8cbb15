// An area of a map source: "rect x,y w,h", "oval x,y rx,ry" or "line width x,y x,y ...".
#pragma once

#include "tools/ResourceBuilder/Core/BuildError.h"

#include <span>
#include <vector>

namespace Resources {

struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
};

/// "x,y".
Cell ParseCell(const std::string& word, const Origin& origin);
/// The cells of the shape, row by row.
std::vector<Cell> ParseShape(std::span<const std::string> words, const Origin& origin);

}  // namespace Resources

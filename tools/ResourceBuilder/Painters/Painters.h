// Art drawn by code. A painter adds its pictures with Gallery::Paint when a sheet calls for it: <painter name="..."/>.
#pragma once

#include <cstdint>
#include <string_view>

namespace Resources {

class Gallery;
struct MapSource;

using Painter = void (*)(Gallery& gallery);

/// Null for an unknown name.
Painter FindPainter(std::string_view name);

void PaintCoolDown(Gallery& gallery);
void PaintFigures(Gallery& gallery);
void PaintGround(Gallery& gallery);

/// Not called by a sheet: it needs all other pictures.
void PaintMapOverview(Gallery& gallery, const MapSource& source);

}  // namespace Resources

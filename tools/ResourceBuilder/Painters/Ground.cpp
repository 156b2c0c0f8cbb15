// What maps are floored with: grounds, which repeat without a seam, and surfaces (roads, water), which lie on a ground
// and end in a ragged edge. res/maps/Kit.txt names them.
#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Maps/MapSource.h"
#include "tools/ResourceBuilder/Painters/Painters.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Resources {
namespace {

constexpr int kGroundWidth = kGroundCells * kCellWidth;
constexpr int kGroundHeight = kGroundCells * kCellHeight;
constexpr int kPatternWidth = kSurfaceCells * kCellWidth;
constexpr int kPatternHeight = kSurfaceCells * kCellHeight;

struct Rgb {
    double red, green, blue;

    constexpr Rgb(double r, double g, double b) : red(r), green(g), blue(b) {}
    // Being implicit, it lets the tables and Mix take plain hex literals: 0x47763A becomes 71,
    // 118, 58.
    constexpr Rgb(uint32_t hex) : Rgb(hex >> 16, hex >> 8 & 0xFF, hex & 0xFF) {}
};

Rgb Mix(Rgb from, Rgb to, double share)
{
    share = std::clamp(share, 0.0, 1.0);
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share};
}

/// 0 up to `low`, 1 from `high`, and smooth between.
double Ramp(double value, double low, double high)
{
    // Needs low to be below high. Halfway gives 0.5, but a quarter of the way gives only 0.156,
    // since the curve starts and ends flat.
    const double share = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// From 0 to 1.
double Hash(int x, int y, int seed)
{
    // The arithmetic is unsigned because it overflows, which is undefined for signed ints. With no
    // other state, the same x, y and seed give the same value in each build.
    uint32_t bits = uint32_t(x) * 0x8DA6B343 + uint32_t(y) * 0xD8163841 + uint32_t(seed) * 0xCB1AB31F;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
    bits = (bits ^ bits >> 12) * 0x297A2D39;
    return (bits >> 8) / double(1 << 24);
}

/// Smooth blotches from 0 to 1, that many across and down. It repeats when u or v pass 1.
double Noise(double u, double v, int across, int down, int seed)
{
    const int x = static_cast<int>(u * across);
    const int y = static_cast<int>(v * down);
    const double right = Ramp(u * across - x, 0, 1);
    const auto along = [&](int row) {
        // The modulo wraps the grid round, which is what makes the pattern seamless. With 6 across
        // and u at 0.95, the point lies at 5.7, so it blends column 5 with column 0, the one that
        // the next repeat starts with.
        return std::lerp(Hash(x % across, row % down, seed), Hash((x + 1) % across, row % down, seed), right);
    };
    return std::lerp(along(y), along(y + 1), Ramp(v * down - y, 0, 1));
}

// Three sizes of blotches whose shares add up to 1, so the result stays between 0 and 1. It uses
// up seed, seed + 1 and seed + 2; callers that add more noise take numbers past those.
double Mottle(double u, double v, int blotches, int seed)
{
    return 0.45 * Noise(u, v, blotches, blotches, seed) + 0.3 * Noise(u, v, 3 * blotches, 3 * blotches, seed + 1) +
           0.25 * Noise(u, v, 16 * blotches, 12 * blotches, seed + 2);
}

// The shade function gives a colour and an alpha from 0 to 1 for each pixel. The pointer runs
// through the rows without a gap, so width and height must be those of the whole surface. Cairo
// has to flush before the direct writes and be told of them afterwards, or it might work from
// stale data.
void SetPixels(cairo_t* cairo, int width, int height, const auto& shade)
{
    cairo_surface_t* surface = cairo_get_target(cairo);
    cairo_surface_flush(surface);
    auto* pixel = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cairo keeps colours multiplied by their alpha: a channel of 200 at alpha 0.5 is
            // stored as 100, beside an alpha of 127.
            const auto [color, alpha] = shade(x, y);
            *pixel++ = uint32_t(255 * alpha) << 24 | uint32_t(color.red * alpha) << 16 |
                       uint32_t(color.green * alpha) << 8 | uint32_t(color.blue * alpha);
        }
    }
    cairo_surface_mark_dirty(surface);
}

struct Ground {
    int64_t image;
    Rgb dark, light, blade;
};

constexpr Ground kGrounds[] = {
    {1001, 0x47763A, 0x7CA94C, 0xA4C866},  // meadow
    {1002, 0x243F2C, 0x4A7040, 0x6B9454},  // forest floor
};

void DrawTuft(cairo_t* cairo, double x, double y, double height)
{
    for (const double lean : {-3.0, 0.5, 3.5}) {
        cairo_move_to(cairo, x + lean / 2, y);
        cairo_rel_curve_to(cairo, 0, -height / 2, lean / 2, -height * 0.8, lean, -height);
    }
}

void DrawGround(cairo_t* cairo, const Ground& ground)
{
    constexpr int kTufts = 700;
    const int seed = static_cast<int>(ground.image);
    SetPixels(cairo, kGroundWidth, kGroundHeight, [&](double x, double y) {
        return std::pair(Mix(ground.dark, ground.light, Mottle(x / kGroundWidth, y / kGroundHeight, 6, seed)), 1.0);
    });
    cairo_set_line_width(cairo, 1.1);
    for (int tuft = 0; tuft < kTufts; ++tuft) {
        const double x = Hash(tuft, 0, seed) * kGroundWidth;
        const double y = Hash(tuft, 1, seed) * kGroundHeight;
        // Also where it wraps round an edge.
        for (const int dx : {-kGroundWidth, 0, kGroundWidth}) {
            // Blades lean to both sides but grow only upwards from their root. A tuft can thus
            // stick out over the top edge, where the copy one height lower completes it, and no
            // copy is needed above.
            for (const int dy : {0, kGroundHeight})
                DrawTuft(cairo, x + dx, y + dy, 4 + 4 * Hash(tuft, 2, seed));
        }
        const Rgb color = tuft % 2 ? ground.blade : Mix(ground.dark, 0x102810, 0.25);
        cairo_set_source_rgba(cairo, color.red / 255, color.green / 255, color.blue / 255, 0.5);
        cairo_stroke(cairo);
    }
}

Rgb ShadeDirt(double u, double v)
{
    const Rgb earth = Mix(0x836640, 0xBFA06C, Mottle(u, v, 5, 10));
    return Mix(earth, 0xD6C7A4, 0.7 * Ramp(Noise(u, v, 56, 40, 14), 0.88, 0.95));
}

Rgb ShadeField(double u, double v)
{
    constexpr int kFurrows = 8;
    const double ridge = std::sin(v * kFurrows * 2 * std::numbers::pi);
    const Rgb soil = Mix(0x45301E, 0x7F5C38, 0.25 + 0.25 * ridge + 0.5 * Mottle(u, v, 6, 20));
    // Negative in the troughs, so plants grow on the ridges alone, and there only where the noise
    // is high enough.
    const double sprout = ridge * Noise(u, v, 48, 32, 24);
    return Mix(soil, Mix(0x4C8A30, 0xA8D058, Noise(u, v, 96, 64, 25)), Ramp(sprout, 0.35, 0.5));
}

Rgb ShadeSand(double u, double v)
{
    return Mix(0xBFA56E, 0xE6D4A0, Mottle(u, v, 5, 30));
}

/// Slabs in rows that are staggered by half a slab; gives the distance to the nearest joint, in pixels.
std::pair<double, double> FindSlab(double u, double v, int across, int down)
{
    // Odd rows shift by half a slab, so the number of rows must be even for the pattern to join up
    // from bottom to top.
    const int row = static_cast<int>(v * down);
    const double x = u * across + row % 2 * 0.5;
    const auto toEdge = [](double position) { return 0.5 - std::abs(position - std::floor(position) - 0.5); };
    const double joint = std::min(toEdge(x) * kPatternWidth / across, toEdge(v * down) * kPatternHeight / down);
    // The shift lets x pass the last slab: with 6 across, u at 0.95 in row 1 gives 6.2. The modulo
    // makes that slab 0, the same one that begins the row, so both halves get one tone.
    return {joint, Hash(static_cast<int>(x) % across, row, across)};
}

Rgb ShadePaving(double u, double v)
{
    const auto [joint, tone] = FindSlab(u, v, 6, 6);
    const Rgb stone = Mix(0x847E72, 0xBDB5A2, 0.45 * tone + 0.55 * Mottle(u, v, 6, 40));
    return Mix(0x5C5C48, stone, Ramp(joint + 1.6 * Noise(u, v, 32, 24, 44), 0.6, 2.8));
}

Rgb ShadeWater(double u, double v)
{
    const Rgb deep = Mix(0x2A6486, 0x4596B0, 0.6 * Noise(u, v, 4, 6, 50) + 0.4 * Noise(u, v, 10, 24, 51));
    return Mix(deep, 0xC8ECF0, 0.5 * Ramp(Noise(u, v, 14, 48, 52), 0.84, 0.96));
}

Rgb ShadePlanks(double u, double v)
{
    constexpr int kPlanks = 16;
    const double across = u * kPlanks;
    const int plank = static_cast<int>(across);
    const Rgb wood = Mix(0x74502C, 0xB4844C, 0.5 * Hash(plank, 0, 60) + 0.5 * Noise(u, v, 96, 5, 61));
    // Darkens the left edge of a plank alone; the next plank's edge closes it on the right.
    return Mix(0x33220F, wood, Ramp(across - plank, 0.03, 0.16));
}

struct Surface {
    uint32_t firstImage;
    Rgb (*shade)(double u, double v);
    Rgb rim;
    double rimWidth;    ///< in cells
    double raggedness;  ///< likewise
};

constexpr Surface kSurfaces[] = {
    {200100000, ShadeDirt, 0x6E7040, 0.2, 0.7},    {200101000, ShadeField, 0x5A4A2A, 0.15, 0.25},
    {200102000, ShadeSand, 0x948A54, 0.15, 0.5},   {200103000, ShadePaving, 0x625C48, 0.15, 0.25},
    {200104000, ShadeWater, 0xB8AA78, 0.26, 0.45}, {200105000, ShadePlanks, 0x33220F, 0.08, 0},
};

// Column and row place the tile in the repeating pattern, and the bits of corners say where the
// surface covers it. As u and v carry on from tile to tile, neighbours join without a seam.
void DrawSurfaceTile(cairo_t* cairo, const Surface& surface, int column, int row, int corners)
{
    const auto covered = [&](Corner corner) { return corners & corner ? 1.0 : 0.0; };
    SetPixels(cairo, kCellWidth, kCellHeight, [&](int x, int y) {
        const double right = (x + 0.5) / kCellWidth;
        const double down = (y + 0.5) / kCellHeight;
        const double u = (column + right) / kSurfaceCells;
        const double v = (row + down) / kSurfaceCells;
        // How far inside the surface a pixel is, blended between the corners. With the top left
        // alone covered, the middle of the tile gets 0.25; with both left ones, 0.5.
        double depth = std::lerp(std::lerp(covered(kTopLeft), covered(kTopRight), right),
                                 std::lerp(covered(kBottomLeft), covered(kBottomRight), right), down);
        // The edge wanders, but never as far as a tile that is wholly in or out.
        depth += (Mottle(u, v, 6, 1) - 0.5) * surface.raggedness * 4 * depth * (1 - depth);
        // For dirt this is 0.3: the tile fades in from depth 0.22 to 0.38, shows the plain rim up
        // to 0.42 and has turned fully to dirt at 0.58.
        const double outer = 0.5 - surface.rimWidth;
        const double alpha = Ramp(depth, outer - 0.08, outer + 0.08);
        return std::pair(alpha > 0 ? Mix(surface.rim, surface.shade(u, v), Ramp(depth, 0.42, 0.58)) : Rgb(0), alpha);
    });
}

}  // namespace

void PaintGround(Gallery& gallery)
{
    for (const Ground& ground : kGrounds)
        gallery.Paint(ground.image, kGroundWidth, kGroundHeight,
                      [&ground](cairo_t* cairo) { DrawGround(cairo, ground); });

    for (const Surface& surface : kSurfaces) {
        for (int place = 0; place < kSurfaceCells * kSurfaceCells; ++place) {
            const int column = place % kSurfaceCells;
            const int row = place / kSurfaceCells;
            // Starts at 1, since a tile with no corner covered would be empty.
            for (int corners = 1; corners < kCornerSets; ++corners)
                gallery.Paint(GetSurfaceTileID(surface.firstImage, column, row, corners), kCellWidth, kCellHeight,
                              [=](cairo_t* cairo) { DrawSurfaceTile(cairo, surface, column, row, corners); });
        }
    }
}

}  // namespace Resources

// The shade over a cooling item or skill, which a clock hand sweeps away.
#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Painters/Painters.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace Resources {
namespace {

constexpr int64_t kFirstImage = 1850500037;
constexpr int kFrameCount = 37;
constexpr int kSide = 64;

// `elapsed` runs from 0 towards 1. Cairo's y axis points down, so angles grow clockwise and noon
// is a quarter turn back: at 0.25 the hand points to three o'clock and three quarters stay dark.
void DrawSweep(cairo_t* cairo, double elapsed)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    constexpr double kNoon = -kTurn / 4;
    const double hand = kNoon + elapsed * kTurn;
    cairo_translate(cairo, kSide / 2.0, kSide / 2.0);

    cairo_move_to(cairo, 0, 0);
    // The radius is a full side, more than the 45 pixels to a corner, so the picture's corners are
    // shaded too.
    cairo_arc(cairo, 0, 0, kSide, hand, kNoon + kTurn);
    cairo_set_source_rgba(cairo, 0, 0, 0, 0.68);
    cairo_fill(cairo);

    cairo_move_to(cairo, 0, 0);
    cairo_line_to(cairo, kSide * std::cos(hand), kSide * std::sin(hand));
    cairo_set_source_rgba(cairo, 1, 0.9, 0.63, 0.7);
    cairo_set_line_width(cairo, 1.5);
    cairo_stroke(cairo);
}

}  // namespace

void PaintCoolDown(Gallery& gallery)
{
    for (int frame = 0; frame < kFrameCount; ++frame) {
        // Divided by the count, so the last frame is at 36/37 and still shows a sliver.
        const double elapsed = static_cast<double>(frame) / kFrameCount;
        gallery.Paint(kFirstImage + frame, kSide, kSide, [elapsed](cairo_t* cairo) { DrawSweep(cairo, elapsed); });
    }
}

}  // namespace Resources

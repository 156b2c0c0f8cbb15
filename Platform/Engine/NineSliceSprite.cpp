/*
 * Draws a picture as a grid of up to nine rectangles, whose corners keep their size while the
 * middle column and row take up the rest. SliceAxis works out one axis at a time, and Draw crosses
 * the columns with the rows and submits them in one call. Slices without pixels or without room
 * are left out.
 */
#include "Platform/Engine/NineSliceSprite.h"

#include "Platform/Engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Span {
    float from;
    float to;

    float Length() const { return to - from; }
};

struct Slice {
    Span source;  ///< within the trimmed picture
    Span target;
};

/// Cuts one axis of a picture of length `whole`, of which only `trimmed` has pixels, to fill the length `target`. The
/// middle third stretches.
std::array<Slice, 3> SliceAxis(float whole, Span trimmed, float target)
{
    // The caps are whole pixels and the middle takes the remainder: 32 gives 10, 12 and 10.
    const Span middle{std::floor(whole / 3), whole - std::floor(whole / 3)};
    const float caps = whole - middle.Length();
    // A target too short for both caps shrinks them evenly and leaves the middle nothing: caps of
    // 20 in a target of 10 scale by 0.5.
    const float capScale = caps > std::max(target, 0.0f) ? std::max(target, 0.0f) / caps : 1;
    const float sourceCuts[] = {0, middle.from, middle.to, whole};
    const float targetCuts[] = {0, middle.from * capScale, target - (whole - middle.to) * capScale, target};

    std::array<Slice, 3> slices{};
    for (int i = 0; i < 3; ++i) {
        const Span kept{std::max(sourceCuts[i], trimmed.from), std::min(sourceCuts[i + 1], trimmed.to)};
        // The slice stays all zero, which Draw skips. This also keeps a source part of no width
        // out of the division below.
        if (kept.Length() <= 0)
            continue;
        const auto place = [&](float at) {
            return std::lerp(targetCuts[i], targetCuts[i + 1],
                             (at - sourceCuts[i]) / (sourceCuts[i + 1] - sourceCuts[i]));
        };
        // Source positions count from the trimmed edge, target positions from the untrimmed one: a
        // picture 30 wide, trimmed from 4 and stretched to 60, has a first slice of 0 to 6 drawn
        // at 4 to 10.
        slices[i] = {{kept.from - trimmed.from, kept.to - trimmed.from}, {place(kept.from), place(kept.to)}};
        // Stretched, the filter would smear the neighbouring pixels far into the slice.
        if (slices[i].target.Length() > kept.Length() + 1 && kept.Length() >= 1)
            slices[i].source = {slices[i].source.from + 0.5f, slices[i].source.to - 0.5f};
    }
    return slices;
}

}  // namespace

void NineSliceSprite::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    if (!GetTexture())
        return;
    const Rect& part = GetTextureRect();
    const Size whole = GetUntrimmedSize();
    const Size size = GetContentSize();
    const Size texture = GetTexture()->GetSize();
    const float left = GetTrimmedOrigin().x;
    // The trimmed origin is measured from the bottom, but rows are cut from the top.
    const float top = whole.height - GetTrimmedOrigin().y - part.height;
    const auto columns = SliceAxis(whole.width, {left, left + part.width}, size.width);
    const auto rows = SliceAxis(whole.height, {top, top + part.height}, size.height);

    std::array<TexturedRect, 9> rects;
    size_t count = 0;
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (row.target.Length() <= 0 || column.target.Length() <= 0)
                continue;
            rects[count++] = {.left = column.target.from,
                              .bottom = size.height - row.target.to,
                              .right = column.target.to,
                              .top = size.height - row.target.from,
                              .uLeft = (part.x + column.source.from) / texture.width,
                              .vBottom = (part.y + row.source.to) / texture.height,
                              .uRight = (part.x + column.source.to) / texture.width,
                              .vTop = (part.y + row.source.from) / texture.height};
        }
    }
    renderer.DrawRects({rects.data(), count}, Flipped(toScreen), tint, GetPaint());
}

}  // namespace Engine

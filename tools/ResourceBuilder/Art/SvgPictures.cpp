/*
 * Turns SVG text into pictures that are drawn only on demand. A picture pairs a recipe, which
 * describes how it is made, with a draw function that gives the bitmap. MakeSvgPicture builds the
 * first one, whose drawing goes through the cache and reaches librsvg only on a miss. MakeStates,
 * CutInNine and CutInThree wrap that picture by way of Derive, so a derived draw first runs the
 * draw of its source.
 */
#include "tools/ResourceBuilder/Art/SvgPictures.h"

#include "tools/ResourceBuilder/Core/Cache.h"
#include "tools/ResourceBuilder/Core/CodeDigests.h"
#include "tools/ResourceBuilder/Core/Files.h"

#include <librsvg/rsvg.h>

namespace Resources {
namespace {

// Indexed by the state number. MakeStates takes the picture itself as state 0, so the first entry
// is never applied, and a count above 4 would read past the end.
constexpr Tone kStateTones[] = {{1, 1}, {1.18, 1.05}, {0.74, 1.1}, {0.72, 0}};

Bitmap RenderSvg(const std::string& svg, int width, int height)
{
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        throw std::runtime_error(error->message);

    Bitmap bitmap(width, height);
    bitmap.Paint([&](cairo_t* cairo) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        if (!rsvg_handle_render_document(handle.get(), cairo, &viewport, &error))
            throw std::runtime_error(error->message);
    });
    return bitmap;
}

// The recipe has to grow with the drawing, as a function cannot be compared: state 2 of a drawing
// gets the recipe of its source followed by " state 2".
Picture Derive(Picture picture, const std::string& how, std::function<Bitmap(const Bitmap&)> change)
{
    picture.recipe += " " + how;
    picture.draw = [draw = std::move(picture.draw), change = std::move(change)] { return change(draw()); };
    return picture;
}

std::vector<Picture> Cut(const Picture& picture, std::initializer_list<PixelRect> rects)
{
    std::vector<Picture> pieces;
    for (const PixelRect& rect : rects) {
        // A frame 20 wide with an edge of 10 has a middle of 20 - 2 * 10 = 0 and is refused here,
        // before anything is drawn.
        if (rect.width <= 0 || rect.height <= 0)
            throw BuildError(picture.origin, "the edges leave no middle");
        std::string how = "cut";
        AppendRecord(how, rect);
        pieces.push_back(Derive(picture, how, [rect](const Bitmap& whole) { return whole.Cropped(rect); }));
    }
    return pieces;
}

}  // namespace

Picture MakeSvgPicture(const std::string& content, int width, int height, const Cache& cache)
{
    // Shared, because each state or piece copies the draw function, and the text may be long.
    const auto svg = std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")" +
        std::to_string(width) + R"(" height=")" + std::to_string(height) + R"(">)" + content + "</svg>");
    Picture picture;
    picture.recipe = Digest(*svg);
    picture.draw = [svg, width, height, &cache] {
        Bitmap bitmap(width, height);
        // The key needs no separate size, since width and height already stand in the SVG text.
        bitmap.Restore(cache.Get(kArtCodeDigest + *svg, [&] { return RenderSvg(*svg, width, height).Save(); }));
        return bitmap;
    };
    return picture;
}

std::vector<Picture> MakeStates(const Picture& picture, int count)
{
    std::vector<Picture> states = {picture};
    for (int state = 1; state < count; ++state) {
        const auto tone = [state](const Bitmap& normal) { return normal.Toned(kStateTones[state]); };
        states.push_back(Derive(picture, "state " + std::to_string(state), tone));
    }
    return states;
}

std::vector<Picture> CutInNine(const Picture& picture, int width, int height, int edge)
{
    // With 30 x 20 and an edge of 6, right is 24, bottom is 14 and the middle is 18 x 8. The
    // pieces are the four corners, the middle, then top, bottom, left and right; callers depend on
    // this order.
    const int right = width - edge;
    const int bottom = height - edge;
    const int innerWidth = right - edge;
    const int innerHeight = bottom - edge;
    return Cut(picture, {{0, 0, edge, edge},
                         {right, 0, edge, edge},
                         {0, bottom, edge, edge},
                         {right, bottom, edge, edge},
                         {edge, edge, innerWidth, innerHeight},
                         {edge, 0, innerWidth, edge},
                         {edge, bottom, innerWidth, edge},
                         {0, edge, edge, innerHeight},
                         {right, edge, edge, innerHeight}});
}

std::vector<Picture> CutInThree(const Picture& picture, int width, int height, int edge)
{
    return Cut(picture, {{0, 0, edge, height}, {edge, 0, width - 2 * edge, height}, {width - edge, 0, edge, height}});
}

}  // namespace Resources

// A map as one small picture, for the mini-map and the big map: its own tiles and objects, scaled down.
#include "GameData/Maps/TerrainDataServer.h"
#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Maps/MapSource.h"
#include "tools/ResourceBuilder/Painters/Painters.h"

#include <cairo.h>

#include <algorithm>

namespace Resources {
namespace {

constexpr int kShrink = 8;

using Pictures = std::map<uint32_t, Picture>;

// Copies the pictures that the map uses, one per id. An id of 0 marks an empty place and is
// skipped; an id that the gallery lacks stops the build, with the map's origin in the error.
Pictures CollectPictures(const Gallery& gallery, const MapSource& source)
{
    Pictures used;
    const auto use = [&](uint32_t id) {
        if (id == 0 || used.contains(id))
            return;
        if (!gallery.Pictures().contains(id))
            throw BuildError(source.origin, "no picture has the id " + std::to_string(id));
        used.emplace(id, gallery.Pictures().at(id));
    };
    for (const MapTileLayer& layer : source.map.layers)
        std::ranges::for_each(layer.imageIds, use);
    for (const MapObject& object : source.map.objects)
        use(object.imageId);
    return used;
}

Bitmap Shrunk(const Bitmap& picture)
{
    // Rounded up, so that a picture 33 pixels wide gets 5 and keeps its last column.
    Bitmap small((picture.Width() + kShrink - 1) / kShrink, (picture.Height() + kShrink - 1) / kShrink);
    small.Paint([&](cairo_t* cairo) {
        cairo_scale(cairo, 1.0 / kShrink, 1.0 / kShrink);
        picture.DrawOn(cairo, 0, 0);
    });
    return small;
}

// Takes the map by value because it sorts the objects.
void DrawOverview(cairo_t* cairo, MapData map, const Pictures& pictures)
{
    std::map<uint32_t, Bitmap> small;
    for (const auto& [id, picture] : pictures)
        small.emplace(id, Shrunk(picture.Render()));

    // Positions count in half cells, which must divide by kShrink without a remainder, or the
    // tiles would drift from their places.
    constexpr int kHalfWidth = kCellWidth / 2 / kShrink;
    constexpr int kHalfHeight = kCellHeight / 2 / kShrink;
    for (const MapTileLayer& layer : map.layers) {
        for (int row = 0; row < layer.rows; ++row) {
            for (int column = 0; column < layer.columns; ++column) {
                if (const uint32_t id = layer.ImageAt(column, row))
                    small.at(id).DrawOn(cairo, (layer.left + column * layer.tileWidth) * kHalfWidth,
                                        (layer.top + row * layer.tileHeight) * kHalfHeight);
            }
        }
    }
    // Flat objects come first, as false sorts before true. Within both groups the order is from
    // top to bottom, so that nearer objects cover those behind, and ties keep the map's order.
    std::ranges::stable_sort(map.objects, {}, [](const MapObject& each) { return std::pair(!each.flat, each.y); });
    for (const MapObject& object : map.objects) {
        const Bitmap& picture = small.at(object.imageId);
        // Centres the picture on the middle of its cell: an object at x 3 stands 7 half cells from
        // the left.
        picture.DrawOn(cairo, (2 * object.x + 1) * kHalfWidth - picture.Width() / 2,
                       (2 * object.y + 1) * kHalfHeight + MapObject::kFootRise / kShrink - picture.Height());
    }
}

}  // namespace

void PaintMapOverview(Gallery& gallery, const MapSource& source)
{
    const Pictures pictures = CollectPictures(gallery, source);
    // The map and the recipes of all pictures it uses go into the digest, so a change to one of
    // them changes the recipe of the overview as well.
    std::string inputs = TerrainDataServer::WriteStr(source.map);
    for (const auto& [id, picture] : pictures)
        inputs += picture.recipe;
    const MapData& map = source.map;
    gallery
        .Paint(source.overviewImage, map.width * kCellWidth / kShrink, map.height * kCellHeight / kShrink,
               [map, pictures](cairo_t* cairo) { DrawOverview(cairo, map, pictures); })
        .recipe += Digest(inputs);
}

}  // namespace Resources

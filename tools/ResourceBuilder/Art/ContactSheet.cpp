/*
 * Renders the pictures that a selection names and lays them out on one sheet, each under its id.
 * The pictures are rendered in parallel first, because the layout needs their sizes and the sheet
 * can only be made once the layout's extent is known. Pictures, bitmaps and places share one index
 * throughout.
 */
#include "tools/ResourceBuilder/Art/ContactSheet.h"

#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Art/ShelfLayout.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/Parallel.h"

#include <cairo.h>

namespace Resources {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kMaxSheetHeight = 30'000;
constexpr int kGap = 8;
constexpr int kLabelWidth = 60;
constexpr int kLabelHeight = 13;
constexpr double kLabelFontSize = 9;

// The pointers lead into the gallery, which must outlive them.
std::vector<const Picture*> Select(const Gallery& gallery, const std::string& selection)
{
    std::vector<const Picture*> pictures;
    for (const auto& [id, picture] : gallery.Pictures()) {
        std::error_code ignored;
        // "12" selects 12, 120 and 1234 alike. The error code keeps a selection that is no
        // existing path from throwing.
        if (std::to_string(id).starts_with(selection) || fs::equivalent(picture.origin.file, selection, ignored))
            pictures.push_back(&picture);
    }
    if (pictures.empty())
        throw BuildError({selection}, "selects no picture");
    return pictures;
}

}  // namespace

void WriteContactSheet(const fs::path& sources, const std::string& selection, const fs::path& png, const Cache& cache)
{
    const Gallery gallery = Gallery::Collect(sources, cache);
    const auto pictures = Select(gallery, selection);
    std::vector<Bitmap> bitmaps(pictures.size());
    // Each task writes only its own slot of a vector already at full size, so no lock is needed.
    ParallelFor(pictures.size(), [&](size_t i) { bitmaps[i] = pictures[i]->Render(); });

    ShelfLayout layout(kSheetWidth, kMaxSheetHeight);
    std::vector<PixelRect> places;
    for (const Bitmap& bitmap : bitmaps) {
        // A picture of 40 by 30 takes 68 by 51: the label's 60 plus the gap, and 30 + 13 + 8.
        const auto place =
            layout.Place(std::max(bitmap.Width(), kLabelWidth) + kGap, bitmap.Height() + kLabelHeight + kGap);
        if (!place)
            throw BuildError({selection}, "selects too many pictures for one sheet");
        places.push_back(*place);
    }

    // The added gap makes room for the shift by kGap below.
    Bitmap sheet(layout.Width() + kGap, layout.Height() + kGap);
    sheet.Paint([&](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, 0.21, 0.24, 0.23);
        cairo_paint(cairo);
        cairo_set_source_rgb(cairo, 0.7, 0.74, 0.72);
        cairo_set_font_size(cairo, kLabelFontSize);
        cairo_translate(cairo, kGap, kGap);
        for (size_t i = 0; i < places.size(); ++i) {
            // Cairo puts text on its baseline, so the font size is added to keep the label below
            // the top of its place.
            cairo_move_to(cairo, places[i].x, places[i].y + kLabelFontSize);
            cairo_show_text(cairo, std::to_string(pictures[i]->id).c_str());
            bitmaps[i].DrawOn(cairo, places[i].x, places[i].y + kLabelHeight);
        }
    });
    WriteFile(png, sheet.ToPng());
}

}  // namespace Resources

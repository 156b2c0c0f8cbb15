/*
 * Draws, crops, tones and encodes pictures held as one vector of 32-bit premultiplied pixels, row
 * by row without padding. Cairo works straight on that vector through surfaces that borrow it, so
 * what is painted needs no copying back. The encoders part ways over alpha: TGA takes straight
 * colours from the RGBA conversion, PNG leaves that division to Cairo, and JPEG drops alpha. Save
 * and Restore are a pair that holds pixels without their dimensions.
 */
#include "tools/ResourceBuilder/Art/Bitmap.h"

#include "tools/ResourceBuilder/Core/Files.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace Resources {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr char kJpegQuality[] = "88";

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels, so the vector must outlive it and keep its size meanwhile. The
// const_cast lets const methods use it too; they may only read through it.
Surface Wrap(const std::vector<uint32_t>& pixels, int width, int height)
{
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * kBytesPerPixel),
            cairo_surface_destroy};
}

struct Channels {
    explicit Channels(uint32_t argb) : a(argb >> 24), r(argb >> 16 & 0xFF), g(argb >> 8 & 0xFF), b(argb & 0xFF) {}
    uint32_t a, r, g, b;
};

/// Widens a span by a pixel when the margins beside it would add up to an odd number.
void EvenOutMargins(int& start, int& length, int total)
{
    if ((total - length) % 2 == 0)
        return;
    // With a total of 10, start 3 and length 5 leave margins of 5 in all, so the span becomes 2
    // and 6, whose middle is 5 like the picture's. At start 0 the span grows to the right instead,
    // where an odd remainder leaves at least one pixel.
    start = std::max(start - 1, 0);
    ++length;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height))
{}

void Bitmap::Paint(const std::function<void(cairo_t*)>& painter)
{
    const Surface surface = Wrap(m_pixels, m_width, m_height);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    painter(cairo.get());
    // A Cairo context keeps its first error, so one check after the painter covers all its calls.
    if (const auto status = cairo_status(cairo.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

void Bitmap::DrawOn(cairo_t* cairo, double x, double y) const
{
    cairo_save(cairo);
    // The context holds its own reference to the surface, which outlives the temporary here until
    // the restore below drops it. That restore also gives the caller its former source back.
    cairo_set_source_surface(cairo, Wrap(m_pixels, m_width, m_height).get(), x, y);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

// Nothing is clipped: this bitmap needs a free pixel on every side of the place, and `picture` at
// least one pixel. A picture 10 wide at x = 5 writes columns 4 to 15.
void Bitmap::PasteWithBorder(const Bitmap& picture, int x, int y)
{
    for (int row = -1; row <= picture.m_height; ++row) {
        const uint32_t* from = &picture.m_pixels[picture.Index(0, std::clamp(row, 0, picture.m_height - 1))];
        uint32_t* to = &m_pixels[Index(x, y + row)];
        std::copy_n(from, picture.m_width, to);
        to[-1] = from[0];
        to[picture.m_width] = from[picture.m_width - 1];
    }
}

// The rectangle must lie wholly inside the picture, as rows are copied without a check.
Bitmap Bitmap::Cropped(const PixelRect& rect) const
{
    Bitmap part(rect.width, rect.height);
    for (int row = 0; row < rect.height; ++row)
        std::copy_n(&m_pixels[Index(rect.x, rect.y + row)], rect.width, &part.m_pixels[part.Index(0, row)]);
    return part;
}

Bitmap Bitmap::Toned(const Tone& tone) const
{
    Bitmap toned = *this;
    for (uint32_t& pixel : toned.m_pixels) {
        const Channels in(pixel);
        const double grey = 0.3 * in.r + 0.59 * in.g + 0.11 * in.b;
        const auto adjust = [&](uint32_t channel) {
            const double value = (grey + (channel - grey) * tone.saturation) * tone.brightness;
            // A premultiplied channel may not exceed its alpha, hence that upper bound. With alpha
            // 128, red 100 and no green or blue, grey is 30; saturation 0.5 and brightness 2 make
            // red 130, which is cut to 128.
            return static_cast<uint32_t>(std::clamp<double>(value + 0.5, 0, in.a));
        };
        pixel = in.a << 24 | adjust(in.r) << 16 | adjust(in.g) << 8 | adjust(in.b);
    }
    return toned;
}

PixelRect Bitmap::TrimRect() const
{
    // `right` and `bottom` are exclusive, and `right` still 0 after the loops means that no pixel
    // was visible.
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (m_pixels[Index(x, y)] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    PixelRect rect = right == 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left, bottom - top};
    EvenOutMargins(rect.x, rect.width, m_width);
    EvenOutMargins(rect.y, rect.height, m_height);
    return rect;
}

std::string Bitmap::ToStraightRgba() const
{
    std::string rgba(m_pixels.size() * kBytesPerPixel, '\0');
    for (size_t i = 0; i < m_pixels.size(); ++i) {
        const Channels in(m_pixels[i]);
        if (in.a == 0)
            continue;
        // Divides the alpha out, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. Pixels with alpha 0 are skipped above, which avoids a division by zero and leaves
        // them as zero bytes.
        const auto straight = [&](uint32_t channel) { return std::min((channel * 255 + in.a / 2) / in.a, 255u); };
        const uint32_t channels[] = {straight(in.r), straight(in.g), straight(in.b), in.a};
        std::ranges::copy(channels, &rgba[i * kBytesPerPixel]);
    }
    return rgba;
}

std::string Bitmap::ToTga() const
{
    constexpr char kTrueColor = 2;
    constexpr char kTopDownWithAlpha = 0x28;
    // TGA stores its 16-bit numbers low byte first.
    const auto word = [](int value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
    std::string header(12, '\0');
    header[2] = kTrueColor;
    header += word(m_width) + word(m_height) + static_cast<char>(kBytesPerPixel * 8) + kTopDownWithAlpha;

    std::string bgra = ToStraightRgba();
    // TGA wants blue first, so red and blue change places.
    for (size_t at = 0; at < bgra.size(); at += kBytesPerPixel)
        std::swap(bgra[at], bgra[at + 2]);
    return header + bgra;
}

std::string Bitmap::ToJpeg() const
{
    std::vector<guchar> rgb;
    for (const uint32_t pixel : m_pixels) {
        // Without alpha, premultiplied colours look as if the picture lay on black.
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<guchar>(pixel >> shift));
    }
    // The pixbuf borrows `rgb` and gets no function to free it, so `rgb` is declared first and
    // destroyed last.
    g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, false, 8, m_width, m_height,
                                                          m_width * 3, nullptr, nullptr);
    g_autofree gchar* bytes = nullptr;
    g_autoptr(GError) error = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(image, &bytes, &size, "jpeg", &error, "quality", kJpegQuality, nullptr))
        throw std::runtime_error(error->message);
    return {bytes, size};
}

std::string Bitmap::ToPng() const
{
    const auto append = [](void* file, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(file)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const auto status = cairo_surface_write_to_png_stream(Wrap(m_pixels, m_width, m_height).get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

std::string Bitmap::Save() const
{
    return Deflate({reinterpret_cast<const char*>(m_pixels.data()), m_pixels.size() * kBytesPerPixel}, Z_BEST_SPEED);
}

void Bitmap::Restore(std::string_view saved)
{
    // This bitmap must already have the saved one's dimensions. `size` tells zlib how much room
    // there is, and a stream that needs more fails.
    uLongf size = m_pixels.size() * kBytesPerPixel;
    if (uncompress(reinterpret_cast<Bytef*>(m_pixels.data()), &size, reinterpret_cast<const Bytef*>(saved.data()),
                   saved.size()) != Z_OK)
        throw std::runtime_error("a cached picture is damaged");
}

}  // namespace Resources

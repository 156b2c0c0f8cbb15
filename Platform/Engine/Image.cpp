/*
 * Converts between encoded picture files and rows of RGBA pixels, with SDL_image doing the coding.
 * On the way in, DecoderFor tells the format from the first bytes and checks the header before any
 * decoder runs, then DecodeToRgba converts the result and Decode copies it out row by row. On the
 * way out, Encode lends the pixels to SDL as a surface and gathers what the library writes in a
 * string.
 */
#include "Platform/Engine/Image.h"

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Decoder = SDL_Surface* (*)(SDL_RWops*);

static_assert(sizeof(Color) == 4, "pixels are handed over as bytes");

/// Zero where the bytes have ended.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = at; i < at + size; ++i)
        value = value << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
    return value;
}

bool IsSoundSize(uint32_t width, uint32_t height)
{
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// The decoders allocate whatever a header asks for, and those of JPEG and TGA pad a cut-off file without a word.

bool IsSoundPng(std::string_view bytes)
{
    // The first chunk holds the size: 8 bytes of signature, 4 of length and 4 of type put the
    // width at 16 and the height at 20.
    return IsSoundSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsSoundJpeg(std::string_view bytes)
{
    // Walks the segments that follow the two-byte start marker. Past the end BigEndian gives 0,
    // which is no 0xFF, so a cut-off file ends the loop.
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) {  // the frame header
            const bool hasEndMarker = bytes.find("\xFF\xD9", at) != std::string_view::npos;
            // The marker, a two-byte length and one byte of precision come first, then the height
            // before the width.
            return hasEndMarker && IsSoundSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // A repeated 0xFF is padding and is stepped over singly. Otherwise the length counts its
        // own two bytes but not the marker's, hence the 2.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

bool IsSoundTga(std::string_view bytes)
{
    constexpr size_t kHeaderSize = 18;
    const auto byte = [&](size_t at) { return BigEndian(bytes, at, 1); };
    const auto word = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
    if (!IsSoundSize(word(12), word(14)))
        return false;
    const size_t pixelSize = (byte(16) + 7) / 8;
    // The size check above has to come first: it keeps this product within 8192 * 8192, which fits
    // in 32 bits.
    const size_t pixelCount = word(12) * word(14);
    // The pixels follow the header, an identification text and a colour map. A map of 256 entries
    // at 24 bits takes 256 * 3 = 768 bytes.
    size_t at = kHeaderSize + byte(0) + (byte(1) ? word(5) * ((byte(7) + 7) / 8) : 0);
    const bool runLengthCoded = byte(2) & 8;
    if (!runLengthCoded)
        return at + pixelCount * pixelSize <= bytes.size();
    // Steps from packet to packet without decoding. With 4-byte pixels, 0x83 repeats one pixel 4
    // times and takes 5 bytes, while 0x03 is followed by 4 separate pixels and takes 17.
    for (size_t pixels = 0; pixels < pixelCount && at <= bytes.size();) {
        const size_t count = (byte(at) & 0x7F) + 1;
        at += 1 + pixelSize * (byte(at) & 0x80 ? 1 : count);
        pixels += count;
    }
    return at <= bytes.size();
}

Decoder DecoderFor(std::string_view bytes)
{
    // Once, here, because the library's own first-use initialisation is not safe between threads.
    [[maybe_unused]] static const int initialised = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (bytes.starts_with("\x89PNG"))
        return IsSoundPng(bytes) ? IMG_LoadPNG_RW : nullptr;
    if (bytes.starts_with("\xFF\xD8"))
        return IsSoundJpeg(bytes) ? IMG_LoadJPG_RW : nullptr;
    return IsSoundTga(bytes) ? IMG_LoadTGA_RW : nullptr;  // TGA has no signature
}

Surface DecodeToRgba(std::string_view bytes)
{
    Surface rgba(nullptr, SDL_FreeSurface);
    const Decoder decoder = DecoderFor(bytes);
    if (SDL_RWops* source = decoder ? SDL_RWFromConstMem(bytes.data(), bytes.size()) : nullptr) {
        if (const Surface decoded{decoder(source), SDL_FreeSurface})
            rgba.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        // The decoders leave the source open, so it is closed here whether or not they succeeded.
        SDL_RWclose(source);
    }
    return rgba;
}

/// Runs `save(surface, sink)` and returns what it wrote; empty when it failed.
std::string Encode(const Image& image, auto save)
{
    // The surface borrows the image's pixels and copies none, so the image must outlive it. SDL
    // wants a mutable pointer, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                             image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // The sink lives on the stack and has no close function, so `save` must leave it open; both
    // callers pass 0 for that.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    return surface && !image.pixels.empty() && save(surface.get(), &sink) == 0 ? bytes : std::string();
}

}  // namespace

Image Image::Filled(int width, int height, Color color)
{
    return {width, height, std::vector<Color>(size_t(width) * height, color)};
}

std::optional<Image> Image::Decode(std::string_view bytes, std::string_view name)
{
    const Surface surface = DecodeToRgba(bytes);
    if (!surface) {
        LogError("Damaged image %s", std::string(name).c_str());
        return std::nullopt;
    }
    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so each one is found by the pitch, which is in bytes, and not by
        // the width.
        const auto* row = static_cast<const Color*>(surface->pixels) + size_t(y) * surface->pitch / sizeof(Color);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

std::optional<Image> Image::Load(std::string_view path)
{
    const auto bytes = FileSystem::ReadFile(path);
    return bytes ? Decode(*bytes, path) : std::nullopt;
}

std::string Image::EncodePng() const
{
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Image::EncodeJpeg(int quality) const
{
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

bool Image::Save(std::string_view path, FileSystem::Access access) const
{
    // The comparison is exact: a path that ends in ".jpeg" or ".JPG" gets a PNG.
    const std::string bytes = path.ends_with(".jpg") ? EncodeJpeg() : EncodePng();
    return !bytes.empty() && FileSystem::WriteFile(path, bytes, access);
}

}  // namespace Engine

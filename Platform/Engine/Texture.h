// Pixels for the graphics card. They are uploaded when first drawn, so a texture can be made without a window.
#pragma once

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/RefPtr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct Image;

/// The 16-bit colour formats are native-endian words with red in the top bits. Alpha is never premultiplied.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565, GreyAlpha88 };

class Texture final : public RefCounted {
public:
    /// Rows run from the top, without padding. Null, with a logged error, for an impossible size or too few bytes.
    static RefPtr<Texture> FromPixels(std::string_view pixels, PixelFormat format, int width, int height);
    static RefPtr<Texture> FromImage(const Image& image, PixelFormat format = PixelFormat::RGBA8888);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    Size GetSize() const { return {m_width, m_height}; }
    PixelFormat GetFormat() const { return m_format; }
    int GetBitsPerPixel() const { return m_format == PixelFormat::RGBA8888 ? 32 : 16; }
    size_t GetMemorySize() const { return size_t(m_width) * m_height * GetBitsPerPixel() / 8; }
    /// Its own for the life of the program: no later texture has it, even at the same address.
    uint64_t GetSerial() const { return m_serial; }

    /// Replaces a part, which must lie inside the texture, by pixels in the texture's format.
    void Update(int x, int y, int width, int height, std::string_view pixels);
    /// For the renderer: binds the texture to a unit, uploading it first if need be.
    void Bind(int unit);

    /// A texture takes the storage of one freed before it, as a rule: what tells it from that one is its serial.
    static void* operator new(size_t size);
    static void operator delete(void* storage);

private:
    Texture(std::string pixels, PixelFormat format, int width, int height);
    ~Texture() override;

    uint64_t m_serial;
    int m_width;
    int m_height;
    PixelFormat m_format;
    unsigned m_glName = 0;
    std::string m_pixels;  ///< until uploaded
};

}  // namespace Engine

/*
 * Holds pixels in memory until the first bind, then uploads them and drops the copy. m_glName
 * tells the two states apart: while it is 0 the pixels are still here, and Update writes to them
 * instead of to the graphics card. The storage of freed textures is reused through a list under a
 * lock, as textures may be made on several threads. The GL calls need the thread that has the
 * context.
 */
#include "Platform/Engine/Texture.h"

#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Image.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Window.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include <GLES2/gl2.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {
namespace {

/// Textures are made by the main thread and the loaders alike.
std::atomic<uint64_t> g_lastSerial = 0;

/// The storage of the textures freed last, which the next ones take, latest first. Kept storage stays out of reach
/// under the address sanitizer, so that a use after the free is still found.
struct FreedStorage {
    static constexpr size_t kKept = 64;
    // Reserved at once, so that returning a block in operator delete never has to allocate.
    FreedStorage() { blocks.reserve(kKept); }

    std::mutex mutex;
    std::vector<void*> blocks;
};

void Hide([[maybe_unused]] void* block, [[maybe_unused]] size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
}

void Show([[maybe_unused]] void* block, [[maybe_unused]] size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

FreedStorage& GetFreedStorage()
{
    // Never deleted, so that a texture freed while the program exits still finds the list.
    static auto& freed = *new FreedStorage;
    return freed;
}

struct FormatInfo {
    GLenum format;
    GLenum type;
    size_t pixelSize;
};

FormatInfo InfoOf(PixelFormat format)
{
    // Indexed by the enum's value, so the rows must keep the order of PixelFormat.
    constexpr FormatInfo kFormats[] = {
        {GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2},
        {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},
        {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2},
    };
    return kFormats[static_cast<int>(format)];
}

uint16_t ToSixteenBits(Color c, PixelFormat format)
{
    // For the colour (255, 128, 0, 255) this gives 0xF80F, and RGB565 below gives 0xFC00.
    if (format == PixelFormat::RGBA4444)
        return c.r >> 4 << 12 | c.g >> 4 << 8 | c.b >> 4 << 4 | c.a >> 4;
    if (format == PixelFormat::RGB565)
        return c.r >> 3 << 11 | c.g >> 2 << 5 | c.b >> 3;
    // Grey goes in the low byte, which a little-endian machine stores first, as GL_LUMINANCE_ALPHA
    // expects. (90, 120, 150, 255) becomes 0xFF78.
    return c.a << 8 | (c.r + c.g + c.b) / 3;
}

template <class T>
std::string_view BytesOf(const std::vector<T>& values)
{
    // The view is valid only while the vector lives and keeps its size.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace

RefPtr<Texture> Texture::FromPixels(std::string_view pixels, PixelFormat format, int width, int height)
{
    // A negative side wraps here, but the test below turns it down before the size counts.
    const size_t size = size_t(width) * height * InfoOf(format).pixelSize;
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide || pixels.size() < size) {
        LogError("Cannot make a texture of %d x %d pixels from %zu bytes", width, height, pixels.size());
        return nullptr;
    }
    // Copies the bytes, so the caller's buffer may go; surplus bytes are cut off.
    return new Texture(std::string(pixels.substr(0, size)), format, width, height);
}

RefPtr<Texture> Texture::FromImage(const Image& image, PixelFormat format)
{
    // Needs Color to be four bytes in the order red, green, blue, alpha.
    if (format == PixelFormat::RGBA8888)
        return FromPixels(BytesOf(image.pixels), format, image.width, image.height);
    std::vector<uint16_t> words(image.pixels.size());
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = ToSixteenBits(image.pixels[i], format);
    return FromPixels(BytesOf(words), format, image.width, image.height);
}

void* Texture::operator new(size_t size)
{
    FreedStorage& freed = GetFreedStorage();
    const std::lock_guard lock(freed.mutex);
    // The class is final, so a kept block has the size that is asked for.
    if (freed.blocks.empty())
        return ::operator new(size);
    void* block = freed.blocks.back();
    freed.blocks.pop_back();
    Show(block, sizeof(Texture));
    return block;
}

void Texture::operator delete(void* storage)
{
    FreedStorage& freed = GetFreedStorage();
    const std::lock_guard lock(freed.mutex);
    if (freed.blocks.size() >= FreedStorage::kKept)
        return ::operator delete(storage);
    // Comes before the block is listed, and Show before it is handed out again, so the constructor
    // never writes to hidden memory.
    Hide(storage, sizeof(Texture));
    freed.blocks.push_back(storage);
}

Texture::Texture(std::string pixels, PixelFormat format, int width, int height)
    : m_serial(++g_lastSerial), m_width(width), m_height(height), m_format(format), m_pixels(std::move(pixels))
{
    ++GetCounters().texturesAlive;
}

Texture::~Texture()
{
    // Without a window there is no context to delete from, and a texture that was never bound has
    // no name.
    if (m_glName != 0 && Window::Get().IsOpen())
        glDeleteTextures(1, &m_glName);
    --GetCounters().texturesAlive;
}

void Texture::Update(int x, int y, int width, int height, std::string_view pixels)
{
    const FormatInfo info = InfoOf(m_format);
    ++GetCounters().textureUpdates;
    if (m_glName == 0) {
        // The source rows are packed, while the target rows are a whole texture apart: in RGBA8888
        // with a width of 256, the part at (10, 2) starts at byte (2 * 256 + 10) * 4 = 2088.
        const size_t rowSize = width * info.pixelSize;
        for (int row = 0; row < height; ++row)
            std::memcpy(&m_pixels[(size_t(y + row) * m_width + x) * info.pixelSize], &pixels[row * rowSize], rowSize);
    } else if (Window::Get().IsOpen()) {
        // glTexSubImage2D writes to the texture that is bound, so this replaces what unit 0 had.
        Bind(0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, info.format, info.type, pixels.data());
    }
}

void Texture::Bind(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    if (m_glName != 0)
        return glBindTexture(GL_TEXTURE_2D, m_glName);

    const FormatInfo info = InfoOf(m_format);
    glGenTextures(1, &m_glName);
    glBindTexture(GL_TEXTURE_2D, m_glName);
    // The default filter expects mipmaps, and without them the texture would not be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default of 4 would misread packed rows: three 16-bit pixels are 6 bytes but would be
    // taken as 8. The setting belongs to the context, and the uploads in Update rely on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, info.format, m_width, m_height, 0, info.format, info.type, m_pixels.data());
    // Swapping releases the memory, which clear() need not do.
    std::string().swap(m_pixels);
}

}  // namespace Engine

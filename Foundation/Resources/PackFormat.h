// The layouts and names of the texture resources, for their readers and writers alike. All numbers are little-endian.
//
//   <type>.hash   one zlib stream: an int32 count, then that many TextureHashInfo in ascending id order
//   *.mmpk        texture blocks, reached only through the records' offsets: a TextureBlockHead, then its data
//   *.jpg         map tiles, one loose file each
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

static_assert(std::endian::native == std::endian::little, "The records are read as they lie in the files");

/// The most that an index file or a texture block may inflate to.
inline constexpr size_t kMaxInflatedSize = 16 * 1024 * 1024;

/// The folder of the resources that every map angle mode shares.
inline constexpr char kCommonResourceFolder[] = "resource";
/// In a built tree: what only the content delivery serves, laid out as the tree is. No client installs it.
inline constexpr char kDeliveryOnlyFolder[] = "cdn";

/// The low four bits of a record's format. Every value from kEncodedOpaque up is an image file, stored unchanged.
enum class BlockPixels : uint8_t {
    kRgba8888 = 0,
    kRgba4444 = 1,
    kRgba8888Alternate = 2,
    kEncodedOpaque = 3,  ///< Becomes an RGB565 texture.
    kEncoded = 4,
};

/// The high four bits of a record's format; they matter for raw pixels only.
enum class BlockCompression : uint8_t {
    kZlib = 0,  ///< With the zlib header, unlike CPackBlk's raw deflate.
    kLzma = 1,  ///< As CPackBlk writes it.
};

struct BlockFormat {
    uint8_t bits = 0;

    static constexpr BlockFormat Of(BlockPixels pixels, BlockCompression compression = BlockCompression::kZlib)
    {
        return {static_cast<uint8_t>(static_cast<int>(compression) << 4 | static_cast<int>(pixels))};
    }
    constexpr BlockPixels Pixels() const { return static_cast<BlockPixels>(bits & 0x0F); }
    constexpr BlockCompression Compression() const { return static_cast<BlockCompression>(bits >> 4); }
    constexpr bool IsEncoded() const { return Pixels() >= BlockPixels::kEncodedOpaque; }
    constexpr size_t RawBytesPerPixel() const { return Pixels() == BlockPixels::kRgba4444 ? 2 : 4; }
};

/// Where one picture lies. Many pictures share a texture, which is an atlas page of a pack file.
struct TextureHashInfo {
    int64_t id = 0;
    int32_t packFileNo = 0;  ///< Nine digits: type, group and four more.
    int32_t offset = 0;      ///< Of the texture block in the pack file.
    int32_t reserved16 = 0;
    int16_t frameX = 0;  ///< The trimmed picture's rectangle in its texture.
    int16_t frameY = 0;
    int16_t offsetX = 0;  ///< From the middle of the untrimmed picture to the middle of the trimmed one, y up.
    int16_t offsetY = 0;
    uint16_t frameWidth = 0;
    uint16_t frameHeight = 0;
    uint16_t originalWidth = 0;  ///< Of the untrimmed picture.
    uint16_t originalHeight = 0;
    uint8_t textureIndex = 0;  ///< Which texture of the pack file, 0 to 9.
    BlockFormat format;
    uint8_t userResource = 0;  ///< 0 in files; 1 in memory for a record of the server's overlay.
    uint8_t frameBuilt = 0;    ///< 0 in files; 1 in memory once a sprite frame was built from the record.

    /// Names the pack file in ResStatus.
    constexpr int64_t FileKey() const { return int64_t{packFileNo} * 10; }
    /// Names the texture in the engine's keyed store.
    constexpr uint32_t TextureKey() const { return static_cast<uint32_t>(FileKey() + textureIndex); }
};
static_assert(sizeof(TextureHashInfo) == 40 && offsetof(TextureHashInfo, textureIndex) == 36);

struct TextureBlockHead {
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t storedLength = 0;  ///< The number of data bytes that follow.
    uint32_t unused = 0;
};
static_assert(sizeof(TextureBlockHead) == 12);

constexpr int32_t GetPackFileType(int32_t packFileNo)
{
    return packFileNo / 10'000'000;
}

constexpr int32_t GetPackFileKey(int32_t packFileNo)
{
    return packFileNo / 10'000;
}

/// "tex/05/123/051230050.mmpk"
std::string GetPackRelativePath(int32_t packFileNo);
/// "tex/00/123/0012300512.jpg"
std::string GetMapTileRelativePath(int64_t id);
/// "5.hash"
std::string GetHashFileName(int type);
/// "MMPKFileData05.xml", the sizes and checksums of a type's files.
std::string GetPackListFileName(int type);

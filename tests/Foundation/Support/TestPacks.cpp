/*
 * Collects made-up pictures in memory and writes them as pack files, pack lists and hash indexes.
 * The Add methods end in AddBlock, which appends a block to a pack and a record that says where it
 * lies. Write then groups packs, tiles and records by image type, with one list or index file per
 * type.
 */
#include "tests/Foundation/Support/TestPacks.h"

#include "Foundation/Crypto/CRC32.h"
#include "Foundation/Resources/ImageId.h"
#include "Foundation/Text/Format.h"

#include <zlib.h>

namespace {

// Copies the record as it lies in memory, padding and byte order included, so Record must be a
// plain struct or number without pointers.
template <class Record>
std::string RawBytes(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string ListRow(int64_t id, std::string_view file)
{
    return Format(R"(<File ID="%09d" Size="%u" CRC="%u"/>)", id, file.size(), CRC32(file.data(), file.size()));
}

}  // namespace

std::string Deflate(std::string_view bytes)
{
    // compressBound gives the largest size the result can need; compress replaces it with the real
    // one, to which the text is then cut.
    uLongf length = compressBound(bytes.size());
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(length);
    return packed;
}

std::string_view BytesOf(const Engine::Image& image)
{
    return {reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Engine::Color)};
}

TextureHashInfo& TestPacks::Add(int64_t id, const Engine::Image& image)
{
    return AddBlock(id, image.width, image.height, BlockFormat::Of(BlockPixels::kRgba8888), Deflate(BytesOf(image)));
}

TextureHashInfo& TestPacks::Add(int64_t id, int width, int height, uint32_t argb)
{
    return Add(id, Engine::Image::Filled(width, height, Engine::Color::FromArgb(argb)));
}

TextureHashInfo& TestPacks::AddBlock(int64_t id, int width, int height, BlockFormat format, std::string_view stored)
{
    TextureHashInfo record{.id = id, .packFileNo = ChoosePackFileNo(id), .format = format};
    Pack& pack = m_packs[record.packFileNo];
    // The offset is taken before the block is appended, so it points at the block's head. A pack
    // seen for the first time starts empty, with offset 0 and page 0.
    record.offset = static_cast<int32_t>(pack.bytes.size());
    record.textureIndex = pack.pageCount++;
    record.frameWidth = record.originalWidth = static_cast<uint16_t>(width);
    record.frameHeight = record.originalHeight = static_cast<uint16_t>(height);

    pack.bytes +=
        RawBytes(TextureBlockHead{record.frameWidth, record.frameHeight, static_cast<uint32_t>(stored.size())});
    pack.bytes += stored;
    return m_records.emplace_back(record);
}

TextureHashInfo& TestPacks::AddToLastPage(int64_t id)
{
    // Pack, offset and page stay those of the last record, so both ids show the same block. There
    // must be a record already. The copy is made first because emplace_back may move the vector's
    // elements.
    TextureHashInfo record = m_records.back();
    record.id = id;
    return m_records.emplace_back(record);
}

int32_t TestPacks::ChoosePackFileNo(int64_t id) const
{
    // The id alone fixes the pack of an actor image, so several can land in one pack as further
    // pages.
    if (IsImageActorID(GetImageType(id)))
        return GetImageDivID(id, 0).ActorPackFileNo();
    // Counted down from the top, to stay clear of the starter content's packs.
    int32_t packFileNo = GetPackKey(id) * 10000 + 9999;
    // For pack key 12 the first picture gets 129999, the next 129998.
    while (m_packs.contains(packFileNo))
        --packFileNo;
    return packFileNo;
}

void TestPacks::Write(const TempDir& work, const std::string& indexFolder, const std::string& packFolder) const
{
    const std::string indexes = "res/" + indexFolder + "/";
    const std::string files = "downres/res/" + packFolder + "/";

    std::map<int, std::string> listRows;
    for (const auto& [packFileNo, pack] : m_packs) {
        work.Write(files + GetPackRelativePath(packFileNo), pack.bytes);
        listRows[GetPackFileType(packFileNo)] += ListRow(packFileNo, pack.bytes);
    }
    // Tiles get a row in a list but no record in a hash index.
    for (const auto& [id, jpeg] : m_tiles) {
        work.Write(files + GetMapTileRelativePath(id), jpeg);
        listRows[kMapTileImageType] += ListRow(id, jpeg);
    }
    for (const auto& [type, rows] : listRows)
        work.Write(indexes + GetPackListFileName(type), "<MPKFiles>" + rows + "</MPKFiles>");

    // Sorted by id in a copy, so the records of a type stand in ascending order whatever the order
    // of the Add calls.
    auto records = m_records;
    std::ranges::sort(records, {}, &TextureHashInfo::id);
    std::map<int, std::string> recordBytes;
    for (const TextureHashInfo& record : records)
        recordBytes[GetImageType(record.id)] += RawBytes(record);
    for (const auto& [type, bytes] : recordBytes) {
        // The index is the record count followed by the raw records, deflated as one piece.
        const auto count = static_cast<int32_t>(bytes.size() / sizeof(TextureHashInfo));
        work.Write(indexes + GetHashFileName(type), Deflate(RawBytes(count) + bytes));
    }
}

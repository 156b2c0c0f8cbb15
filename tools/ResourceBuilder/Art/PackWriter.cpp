/*
 * Draws the pictures of one pack into texture pages and builds the index records that locate them.
 * MakePack asks the cache for the bytes and calls DrawPack only to produce them. DrawPack renders
 * one cell for each distinct drawing, sorts the cells, and lets WritePage take as many as fit
 * until none wait. A cell's record is filled in stages: its geometry in DrawCell, its place and
 * format in WritePage, and what belongs to a single picture in a copy made at the end.
 */
#include "tools/ResourceBuilder/Art/PackWriter.h"

#include "Foundation/Resources/CPackBlk.h"
#include "tools/ResourceBuilder/Art/ShelfLayout.h"
#include "tools/ResourceBuilder/Core/Cache.h"
#include "tools/ResourceBuilder/Core/CodeDigests.h"
#include "tools/ResourceBuilder/Core/Files.h"

#include <zlib.h>

#include <cstring>

namespace Resources {
namespace {

// A border of one pixel on each side of the largest picture gives 2046 + 2 = 2048.
constexpr int kPageSide = kMaxPictureSide + 2;
constexpr int kPreferredPageWidth = 1024;
constexpr size_t kPagesPerPack = 10;
constexpr int kLzmaLevel = 5;

/// Pixels in the atlas, shared by all pictures that draw the same.
struct Cell {
    Bitmap pixels;
    Storage storage;
    TextureHashInfo record;
};

// Two pictures with equal keys share one cell. The id and the offsets are left out because they
// touch only the record, never the pixels.
std::string CellKey(const Picture& picture)
{
    return picture.recipe + (picture.trim ? " trimmed " : " ") + std::to_string(static_cast<int>(picture.storage));
}

std::string CompressLzma(std::string_view bytes)
{
    // The buffer starts at twice the input plus 1024 bytes, which leaves room for input that
    // grows. Afterwards size holds the length of the stream, and the rest is cut off.
    size_t size = bytes.size() * 2 + 1024;
    std::string stream(size, '\0');
    if (!CPackBlk::encodeLzmaPack(stream.data(), size, bytes.data(), bytes.size(), kLzmaLevel))
        throw std::runtime_error("LZMA failed to compress");
    stream.resize(size);
    return stream;
}

std::pair<BlockFormat, std::string> Encode(const Bitmap& page, Storage storage)
{
    if (storage == Storage::kPng)
        return {BlockFormat::Of(BlockPixels::kEncoded), page.ToPng()};
    if (storage == Storage::kLzma)
        return {BlockFormat::Of(BlockPixels::kRgba8888, BlockCompression::kLzma), CompressLzma(page.ToStraightRgba())};
    return {BlockFormat::Of(BlockPixels::kRgba8888), Deflate(page.ToStraightRgba(), Z_DEFAULT_COMPRESSION)};
}

Cell DrawCell(const Picture& picture)
{
    const Bitmap whole = picture.Render();
    const PixelRect rect = picture.trim ? whole.TrimRect() : PixelRect{0, 0, whole.Width(), whole.Height()};
    Cell cell{whole.Cropped(rect), picture.storage};
    // The offset leads from the centre of the whole picture to the centre of the kept part, with y
    // pointing up. Keeping 40x20 at (10, 5) of a 100x60 picture gives x = 10 + (40 - 100) / 2 =
    // -20 and y = (60 - 20) / 2 - 5 = 15. An untrimmed picture gets 0 for both.
    cell.record.offsetX = static_cast<int16_t>(rect.x + (rect.width - whole.Width()) / 2);
    cell.record.offsetY = static_cast<int16_t>((whole.Height() - rect.height) / 2 - rect.y);
    cell.record.frameWidth = static_cast<uint16_t>(rect.width);
    cell.record.frameHeight = static_cast<uint16_t>(rect.height);
    cell.record.originalWidth = static_cast<uint16_t>(whole.Width());
    cell.record.originalHeight = static_cast<uint16_t>(whole.Height());
    return cell;
}

/// Appends a texture block with as many of the leading cells as fit, and gives the others.
std::span<Cell*> WritePage(std::span<Cell*> cells, size_t pageIndex, std::string& file)
{
    const Storage storage = cells.front()->storage;
    ShelfLayout layout(kPreferredPageWidth, kPageSide);
    size_t count = 0;
    for (Cell* cell : cells) {
        // A block has a single format, so a cell stored another way starts a new page.
        if (cell->storage != storage)
            break;
        // The two extra pixels are the border, and the frame itself starts one pixel further in.
        const auto place = layout.Place(cell->pixels.Width() + 2, cell->pixels.Height() + 2);
        if (!place)
            break;
        cell->record.frameX = static_cast<int16_t>(place->x + 1);
        cell->record.frameY = static_cast<int16_t>(place->y + 1);
        // Nothing of this block has been appended yet, so the file's size is where its head will
        // begin.
        cell->record.offset = static_cast<int32_t>(file.size());
        cell->record.textureIndex = static_cast<uint8_t>(pageIndex);
        ++count;
    }

    // The page is created only now, because the layout knows its final size once the last cell is
    // placed.
    Bitmap page(layout.Width(), layout.Height());
    for (const Cell* cell : cells.first(count))
        page.PasteWithBorder(cell->pixels, cell->record.frameX, cell->record.frameY);
    const auto [format, data] = Encode(page, storage);
    for (Cell* cell : cells.first(count))
        cell->record.format = format;
    AppendRecord(file, TextureBlockHead{static_cast<uint16_t>(page.Width()), static_cast<uint16_t>(page.Height()),
                                        static_cast<uint32_t>(data.size())});
    file += data;
    return cells.subspan(count);
}

/// A record for each picture, followed by the file.
std::string DrawPack(int32_t packFileNo, std::span<const Picture* const> pictures)
{
    // The nodes of a std::map stay where they are, so the pointers in tallestFirst remain valid as
    // cells are added.
    std::map<std::string, Cell> cells;
    std::vector<Cell*> tallestFirst;
    for (const Picture* picture : pictures) {
        if (const std::string key = CellKey(*picture); !cells.contains(key))
            tallestFirst.push_back(&(cells[key] = DrawCell(*picture)));
    }
    // Sorting by storage first keeps cells of one format together, so that WritePage breaks off as
    // rarely as possible. Within a format, tall cells come first to waste less height on a shelf.
    // The stable sort leaves ties in the order of the pictures.
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [](const Cell* cell) { return std::pair(cell->storage, cell->pixels.Height()); });

    std::string file;
    std::span<Cell*> waiting = tallestFirst;
    for (size_t page = 0; !waiting.empty(); ++page) {
        if (page == kPagesPerPack)
            throw BuildError(pictures.front()->origin, "the pictures overflow " + GetPackRelativePath(packFileNo));
        waiting = WritePage(waiting, page, file);
    }

    std::string records;
    for (const Picture* picture : pictures) {
        // A copy, because several pictures may share the cell. The picture's offsetY counts
        // downwards and the record's upwards, hence the subtraction below.
        TextureHashInfo record = cells.at(CellKey(*picture)).record;
        record.id = picture->id;
        record.packFileNo = packFileNo;
        record.offsetX = static_cast<int16_t>(record.offsetX + picture->offsetX);
        record.offsetY = static_cast<int16_t>(record.offsetY - picture->offsetY);
        AppendRecord(records, record);
    }
    return records + file;
}

}  // namespace

int32_t ChoosePackFileNo(int64_t id)
{
    const ImageDivID parts = GetImageDivID(id, 0);
    if (IsImageActorID(parts.type))
        return parts.ActorPackFileNo();
    // The client takes the number from the record, so this is ours to choose: a pack for each thousand ids.
    return parts.packKey * 10'000 + static_cast<int32_t>(id % kIdsPerPackKey / 1000);
}

Pack MakePack(int32_t packFileNo, std::span<const Picture* const> pictures, const Cache& cache)
{
    // The key must cover what shapes the bytes, or the cache would hand back an outdated pack. Ids
    // and offsets are added because CellKey omits them, and the order of the pictures counts
    // because the records follow it.
    std::string inputs = kArtCodeDigest;
    for (const Picture* picture : pictures) {
        inputs += CellKey(*picture);
        AppendRecord(inputs, std::array<int64_t, 3>{picture->id, picture->offsetX, picture->offsetY});
    }
    const std::string bytes = cache.Get(inputs, [&] { return DrawPack(packFileNo, pictures); });

    // DrawPack puts one record for each picture in front of the file, so the count alone tells
    // where to split the bytes.
    const size_t recordsSize = pictures.size() * sizeof(TextureHashInfo);
    Pack pack{std::vector<TextureHashInfo>(pictures.size()), bytes.substr(recordsSize)};
    std::memcpy(pack.records.data(), bytes.data(), recordsSize);
    return pack;
}

}  // namespace Resources

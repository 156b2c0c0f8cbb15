/*
 * Turns map files into MapData and back, and looks the files up in the added archives. A file is
 * the unpacked size as one integer, followed by an LZMA block that holds numbered chunks. Reading
 * unpacks the block and then takes the base info first, because the objects and the blocked cells
 * are checked against the map's size. Writing produces the same chunks with their integers in the
 * same order, so a change to one side needs the same change to the other.
 */
#include "GameData/Maps/TerrainDataServer.h"

#include "Foundation/Resources/CPackBlk.h"
#include "Foundation/Serialize/RDChunkWriter.h"
#include "Platform/Engine/ZipArchive.h"

#include <algorithm>
#include <stdexcept>

namespace {

// These numbers are stored in the files, so changing one makes existing maps unreadable.
enum Chunk { kBaseInfoChunk = 0, kTileLayerChunk = 1, kObjectsChunk = 2, kBlockedChunk = 4 };

constexpr int kVersion = 1;
constexpr int kMaxUnpackedSize = 128 << 20;
constexpr int kPackLevel = 5;
constexpr int kIntSize = sizeof(int32_t);
constexpr int kObjectSize = 5 * kIntSize;
constexpr int kMaxHalfCells = 2 * MapBaseInfo::kMaxSide;
constexpr int kMargin = MapBaseInfo::kMargin;
constexpr int kMaxFrames = 100;

bool IsWithin(int value, int low, int high)
{
    return value >= low && value <= high;
}

/// Null when the block is damaged.
std::unique_ptr<RDStreamOpeBase> Unpack(std::string_view file)
{
    const int size = RDStreamCL(file).ReadIntM();
    // Checked before the allocation, so a damaged header cannot ask for more than 128 MiB.
    if (!IsWithin(size, 1, kMaxUnpackedSize))
        return nullptr;
    file.remove_prefix(kIntSize);
    size_t length = static_cast<size_t>(size);
    const auto bytes = std::make_unique_for_overwrite<char[]>(length);
    // The length goes in as the room in the buffer and comes back as the bytes unpacked; a block
    // that yields fewer than the header promised counts as damaged.
    if (!CPackBlk::decodeLzmaPack(bytes.get(), length, file.data(), file.size()) || length != static_cast<size_t>(size))
        return nullptr;
    auto chunks = std::make_unique<RDStreamOpeBase>(bytes.get(), length);
    chunks->MakeChunkLstM();
    return chunks;
}

std::string Pack(const std::string& bytes)
{
    constexpr size_t kSlack = 1024;
    // Data that does not compress can grow, so the buffer is larger than the input: 1000 bytes get
    // 1000 + 500 + 1024 = 2524.
    std::string block(bytes.size() + bytes.size() / 2 + kSlack, '\0');
    size_t length = block.size();
    if (!CPackBlk::encodeLzmaPack(block.data(), length, bytes.data(), bytes.size(), kPackLevel))
        throw std::runtime_error("cannot compress the map");
    RDStreamCL file;
    // The unpacked size goes first, since Unpack needs it to allocate its buffer.
    file.WriteIntM(static_cast<int32_t>(bytes.size()));
    file.WriteBufferM(block.data(), length);
    return std::string(file.GetData());
}

bool ReadBaseInfo(const RDStreamOpeBase& chunks, MapBaseInfo& info)
{
    const auto stream = chunks.FindChunkM(kBaseInfoChunk, nullptr);
    if (!stream || stream->ReadIntM() != kVersion)
        return false;
    info.width = stream->ReadIntM();
    info.height = stream->ReadIntM();
    // With both sides at most 4096 there are at most 16,777,216 cells, so the int arithmetic in
    // IndexOf cannot overflow.
    return IsWithin(info.width, 1, MapBaseInfo::kMaxSide) && IsWithin(info.height, 1, MapBaseInfo::kMaxSide);
}

bool ReadLayer(RDStreamCL& stream, MapTileLayer& layer)
{
    // Offsets may be negative, as a layer can begin left of the map or above it; the lengths below
    // must be at least 1.
    for (int* offset : {&layer.left, &layer.top}) {
        *offset = stream.ReadIntM();
        if (!IsWithin(*offset, -kMaxHalfCells, kMaxHalfCells))
            return false;
    }
    for (int* length : {&layer.tileWidth, &layer.tileHeight, &layer.columns, &layer.rows}) {
        *length = stream.ReadIntM();
        if (!IsWithin(*length, 1, kMaxHalfCells))
            return false;
    }
    // Cannot overflow: 8192 * 8192 is 67,108,864, and four times that still fits an int.
    const int count = layer.columns * layer.rows;
    // The ids must fill the rest of the chunk exactly, checked before the resize so that the
    // memory taken matches data that is there. A layer of 3 columns and 2 rows needs 24 bytes.
    if (stream.GetRemaining() != count * kIntSize)
        return false;
    layer.imageIds.resize(static_cast<size_t>(count));
    std::ranges::generate(layer.imageIds, [&] { return static_cast<uint32_t>(stream.ReadIntM()); });
    return true;
}

bool ReadLayers(const RDStreamOpeBase& chunks, MapData& map)
{
    // Each layer has a chunk of its own, and the order of the chunks becomes the order of the
    // layers, the lowest first. Chunks with other ids are passed over.
    for (int index = 0; index < chunks.GetChunkNumM(); ++index) {
        const FileChunkHeadD* chunk = chunks.GetChunkM(index);
        RDStreamCL stream(chunk->m_data);
        if (chunk->m_id == kTileLayerChunk && !ReadLayer(stream, map.layers.emplace_back()))
            return false;
    }
    return true;
}

bool ReadObjects(const RDStreamOpeBase& chunks, MapData& map)
{
    const auto stream = chunks.FindChunkM(kObjectsChunk, nullptr);
    // A map without this chunk simply has no objects. Records take 20 bytes, and a shorter rest is
    // ignored: 45 bytes give two objects.
    while (stream && stream->GetRemaining() >= kObjectSize) {
        MapObject& object = map.objects.emplace_back();
        object.imageId = static_cast<uint32_t>(stream->ReadIntM());
        object.x = stream->ReadIntM();
        object.y = stream->ReadIntM();
        object.frameCount = stream->ReadIntM();
        object.flat = stream->ReadIntM() != 0;
        // On a map 100 cells wide, x may run from -16 to 116.
        if (!IsWithin(object.x, -kMargin, map.width + kMargin) || !IsWithin(object.y, -kMargin, map.height + kMargin) ||
            !IsWithin(object.frameCount, 1, kMaxFrames))
            return false;
    }
    return true;
}

bool ReadBlockedCells(const RDStreamOpeBase& chunks, MapData& map)
{
    const auto stream = chunks.FindChunkM(kBlockedChunk, nullptr);
    // One byte for each cell is required, because IsBlocked indexes the list without checking its
    // length.
    if (!stream || stream->GetData().size() != map.CellCount())
        return false;
    map.blocked.assign(stream->GetData().begin(), stream->GetData().end());
    return true;
}

void WriteInts(RDStreamCL& stream, std::initializer_list<int> values)
{
    for (const int value : values)
        stream.WriteIntM(value);
}

}  // namespace

// Both are defined here because the header only declares ZipArchive, and destroying the
// unique_ptrs needs the complete type.
TerrainDataServer::TerrainDataServer() = default;
TerrainDataServer::~TerrainDataServer() = default;

bool TerrainDataServer::AddArchive(const std::string& path)
{
    auto archive = Engine::ZipArchive::Open(path);
    if (!archive)
        return false;
    m_archives.push_back(std::move(archive));
    return true;
}

void TerrainDataServer::Clear()
{
    m_archives.clear();
}

std::string TerrainDataServer::ReadFile(std::string_view mapKey) const
{
    // The first archive that has the file decides. If that copy turns out to be damaged, later
    // archives are not tried.
    for (const auto& archive : m_archives) {
        if (auto bytes = archive->Read(GetFileName(mapKey)))
            return std::move(*bytes);
    }
    return {};
}

std::optional<MapData> TerrainDataServer::Read(std::string_view mapKey) const
{
    return ReadStr(ReadFile(mapKey));
}

std::optional<MapBaseInfo> TerrainDataServer::ReadMapBaseInfo(std::string_view mapKey) const
{
    // The whole block is still unpacked; only the parsing of the other chunks is saved.
    const auto chunks = Unpack(ReadFile(mapKey));
    MapBaseInfo info;
    if (!chunks || !ReadBaseInfo(*chunks, info))
        return std::nullopt;
    return info;
}

std::optional<MapData> TerrainDataServer::ReadStr(std::string_view file)
{
    const auto chunks = Unpack(file);
    MapData map;
    // The base info fills the MapBaseInfo part of the map. A failure at any step drops the whole
    // map, so callers get no half-read one.
    if (!chunks || !ReadBaseInfo(*chunks, map) || !ReadLayers(*chunks, map) || !ReadObjects(*chunks, map) ||
        !ReadBlockedCells(*chunks, map))
        return std::nullopt;
    return map;
}

std::string TerrainDataServer::WriteStr(const MapData& map)
{
    RDChunkWriter writer;

    RDStreamCL info;
    WriteInts(info, {kVersion, map.width, map.height});
    writer.StreamWriteM(&info, kBaseInfoChunk);

    for (const MapTileLayer& layer : map.layers) {
        RDStreamCL tiles;
        WriteInts(tiles, {layer.left, layer.top, layer.tileWidth, layer.tileHeight, layer.columns, layer.rows});
        // Ids above the int32_t range are stored as negative numbers and come back unchanged
        // through the cast in ReadLayer.
        for (const uint32_t id : layer.imageIds)
            tiles.WriteIntM(static_cast<int32_t>(id));
        writer.StreamWriteM(&tiles, kTileLayerChunk);
    }

    RDStreamCL objects;
    // These five integers make up one record of kObjectSize bytes; "flat" is stored as 0 or 1.
    for (const MapObject& object : map.objects)
        WriteInts(objects, {static_cast<int>(object.imageId), object.x, object.y, object.frameCount, object.flat});
    writer.StreamWriteM(&objects, kObjectsChunk);

    RDStreamCL blocked;
    blocked.WriteBufferM(map.blocked.data(), map.blocked.size());
    writer.StreamWriteM(&blocked, kBlockedChunk);

    return Pack(writer.GetBytes());
}

/*
 * Builds map files from hex chunks, compresses them with CPackBlk and checks what
 * TerrainDataServer reads, refuses and writes back. A file is the unpacked size in four bytes,
 * followed by the compressed chunks.
 */
#include "Foundation/Resources/CPackBlk.h"
#include "GameData/Maps/TerrainDataServer.h"
#include "tests/Support/TestBytes.h"

#include <gtest/gtest.h>

namespace {

// A chunk opens with three little-endian ints, the third being the byte count of what follows:
// 0x0c = 12 for three ints.
const std::string kBaseInfo = "00000000 00000000 0c000000  01000000 02000000 01000000";
const std::string kLayer = "01000000 00000000 1c000000  ffffffff 00000000 04000000 02000000 01000000 01000000 e9030000";
const std::string kObjects = "02000000 00000000 14000000  07000000 01000000 00000000 06000000 01000000";
const std::string kBlocked = "04000000 00000000 02000000  0001";

std::string MapFile(const std::string& chunkDigits)
{
    const std::string chunks = Hex(chunkDigits);
    std::string block(1024, '\0');
    size_t length = block.size();
    // length goes in as the room available and comes back as the packed size.
    EXPECT_TRUE(CPackBlk::encodeLzmaPack(block.data(), length, chunks.data(), chunks.size(), 1));
    // One byte is enough for the size, as the four chunks together come to 24 + 40 + 32 + 14 = 110
    // bytes.
    return static_cast<char>(chunks.size()) + Hex("000000") + block.substr(0, length);
}

TEST(MapFile, ReadsEveryChunkAndWritesItBack)
{
    const auto map = TerrainDataServer::ReadStr(MapFile(kBaseInfo + kLayer + kObjects + kBlocked));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->layers, (std::vector<MapTileLayer>{{-1, 0, 4, 2, 1, 1, {1001}}}));
    EXPECT_EQ(map->objects, (std::vector<MapObject>{{7, 1, 0, 6, true}}));
    EXPECT_FALSE(map->IsBlocked(0, 0));
    EXPECT_TRUE(map->IsBlocked(1, 0));
    EXPECT_TRUE(map->IsBlocked(0, 1)) << "off the map";
    EXPECT_EQ(TerrainDataServer::ReadStr(TerrainDataServer::WriteStr(*map)), map);
}

TEST(MapFile, RefusesWhatDoesNotAddUp)
{
    // The first two lack the base info or the blocked cells; a map needs both.
    const std::string cases[] = {
        kBlocked,
        kBaseInfo,
        kBaseInfo + "04000000 00000000 01000000 00",                                          // too few cells
        kBaseInfo + kBlocked + "01000000 00000000 04000000 00000000",                         // a layer without size
        kBaseInfo + kBlocked + "02000000 00000000 14000000 07000000" + std::string(32, '0'),  // no frames
    };
    for (const std::string& chunks : cases)
        EXPECT_FALSE(TerrainDataServer::ReadStr(MapFile(chunks))) << chunks;

    ForEachDamagedCopy(MapFile(kBaseInfo + kLayer + kObjects + kBlocked), [](const std::string& file) {
        // A damaged copy may still be readable, but then it must hold one flag per cell.
        if (const auto map = TerrainDataServer::ReadStr(file)) {
            EXPECT_EQ(map->blocked.size(), map->CellCount());
        }
    });
}

}  // namespace

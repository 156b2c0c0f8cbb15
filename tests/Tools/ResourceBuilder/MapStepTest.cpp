/*
 * Builds small text maps against one kit of surfaces and objects, then reads the blocked cells
 * back through the client's terrain reader or checks which line an error names.
 */
#include "GameData/Maps/TerrainDataServer.h"
#include "tests/Tools/ResourceBuilder/BuilderFixture.h"

#include <gtest/gtest.h>

namespace {

class MapStep : public BuilderFixture {
protected:
    MapStep()
    {
        Write("maps/Kit.txt", "surface water 1000 blocks=1,1\nsurface planks 2000\nobject Hut 3000 blocks=3,2\n");
    }
};

TEST_F(MapStep, SurfacesAndFootprintsBlockCells)
{
    // Water blocks column 0, but planks painted later over 0,1 open that cell again. The hut, 3 by
    // 2, stands on 3,2 as the middle of its bottom row and so blocks columns 2 to 4 in rows 1 and
    // 2.
    Write("maps/pond.map", "size 6,3\npaint water rect 0,0 1,3\npaint planks rect 0,1 1,1\nplace Hut 3,2\n");
    Build();
    TerrainDataServer files;
    ASSERT_TRUE(files.AddArchive(OutputPath("map.zip")));
    const auto map = files.Read("pond");
    ASSERT_TRUE(map);
    std::string cells;
    for (const uint8_t blocked : map->blocked)
        cells += blocked ? '#' : '.';
    EXPECT_EQ(cells, "#....."
                     "..###."
                     "#.###.");
}

TEST_F(MapStep, NamesTheLineOfAFault)
{
    for (const std::string fault :
         {"size 2,2", "dig 1,1", "place water 1,1", "place Hut 90,1", "paint water rect 1,1"}) {
        Write("maps/pond.map", "size 6,3\n" + fault);
        EXPECT_NE(BuildFailure().find("pond.map:2"), std::string::npos) << fault;
    }
}

}  // namespace

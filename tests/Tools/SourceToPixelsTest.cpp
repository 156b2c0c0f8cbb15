// The whole road of a picture: a sheet, the builder, a pack, the hash index, the worker thread, the canvas, the screen.
#include "Foundation/Drawing/RetainedChild.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/MapSpriteFrameManager.h"
#include "Platform/Engine/Sprite.h"
#include "tests/Foundation/Support/CanvasFixture.h"
#include "tools/ResourceBuilder/Builder.h"

#include <gtest/gtest.h>

namespace {

// One flag in five forms. The fifth draws it 3 left and 2 up and makes up for it with the offset,
// so all five should look alike on the screen.
constexpr char kSheet[] = R"(<svg>
  <part name="Flag">
    <rect x="10" y="4" width="6" height="8" fill="#f00"/>
    <rect x="16" y="4" width="6" height="4" fill="#00f"/>
  </part>
  <picture id="1850200000" size="40 30"><Flag/></picture>
  <picture id="1850200001" size="40 30" store="lzma"><Flag/></picture>
  <picture id="1850200002" size="40 30" store="png"><Flag/></picture>
  <picture id="2500112300" size="40 30" trim="1"><Flag/></picture>
  <picture id="600112300" size="40 30" trim="1" offset="3 2"><Flag x="-3" y="-2"/></picture>
  <picture id="100001" size="16 16"><rect width="16" height="16" fill="#0a0"/></picture>
</svg>)";

class SourceToPixels : public testing::Test {
protected:
    std::string BuildSheet() const
    {
        folder.Write("sources/art/Test/Flags.svg", kSheet);
        Resources::Build(folder.Path("sources"), folder.Path("built"), Resources::Cache(folder.Path("cache")));
        return folder.Path("built");
    }

    // The order of these members matters: the initialiser of screen calls BuildSheet, which writes
    // into folder, so folder must be constructed first. It is also destroyed last, after the
    // screen that uses the built tree.
    TempDir folder;
    CanvasFixture screen{{.width = 64, .height = 64, .builtTree = BuildSheet()}};
};

TEST_F(SourceToPixels, EveryFormOfAPictureShowsTheSame)
{
    const Engine::Image empty = screen.Capture();
    // The expected image starts from the empty screen. Drawn at 5,7, the red part at 10,4 lands on
    // 15,11 and the blue one at 16,4 on 21,11.
    Engine::Image expected = empty;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (RDRect::FromSize(15, 11, 6, 8).Contains(x, y))
                expected.At(x, y) = {255, 0, 0, 255};
            if (RDRect::FromSize(21, 11, 6, 4).Contains(x, y))
                expected.At(x, y) = {0, 0, 255, 255};
        }
    }

    screen.Host().inGame = true;
    const std::pair<int64_t, int> formats[] = {
        {1850200000, 0x00}, {1850200001, 0x10}, {1850200002, 0x04}, {2500112300, 0x00}, {600112300, 0x00},
    };
    for (const auto& [id, format] : formats) {
        SCOPED_TRACE(id);
        // Clears the picture of the previous round, which would otherwise still show in the
        // capture taken before this one is loaded.
        screen.Parent()->RemoveAllChildren();
        ASSERT_TRUE(screen.Canvas().IsTextureExist(id));
        EXPECT_EQ(screen.Canvas().GetTextrueHashInfo(id)->format.bits, format);

        screen.Canvas().Draw(5, 7, id, 1, screen.Parent());
        // The first draw sets off the load and must leave the screen untouched, without a
        // placeholder.
        EXPECT_TRUE(screen.Capture().pixels == empty.pixels);
        screen.FinishLoads();
        screen.Canvas().Draw(5, 7, id, 1, screen.Parent());
        EXPECT_TRUE(screen.Capture().pixels == expected.pixels);
    }
    // All forms came from the built tree, and the host was asked for no download.
    EXPECT_TRUE(screen.Host().downloads.empty());
}

TEST_F(SourceToPixels, AMapTileIsCheckedAndDecoded)
{
    // The first call starts the load, so its result is ignored; the frame is fetched again
    // afterwards.
    MapSpriteFrameManager::GetInstance()->getFrameByID(100001);
    screen.FinishLoads();
    Engine::SpriteFrame* frame = MapSpriteFrameManager::GetInstance()->getFrameByID(100001);
    ASSERT_NE(frame, nullptr);

    const auto tile = Engine::MakeRef<Engine::Sprite>(frame);
    screen.Parent()->AddChild(tile);
    ShowAt(*tile, {20, 20});
    // #0a0 is short for #00aa00, so green should be 0xAA or 170, and 166 to 174 pass.
    EXPECT_NEAR(screen.Capture().At(20, 20).g, 0xAA, 4);
}

}  // namespace

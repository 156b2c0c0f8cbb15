/*
 * Loads pictures from packs and single map tiles through a CanvasFixture, then checks the returned
 * textures, the pixels on the screen and what the caches still hold. Inside the world a pack is
 * read in the background and handed over by Update. A missing or damaged file becomes an entry in
 * the host's download list, and the test plays the server by writing the file and calling
 * EndDownload. Ages come from a tick count set by hand. The caches are singletons, so each test
 * has its CanvasFixture built before it touches them.
 */
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/InfoTexture.h"
#include "Foundation/Resources/MPackDataGet.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/MapSpriteFrameManager.h"
#include "Foundation/Resources/ResStatus.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "Foundation/Resources/SpriteFrameManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TextureCache.h"
#include "tests/Foundation/Support/CanvasFixture.h"
#include "tests/Support/TestBytes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace FileSystem = Engine::FileSystem;

namespace {

constexpr int64_t kIcon = 1899900000;
constexpr int64_t kEffect = 1099900000;
constexpr int64_t kActor = 2599900000;
constexpr uint32_t kTile = 99900001;
constexpr uint32_t kRed = 0xFFFF0000;

/// A small screen with one picture of each cache.
CanvasOptions ThreePictures()
{
    CanvasOptions options{.width = 32, .height = 32};
    for (const int64_t id : {kIcon, kEffect, kActor})
        options.pictures.Add(id, 4, 4, kRed);
    return options;
}

std::string PackPath(int64_t id)
{
    return MPackDataServer::GetInstacne()->GetFileFullPath(id);
}

bool HasFrame(int64_t id)
{
    // kActor lies above INT32_MAX but below 2^32, so the ids travel as int64_t and still fit the
    // uint32_t key without loss.
    return SpriteFrameManager::GetInstance()->getCacheFrameById(static_cast<uint32_t>(id), false) != nullptr;
}

TEST(TextureLoading, IsImmediateOutsideTheWorldAndInTheBackgroundInside)
{
    CanvasFixture screen(ThreePictures());
    ICanvas& canvas = screen.Canvas();
    // No Update and no wait stands between these two calls, so the load is over by the second one
    // although the first returns nothing.
    EXPECT_FALSE(canvas.GetTexture(kIcon));
    EXPECT_TRUE(canvas.GetTexture(kIcon));

    screen.Host().inGame = true;
    EXPECT_FALSE(canvas.GetTexture(kActor));
    // The read has ended after this, yet file number 259990000 stays marked as loading until
    // Update has run.
    MPackDataGet::GetInstance()->WaitForReads();
    EXPECT_FALSE(canvas.GetTexture(kActor));  // only Update hands a texture over
    EXPECT_TRUE(MPackDataGet::GetInstance()->FileLoading(259990000));
    MPackDataGet::GetInstance()->Update();
    EXPECT_FALSE(MPackDataGet::GetInstance()->FileLoading(259990000));
    EXPECT_TRUE(canvas.GetTexture(kActor));
    EXPECT_NE(Engine::TextureCache::Get().GetQVTexture(2599900000u), nullptr);
}

TEST(TextureLoading, SixteenBitBlocksReachTheScreenInTheirOwnPrecision)
{
    // Three pixels wide, so that a row is no multiple of four bytes long.
    CanvasOptions options{.width = 32, .height = 32};
    // A four-bit channel widens by repeating its digit: 1, 2, 3 reach the screen as 0x11, 0x22,
    // 0x33.
    options.pictures.AddBlock(kIcon, 3, 2, BlockFormat::Of(BlockPixels::kRgba4444),
                              Deflate(Hex("0FF0 0F0F FF00  3F12 F0FF FFFF")));
    // 0xF9 keeps its upper five bits, all ones, and widens to 0xFF, while 0x03 and 0x07 lose their
    // set bits, so the pixel becomes pure red.
    options.pictures.AddBlock(kIcon + 1, 3, 2, BlockFormat::Of(BlockPixels::kEncodedOpaque),
                              Engine::Image::Filled(3, 2, {0xF9, 0x03, 0x07, 0x00}).EncodePng());
    CanvasFixture screen(options);
    for (const int i : {0, 1}) {
        ASSERT_TRUE(screen.Load(kIcon + i));
        screen.Canvas().Draw(0, 2 * i, kIcon + i, i + 1, screen.Parent());
    }

    const uint32_t expected[][3] = {
        {kRed, 0xFF00FF00, 0xFF0000FF},
        {0xFF112233, 0xFF000000, 0xFFFFFFFF},  // the middle one is transparent
        {kRed, kRed, kRed},                    // RGB565 drops the low bits and the alpha
        {kRed, kRed, kRed},
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(screen.Pixel(x, y), expected[y][x]) << x << ", " << y;
    }
}

TEST(TextureLoading, AsksOnceForAMissingOrDamagedPackAndDrawsNothingMeanwhile)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        CanvasFixture screen(ThreePictures());
        const std::string good = ReadWholeFile(PackPath(kIcon));
        // The spoiled file keeps its size, so a comparison of lengths alone would not notice the
        // damage.
        if (damaged)
            FileSystem::WriteFile(PackPath(kIcon), std::string(good.size(), 'x'));
        else
            FileSystem::RemoveFile(PackPath(kIcon));

        for (int frame = 0; frame < 5; ++frame)
            EXPECT_EQ(screen.Canvas().Draw(0, 0, kIcon, 1, screen.Parent()), nullptr);
        EXPECT_FALSE(FileSystem::FileExists(PackPath(kIcon)));
        ASSERT_EQ(screen.Host().downloads.size(), 1u);
        // The pack that holds kIcon is numbered 189999999; its first two and next three digits
        // name the folders. Five draws have led to this single request.
        EXPECT_EQ(screen.Host().downloads[0].relativePath, "tex/18/999/189999999.mmpk");
        EXPECT_EQ(screen.Host().downloads[0].imageId, kIcon);

        FileSystem::WriteFile(PackPath(kIcon), good);
        screen.Host().EndDownload(true);
        EXPECT_EQ(screen.Host().runningDownloads, 0);
        screen.Load(kIcon);
        screen.Canvas().Draw(0, 0, kIcon, 1, screen.Parent());
        EXPECT_EQ(screen.Pixel(1, 1), kRed);
    }
}

TEST(TextureLoading, GivesUpOnDirtyAndUnreadablePacks)
{
    CanvasOptions options = ThreePictures();
    const int32_t unreadable = options.pictures.AddBlock(kIcon + 1, 4, 4, {}, "no zlib stream").packFileNo;
    CanvasFixture screen(options);
    screen.Host().inGame = true;

    EXPECT_FALSE(screen.Load(kIcon + 1));
    screen.FinishLoads();
    // The number stays marked even after the loads have finished, unlike that of a pack which
    // Update handed over.
    EXPECT_TRUE(MPackDataGet::GetInstance()->FileLoading(unreadable));

    FileSystem::RemoveFile(PackPath(kIcon));
    // The value is the pack number 189999999 followed by a zero. With this mark set, the missing
    // file brings no download, unlike in the test before.
    ResStatus::getInstance()->SetFileInvalidata(1899999990);
    EXPECT_FALSE(screen.Load(kIcon));
    EXPECT_TRUE(screen.Host().downloads.empty());
}

TEST(TextureCaches, KeepOneTexturePerPictureOrAnimation)
{
    CanvasOptions options = ThreePictures();
    options.pictures.Add(kIcon + 1, 4, 4, kRed);
    options.pictures.AddToLastPage(kIcon + 5000);  // of another record list
    CanvasFixture screen(options);
    ICanvas& canvas = screen.Canvas();

    const auto first = screen.Load(kIcon + 1);
    EXPECT_EQ(first, canvas.GetTexture(kIcon + 1));
    // The very first call for this id succeeds, because its page came in with kIcon + 1.
    const auto neighbour = canvas.GetTexture(kIcon + 5000);
    ASSERT_TRUE(neighbour);
    EXPECT_EQ(neighbour, canvas.GetTexture(kIcon + 5000));

    // The key is the id divided by 100000: 1099900000 gives 10999 and 2599900000 gives 25999. The
    // effect then shares one texture among its frames, while the actor has the same data but gets
    // no animation point.
    canvas.SetAnimateData(10999, 100);
    canvas.SetAnimateData(25999, 100);
    const auto animation = screen.Load(kEffect + 7);
    ASSERT_TRUE(animation && animation->GetAnimPoint());
    EXPECT_EQ(animation, canvas.GetTexture(kEffect));
    EXPECT_EQ(screen.Load(kActor + 7)->GetAnimPoint(), nullptr);
}

TEST(TextureCaches, EvictByKindAndAge)
{
    // Without force, general pictures go at an age of 5000 and actors at 10000, while interface
    // art stays. With force, interface and general art are gone at 1999 already, and actors at
    // 2000.
    const struct {
        uint32_t age;
        bool force;
        std::array<bool, 3> kept;  // interface, general, actor
    } cases[] = {
        {4999, false, {true, true, true}},  {5000, false, {true, false, true}},  {10000, false, {true, false, false}},
        {1999, true, {false, false, true}}, {2000, true, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        CanvasFixture screen(ThreePictures());
        // The count wraps during the wait: start + 4999 is 3998. The age comes out right only as
        // an unsigned difference.
        const uint32_t start = UINT32_MAX - 1000;
        RDSetTickCount(start);
        for (const int64_t id : {kIcon, kEffect, kActor})
            screen.Load(id);

        RDSetTickCount(start + c.age);
        CollectTextures(c.force);
        EXPECT_EQ((std::array{HasFrame(kIcon), HasFrame(kEffect), HasFrame(kActor)}), c.kept);
        EXPECT_EQ(std::ssize(Engine::TextureCache::Get().GetKeyed()), std::ranges::count(c.kept, true));
        EXPECT_TRUE(screen.Load(kEffect));
    }
}

TEST(TextureCaches, EvictMoreTheFullerTheyAreAndTheLeastRecentFirst)
{
    constexpr int kGeneralCount = 2500;
    constexpr int kInterfaceCount = 40;
    CanvasOptions options{.width = 32, .height = 32};
    for (const auto& [first, count] : {std::pair{kEffect, kGeneralCount}, {kIcon, kInterfaceCount}}) {
        options.pictures.Add(first, 1, 1, kRed);
        for (int i = 1; i < count; ++i)
            options.pictures.AddToLastPage(first + i);
    }
    CanvasFixture screen(options);
    for (int i = 0; i < kGeneralCount; ++i) {
        screen.Load(kEffect + i);
        screen.Load(kIcon + i % kInterfaceCount);
    }
    // This makes the first effect the most recent one, so kEffect + 1 is now the oldest and goes
    // first.
    screen.Load(kEffect);

    // One page of a MiB under many keys stands for that much interface art.
    const auto page = Engine::Texture::FromImage(Engine::Image::Filled(512, 512, {}));
    // 512 x 512 pixels of four bytes are one MiB, so these keys count as 99 MiB, one page short of
    // what makes ClearCache thin out interface art.
    for (uint32_t i = 0; i < 99; ++i)
        Engine::TextureCache::Get().addQVImage(1900000000 + i, page);
    RDSetTickCount(6000);
    screen.Canvas().ClearCache(false);
    // One call takes 300 general pictures and no icon: 2500 - 300 + 40 = 2240.
    EXPECT_EQ(InfoTexture::GetLiveCount(), kGeneralCount - 300 + kInterfaceCount);
    EXPECT_TRUE(HasFrame(kEffect));
    EXPECT_FALSE(HasFrame(kEffect + 1));

    Engine::TextureCache::Get().addQVImage(1900000099, page);
    screen.Canvas().ClearCache(false);
    // The hundredth page makes this call take 30 icons as well as another 300 general pictures,
    // which leaves 1910.
    EXPECT_EQ(InfoTexture::GetLiveCount(), kGeneralCount - 600 + kInterfaceCount - 30);
}

class MapTiles : public testing::Test {
protected:
    static CanvasOptions WithTileList(const std::string& jpeg)
    {
        CanvasOptions options{.width = 32, .height = 32};
        options.pictures.AddMapTile(kTile, jpeg);
        return options;
    }

    void PutTile(std::string_view bytes)
    {
        screen.Data().Write("downres/res/resource/tex/00/999/0099900001.jpg", bytes);
    }
    static MapSpriteFrameManager& Tiles() { return *MapSpriteFrameManager::GetInstance(); }

    // Must be declared before screen, whose initializer reads it: members are built in the order
    // of their declaration.
    const std::string jpeg = Engine::Image::Filled(16, 8, {}).EncodeJpeg();
    CanvasFixture screen{WithTileList(jpeg)};
};

TEST_F(MapTiles, AreReplacedWhenDamagedAndAskedForAgainAfterAFailure)
{
    PutTile("damaged");
    // The first round meets the damaged file, the second a missing one after the failed download.
    // The list holds one entry in both, so EndDownload takes the ended download off it.
    for (const bool success : {false, true}) {
        EXPECT_EQ(Tiles().getFrameByID(kTile), nullptr);
        EXPECT_EQ(Tiles().getFrameByID(kTile), nullptr);
        EXPECT_FALSE(FileSystem::FileExists(MPackDataServer::GetInstacne()->GetTerrainImageFilePath(kTile)));
        ASSERT_EQ(screen.Host().downloads.size(), 1u);
        EXPECT_EQ(screen.Host().downloads[0].relativePath, "tex/00/999/0099900001.jpg");
        if (success)
            PutTile(jpeg);
        screen.Host().EndDownload(success);
    }
    screen.FinishLoads();
    const Engine::SpriteFrame* frame = Tiles().getFrameByID(kTile);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetRect(), Engine::Rect(0, 0, 16, 8));
    EXPECT_EQ(screen.Host().runningDownloads, 0);
}

TEST_F(MapTiles, TellOnlyThoseWhoStillWait)
{
    PutTile(jpeg);
    std::string told;
    TextureCacheManager& loader = *TextureCacheManager::GetInstance();
    // The returned handle keeps a callback registered. The second one is discarded at once, so its
    // callback never runs.
    const auto kept = loader.loadTextureAsync(kTile, [&](int64_t, Engine::Texture*) { told += "kept"; });
    loader.loadTextureAsync(kTile, [&](int64_t, Engine::Texture*) { told += "dropped"; });
    EXPECT_EQ(loader.getCache(kTile), 1);
    screen.FinishLoads();
    EXPECT_EQ(told, "kept");
    EXPECT_EQ(loader.getCache(kTile), 0);
}

TEST_F(MapTiles, AreCollectedWhenUnusedAndCrowded)
{
    const auto texture = Engine::Texture::FromImage(Engine::Image::Filled(1, 1, {}));
    // These are 199 tiles, one fewer than it takes here for UpdataGC to drop an unused one.
    for (int id = 1; id < 200; ++id)
        Tiles().loadCallBack(id, texture.Get());
    // This reference marks tile 2 as used, so it outlives the collection that takes tile 1.
    const Engine::RefPtr<Engine::SpriteFrame> onShow = Tiles().getFrame(2);
    Tiles().UpdataGC(false, false);
    EXPECT_NE(Tiles().getFrame(1), nullptr);

    Tiles().loadCallBack(200, texture.Get());
    Tiles().UpdataGC(false, false);
    EXPECT_EQ(Tiles().getFrame(1), nullptr);
    EXPECT_EQ(Tiles().getFrame(2), onShow.Get());
}

}  // namespace

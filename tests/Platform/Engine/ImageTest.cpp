/*
 * Checks that images decode to the same pixels from each format, that damaged ones fail with an
 * error, and that the texture cache shares, drops and loads textures as its callers expect. One
 * small picture and its two TGA forms feed most of the tests. The cache is a single shared object,
 * so its tests set up a TestScreen first and use that screen's data folder for their files.
 */
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TextureCache.h"
#include "tests/Platform/Support/TestScreen.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Rows run from the top, so At(1, 1) is the last pixel. Unequal rows expose a flipped picture, the
// alpha of 128 exposes lost transparency, and the two equal pixels below give run-length coding a
// run.
const Image kPicture{2, 2, {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {0, 0, 255, 255}}};
// The same picture: plain from the bottom row up, and run-length coded from the top row down.
const std::string kPlainTga = Hex("000002 0000000000 00000000 02000200 2008  FF0000FF FF0000FF 0000FFFF 00FF0080");
const std::string kCodedTga = Hex("00000A 0000000000 00000000 02000200 2028  01 0000FFFF 00FF0080 81 FF0000FF");

TEST(Image, DecodesEachFormatTopRowFirst)
{
    // A failed decode becomes an empty image, which fails the comparison instead of crashing.
    for (const std::string& bytes : {kPicture.EncodePng(), kPlainTga, kCodedTga})
        EXPECT_EQ(Image::Decode(bytes, "picture").value_or(Image()).pixels, kPicture.pixels);

    // JPEG is lossy, hence the tolerance of 3, and stores no alpha, hence 255. Its blocks are 8
    // pixels wide, so column 8 of 9 lies in a second block.
    const auto jpeg = Image::Decode(Image::Filled(9, 5, {200, 100, 50}).EncodeJpeg(), "picture");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 9);
    EXPECT_NEAR(jpeg->At(8, 4).r, 200, 3);
    EXPECT_NEAR(jpeg->At(8, 4).b, 50, 3);
    EXPECT_EQ(jpeg->At(8, 4).a, 255);
}

TEST(Image, DamageIsAnErrorThatNamesTheFile)
{
    for (const std::string& good : {kPicture.EncodePng(), kPicture.EncodeJpeg(), kPlainTga, kCodedTga}) {
        ForEachDamagedCopy(good, [&](const std::string& damaged) {
            const ExpectedErrors errors;
            const bool decoded = Image::Decode(damaged, "bad.img").has_value();
            // Exactly one must hold: the image decoded, or an error named the file.
            EXPECT_NE(decoded, errors.Contains("bad.img"));
            const size_t pngTrailer = good.starts_with("\x89PNG") ? 16 : 0;  // holds no pixels
            // A shortened copy may decode only if it lost no pixels: a PNG may lack up to 16
            // bytes, the other formats none.
            EXPECT_FALSE(decoded && damaged.size() + pngTrailer < good.size()) << "cut to " << damaged.size();
        });
    }
}

TEST(TextureCache, SharesTexturesAndDropsOnlyTheUnused)
{
    TestScreen screen(4, 4);
    TextureCache& cache = TextureCache::Get();
    const std::string path = screen.Data().Write("a.tga", kPlainTga);
    FileSystem::AddSearchPath(screen.Data().Path());
    const RefPtr<Texture> held = cache.Load("a.tga");
    EXPECT_EQ(cache.Load("absent.tga"), nullptr);

    const RefPtr<Texture> keyed = cache.addQVImage(kPicture, 1, PixelFormat::RGBA4444);
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->GetFormat(), PixelFormat::RGBA4444);
    const std::string rgb565(2 * 2 * 2, '\x1f');
    // Key 1 is taken, so the cached texture comes back although other pixels are offered.
    EXPECT_EQ(keyed, cache.addQVImage(1, rgb565.data(), rgb565.size(), PixelFormat::RGB565, 2, 2));
    {
        const ExpectedErrors errors("Cannot make a texture");
        // Four pixels of two bytes need 8 bytes and only 7 are given. The success with the same
        // key below shows that the failure was not remembered.
        EXPECT_EQ(cache.addQVImage(2, rgb565.data(), rgb565.size() - 1, PixelFormat::RGB565, 2, 2), nullptr);
    }
    EXPECT_NE(cache.addQVImage(2, rgb565.data(), rgb565.size(), PixelFormat::RGB565, 2, 2), nullptr);
    // Nobody kept the texture for key 2, so it goes; held and keyed still have holders.
    cache.RemoveUnused();
    // The full path finds the texture that was loaded by its relative name.
    EXPECT_EQ(held, cache.Load(path));
    EXPECT_EQ(keyed, cache.GetQVTexture(1));
    EXPECT_EQ(cache.GetQVTexture(2), nullptr);
}

TEST(TextureCache, LoadsInTheBackgroundAndAnswersEveryRequestInALaterFrame)
{
    TestScreen screen(4, 4);
    TextureCache& cache = TextureCache::Get();
    const ExpectedErrors damaged("bad.png");
    const std::string good = screen.Data().Write("good.tga", kPlainTga);
    std::vector<Texture*> answers;
    const auto answer = [&](Texture* texture) { answers.push_back(texture); };
    // The good file is asked for twice, and each request must get its own answer.
    for (const std::string& path : {good, good, screen.Data().Write("bad.png", "?"), std::string("absent.png")})
        cache.LoadAsync(path, answer);
    // Waiting finishes the loads but calls nobody back; the answers come with the next frame, in
    // the order of the requests.
    cache.WaitForLoads();
    EXPECT_TRUE(answers.empty());
    screen.Step();
    EXPECT_EQ(answers, (std::vector<Texture*>{cache.Load(good), cache.Load(good), nullptr, nullptr}));

    answers.clear();
    cache.LoadAsync(screen.Data().Write("abandoned.tga", kPlainTga), answer);
    cache.WaitForLoads();
    // Clearing after the load has finished, but before a frame has delivered it, also drops the
    // waiting callback.
    cache.Clear();
    screen.Step();
    EXPECT_TRUE(answers.empty());
}

TEST(Image, AComparisonNamesTheFirstPixelThatDiffersAndWhere)
{
    Image other = kPicture;
    other.At(1, 1) = {0, 0, 254, 255};
    const struct {
        const char* what;
        Image seen;
        std::string told;
    } cases[] = {
        {"alike", kPicture, ""},
        {"one pixel", other, "at (1, 1): 0,0,254,255 where 0,0,255,255 was expected"},
        {"another size", Image::Filled(2, 1, {}), "2x1 where 2x2 was expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstDifference(c.seen, kPicture), c.told);
    }
}

}  // namespace

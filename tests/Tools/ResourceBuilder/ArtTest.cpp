// Pictures go from sheets through the builder and come back through the client's own readers.
#include "tests/Tools/ResourceBuilder/BuilderFixture.h"

#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResCheckSum.h"
#include "tests/Foundation/Support/CanvasFixture.h"

#include <gmock/gmock.h>

namespace {

// Colours in these tests are 0xRRGGBBAA, the order that Pixel puts together: red is the top byte
// and alpha the lowest, so 0xFF0000FF is opaque red.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kClear = 0;

class BuiltArt : public BuilderFixture {
protected:
    static void LoadIndexes(const std::string& tree, bool newAvatar = true)
    {
        // Tests load more than once, with another tree or avatar option, so the singletons are
        // reset before the tables are read again.
        ResetSingletons();
        MPKFileData::GetInstance()->LoadCommonResrouceTable(tree, "resource2");
        MPKFileData::GetInstance()->Load(tree, "resource2", newAvatar);
        MPackDataServer::GetInstance()->InitResource(tree, tree, "resource2", newAvatar);
    }

    // The sheet keeps one path, so a second call replaces the first sheet. The indexes are loaded
    // after the build because they describe the tree that it has just written.
    void BuildSheet(const std::string& content)
    {
        Write("art/Test/Sheet.svg", "<svg>" + content + "</svg>");
        Build();
        LoadIndexes(OutputPath());
    }

    // The reference leads into what the data server handed out. Do not keep it across LoadIndexes
    // or BuildSheet, which reset the singletons.
    static const TextureHashInfo& Record(int64_t id)
    {
        const auto* record = MPackDataServer::GetInstance()->GetHashInfo(id);
        if (!record)
            throw std::runtime_error("no record of " + std::to_string(id));
        return *record;
    }

    /// 0xRRGGBBAA, at a point of the stored rectangle.
    static uint32_t Pixel(int64_t id, int x = 0, int y = 0)
    {
        const auto texture = MPackDataServer::GetInstance()->GetTextureInfo(id);
        if (!texture)
            throw std::runtime_error("no texture for " + std::to_string(id));
        // The point counts from the picture's own corner within the shared texture. With the frame
        // at 10,20 in a texture 512 wide, the point 4,2 is pixel 22 * 512 + 14 = 11278 and starts
        // at byte 45112. A negative x or y reaches the pixels around the frame.
        const auto at = static_cast<size_t>((Record(id).frameY + y) * texture->width + Record(id).frameX + x);
        uint32_t pixel = 0;
        // The bytes come red first, so FF 00 00 33 becomes 0xFF000033. Without the cast a signed
        // char of FF would widen to 0xFFFFFFFF and overwrite the channels already gathered.
        for (const char channel : texture->Bytes().substr(at * 4, 4))
            pixel = pixel << 8 | static_cast<uint8_t>(channel);
        return pixel;
    }
};

TEST_F(BuiltArt, EveryKindOfIdIsFoundAndPassesItsCheckWithEitherAvatarOption)
{
    // The one red pixel is the last of the 5 by 3 picture, so a wrong row length or a shifted
    // frame would miss it. The last id, 12300512, becomes a JPEG file of its own and is checked
    // after the loop, not through Pixel.
    BuildSheet(R"(<for id="312345678 512300512 512300612 1850200006 1850299999 2600001100 3031100002 12300512">
                    <picture id="{id}" size="5 3"><rect x="4" y="2" width="1" height="1" fill="red"/></picture></for>)");
    for (const bool newAvatar : {true, false}) {
        LoadIndexes(OutputPath(), newAvatar);
        for (const int64_t id :
             {312345678l, 512300512l, 512300612l, 1850200006l, 1850299999l, 2600001100l, 3031100002l}) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(ResCheckSum::GetInstance()->isCheckMatch(id));
            EXPECT_EQ(Pixel(id, 4, 2), kRed);
            EXPECT_EQ(Pixel(id, 3, 2), kClear);
        }
    }
    EXPECT_NE(Output("resource/tex/05/123/051230050.mmpk"), "");
    // The id is padded to ten digits, 0012300512, whose first two and next three digits name the
    // folders. FF D8 are the bytes that open a JPEG file.
    EXPECT_THAT(Output("resource/tex/00/123/0012300512.jpg"), testing::StartsWith("\xFF\xD8"));
    bool invalid = false;
    EXPECT_TRUE(MPackDataServer::GetInstance()->TerrainImageFileExsit(12300512, invalid));
}

TEST_F(BuiltArt, StoresStraightAlphaInEachBlockFormWithTheEdgeRepeated)
{
    // The index counts from 0, so zlib, lzma and png get the ids ending in 0, 1 and 2. Opacity 0.2
    // is 0.2 * 255 = 51, or 0x33. With straight alpha red stays FF; premultiplied it would be 33
    // too.
    BuildSheet(R"(<for store="zlib lzma png"><picture id="{1800000000 + index}" size="2 2" store="{store}">
                    <rect width="2" height="2" fill="red" opacity="0.2"/></picture></for>)");
    for (const int64_t id : {1800000000, 1800000001}) {
        EXPECT_EQ(Pixel(id), 0xFF000033);
        // This point lies diagonally outside the lower left corner of the 2 by 2 picture and still
        // has its colour, so smoothing at the edge does not blend in a foreign one.
        EXPECT_EQ(Pixel(id, -1, 2), 0xFF000033);
    }
    EXPECT_EQ(Record(1800000001).format.bits, 0x10);
    EXPECT_EQ(Record(1800000002).format.bits, 0x04);
    // The png form is handed out as a whole PNG file, not as raw pixels. Pixel would misread it,
    // so the loop above leaves this id out.
    EXPECT_THAT(std::string(MPackDataServer::GetInstance()->GetTextureInfo(1800000002)->Bytes()),
                testing::StartsWith("\x89PNG"));
}

TEST_F(BuiltArt, ReachesTheScreenThroughTheWorkerInEachBlockForm)
{
    BuildSheet(R"(<for store="zlib lzma png"><picture id="{1800000000 + index}" size="20 20" store="{store}" trim="1">
                    <rect x="2" y="12" width="4" height="4" fill="#20c040"/></picture></for>)");
    CanvasFixture screen({.width = 100, .height = 40, .builtTree = OutputPath()});
    screen.Host().inGame = true;
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        const int x = 30 * form;
        const auto draw = [&] { return screen.Canvas().Draw(x, 10, 1800000000 + form, form, screen.Parent()); };
        // The first draw finds no texture and sets off the load. FinishLoads completes it, and the
        // same call then gives a result.
        EXPECT_EQ(draw(), nullptr);
        screen.FinishLoads();
        ASSERT_NE(draw(), nullptr);
        // The screen's pixels have alpha first, unlike Pixel of this fixture. The square covers 2
        // to 5 across and 12 to 15 down, and the draw adds 10 to y: 22 and 25 are its first and
        // last rows, while x + 6 and 21 lie just outside.
        EXPECT_EQ(screen.Pixel(x + 2, 22), 0xFF20C040);
        EXPECT_EQ(screen.Pixel(x + 5, 25), 0xFF20C040);
        EXPECT_NE(screen.Pixel(x + 6, 25), 0xFF20C040);
        EXPECT_NE(screen.Pixel(x + 2, 21), 0xFF20C040);
    }
}

TEST_F(BuiltArt, SpillsOntoFurtherPages)
{
    BuildSheet(R"(<for fill="red blue"><picture id="{1800000000 + index}" size="600 1100">
                    <rect width="{w}" height="{h}" fill="{fill}"/></picture></for>)");
    // Pictures of this size must land on different textures. The last pixel of each then shows
    // that the whole picture arrived there.
    EXPECT_NE(Record(1800000000).TextureKey(), Record(1800000001).TextureKey());
    EXPECT_EQ(Pixel(1800000000, 599, 1099), kRed);
    EXPECT_EQ(Pixel(1800000001, 599, 1099), kBlue);
}

TEST_F(BuiltArt, TrimmingKeepsThePictureInPlace)
{
    BuildSheet(R"(<picture id="500000000" size="20 10" trim="1" offset="100 50">
                    <rect x="3" y="6" width="3" height="2" fill="red"/></picture>)");
    const TextureHashInfo& record = Record(500000000);
    // The red part is 3 wide, yet 4 columns are stored: halving 20 - 3 would lose half a pixel,
    // while 20 - 4 halves evenly. The unary plus promotes a field narrower than int, so both pairs
    // have the same type.
    EXPECT_EQ(std::pair(+record.frameWidth, +record.frameHeight), std::pair(4, 2));
    // This finds the corner from the centred frame and its offset. The y offset counts upwards and
    // is therefore subtracted. The result is 100 + 2 and 50 + 6: the stored part begins one column
    // left of the red, so column 0 is clear and column 1 red.
    const int left = (record.originalWidth - record.frameWidth) / 2 + record.offsetX;
    const int top = (record.originalHeight - record.frameHeight) / 2 - record.offsetY;
    EXPECT_EQ(std::pair(left, top), std::pair(102, 56));
    EXPECT_EQ(Pixel(500000000, 0, 0), kClear);
    EXPECT_EQ(Pixel(500000000, 1, 0), kRed);
}

TEST_F(BuiltArt, CutsNinePiecesInTheOrderOfTheImageControl)
{
    // The red channel tells the column, the green one the row.
    BuildSheet(R"(<picture id="1800000000" size="3 3" nine="1"><for x="0..2"><for y="0..2">
                    <rect x="{x}" y="{y}" width="1" height="1" fill="#0{x}0{y}00"/></for></for></picture>)");
    // The ids count up through the four corners, the middle, then the top, bottom, left and right
    // edges. The fourth id is cell 2,2, filled with #020200, which reads as 0x020200FF.
    const std::pair<uint32_t, uint32_t> cells[] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1},
                                                   {1, 0}, {1, 2}, {0, 1}, {2, 1}};
    int64_t id = 1800000000;
    for (const auto& [column, row] : cells)
        EXPECT_EQ(Pixel(id++), column << 24 | row << 16 | 0xFF);
}

TEST_F(BuiltArt, AliasesTakeAllStatesOfAButton)
{
    // The first alias names another alias, and both stand before the picture they lead to, so the
    // order in the sheet must not matter. An alias without a count covers all four states;
    // count="1" covers the first alone, so 1900000021 has no record.
    BuildSheet(R"(<alias id="1900000010" of="1900000000"/>
                  <alias id="1900000000" of="Test.Button"/>
                  <alias id="1900000020" of="Test.Button" count="1"/>
                  <picture id="1800000000" name="Test.Button" size="1 1" states="4">
                    <rect width="1" height="1" fill="#804020"/></picture>)");
    EXPECT_EQ(Pixel(1900000010), 0x804020FFu);
    // Red is the top byte, so comparing whole pixels compares red first: the second state is
    // lighter and the third darker. Equal red and blue mark the fourth as grey.
    EXPECT_GT(Pixel(1900000011), Pixel(1900000010));
    EXPECT_LT(Pixel(1900000012), Pixel(1900000010));
    EXPECT_EQ(Pixel(1900000013) >> 24, Pixel(1900000013) >> 8 & 0xFF);
    EXPECT_EQ(Record(1900000020).frameX, Record(1900000010).frameX);
    EXPECT_EQ(MPackDataServer::GetInstance()->GetHashInfo(1900000021), nullptr);
}

TEST_F(BuiltArt, PartsAndFramesFollowAChangeToASharedDefinition)
{
    // The picture's sheet is the same in both rounds and just the tint in the other file changes.
    // A cached picture that ignored the shared file would still be red in the second round.
    for (const auto& [colour, expected] : {std::pair("#f00", kRed), std::pair("#0000ff", kBlue)}) {
        // The raw string needs its own delimiter because the text holds a bracket followed by a
        // quote, after #paint, which would end a plain one.
        Write("art/Shared/Parts.svg", "<svg><let tint='" + std::string(colour) + R"svg('/>
            <defs><linearGradient id="base"><stop stop-color="{tint}"/></linearGradient>
                  <linearGradient id="paint" href="#base"/></defs>
            <part name="Dot" fill="url(#paint)"><rect width="1" height="1" fill="{fill}"/><children/></part></svg>)svg");
        // In frame 0 the test is zero, so the inner dot is left out and 0,1 stays clear. In frame
        // 1 the outer dot moves to x 1 and carries the inner one to 1,1. There t is 1/2, and half
        // of 255 rounds to 0x80.
        BuildSheet(R"(<picture id="1800000000" size="3 2" frames="2">
            <Dot x="{frame}"><if test="frame"><Dot y="1" fill="{mix('#000', '#fff', t)}"/></if></Dot></picture>)");
        EXPECT_EQ(Pixel(1800000000, 0, 0), expected);
        EXPECT_EQ(Pixel(1800000000, 0, 1), kClear);
        EXPECT_EQ(Pixel(1800000001, 0, 0), kClear);
        EXPECT_EQ(Pixel(1800000001, 1, 0), expected);
        EXPECT_EQ(Pixel(1800000001, 1, 1), 0x808080FFu);
    }
}

TEST_F(BuiltArt, StarterContentHasTheImagesThatTheFrameworkNames)
{
    // Nothing is built here: the finished content tree is read as it stands. A run is a first id
    // and a count, so {1850400045, 2} checks 1850400045 and 1850400046.
    LoadIndexes(ContentDir());
    const std::pair<int64_t, int> runs[] = {
        {1850100008, 8},  {1850100024, 4}, {1850400045, 2}, {1850500037, 37}, {1853790037, 1}, {1856510010, 5},
        {1900100100, 16}, {1900100120, 1}, {1900112013, 2}, {1900340224, 4},  {1901101072, 2}, {1904500013, 1},
        {1906300005, 17}, {1990199999, 1}, {3030001000, 1}, {3031099999, 4},
    };
    for (const auto& [first, count] : runs) {
        for (int64_t id = first; id < first + count; ++id)
            EXPECT_TRUE(ResCheckSum::GetInstance()->isCheckMatch(id)) << id;
    }
}

}  // namespace

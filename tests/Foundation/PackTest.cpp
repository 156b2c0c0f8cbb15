/*
 * Tests the way of a picture from an index and a pack on disk to its decoded bytes, along with the
 * lists and settings that steer it. Files written by hand or by TestPacks go into a work path,
 * SetUpResources loads them, and lookups go through the shared MPackDataServer. As the state lives
 * in singletons, code that sets up several variants in a row calls ResetSingletons before each,
 * and the fixture restores the defaults afterwards. The last part enters the same kinds of files
 * into the DamagedFiles suite.
 */
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Drawing/NodeCanvas.h"
#include "Foundation/Resources/CPackBlk.h"
#include "Foundation/Resources/MFileDivInfo.h"
#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResCheckSum.h"
#include "Foundation/Resources/ResStatus.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "Platform/Engine/Log.h"
#include "tests/Foundation/DamagedFiles.h"
#include "tests/Foundation/Support/FakeResourceHost.h"
#include "tests/Foundation/Support/TestPacks.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

constexpr std::string_view kPlain = "Tarnix Tarnix Tarnix Tarnix";
// From `xz --format=lzma`, without the eight length bytes that follow the properties.
const std::string kLzmaStream = Hex("5d00008000 002a184a47002c7f7c020da71c13ffffe6de8000");
// kPlain as a bare DEFLATE stream. decodeZlibPack takes this form and refuses the output of
// Deflate; for the zlib blocks of a pack, GetTextureInfo does the opposite.
const std::string kRawDeflateStream = Hex("0b492ccacbac5008c1420100");

constexpr int64_t kIcon = 1850200006;
/// The index record of kIcon: pack 185020001, offset 3, page 2, zlib-compressed RGBA8888.
const std::string kIconRecord = Hex("c6cf476e00000000 612e070b 03000000 00000000 0100 0200 fdff 0400"
                                    "0500 0600 0700 0800 02 00 00 00");
const std::string kIconPack = "downres/res/resource/tex/18/502/185020001.mmpk";
/// Three bytes of something else, then a block of 2 x 1 pixels.
const std::string kIconPackBytes = Hex("aabbcc 0200 0100 10000000 ffffffff 789c33343236313533b70000074001a5");

MPackDataServer& Server()
{
    // Looked up on each call, so that no test keeps a reference across ResetSingletons.
    return *MPackDataServer::GetInstacne();
}

// Decodes into 64 bytes, enough for the 27 of kPlain. length goes in as the room available and
// comes back as the decoded size. A failure becomes "refused", which can be compared like any
// other text.
std::string Decode(decltype(CPackBlk::decodeZlibPack) decode, std::string_view in)
{
    std::string out(64, '\0');
    size_t length = out.size();
    return decode(out.data(), length, in.data(), in.size()) ? out.substr(0, length) : "refused";
}

TEST(PackBlock, DecodesStreamsOfOtherTools)
{
    EXPECT_EQ(Decode(CPackBlk::decodeZlibPack, kRawDeflateStream), kPlain);
    EXPECT_EQ(Decode(CPackBlk::decodeZlibPack, kRawDeflateStream.substr(0, 8)), "refused");
    EXPECT_EQ(Decode(CPackBlk::decodeZlibPack, Deflate(kPlain)), "refused");

    EXPECT_EQ(Decode(CPackBlk::decodeLzmaPack, kLzmaStream), kPlain);
    // A cut LZMA stream still counts as decoded and yields some beginning of the text. "refused"
    // is no prefix of kPlain, so a refusal would fail here.
    EXPECT_THAT(std::string(kPlain), StartsWith(Decode(CPackBlk::decodeLzmaPack, kLzmaStream.substr(0, 14))));
    // Four bytes cannot even hold the five property bytes.
    EXPECT_EQ(Decode(CPackBlk::decodeLzmaPack, kLzmaStream.substr(0, 4)), "refused");
}

TEST(PackBlock, DecodesWhatItEncodes)
{
    for (const auto type : {CPackBlk::kZlib, CPackBlk::kLzma}) {
        const auto encode = type == CPackBlk::kZlib ? CPackBlk::encodeZlibPack : CPackBlk::encodeLzmaPack;
        std::string packed(64, '\0');
        size_t length = 4;
        EXPECT_FALSE(encode(packed.data(), length, kPlain.data(), kPlain.size(), 9));
        // length is both the room and the result, so it has to be set again after the failed
        // attempt with 4 bytes.
        length = packed.size();
        ASSERT_TRUE(encode(packed.data(), length, kPlain.data(), kPlain.size(), 9));
        if (type == CPackBlk::kLzma) {
            // The properties stand at the front of the block, since decodeLzmaPack is given
            // nothing else to learn them from.
            EXPECT_EQ(packed.substr(0, 5), Hex("5d 00001000"));
        }

        // The result is allocated for the caller, who releases it with free.
        uint8_t* plain = CPackBlk::decodePack(packed.data(), length, kPlain.size(), type);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(std::string(plain, plain + kPlain.size()), kPlain);
        std::free(plain);
        // Type 3 is neither of the two codecs, so the same block gives null.
        EXPECT_EQ(CPackBlk::decodePack(packed.data(), length, kPlain.size(), 3), nullptr);
    }
}

class Packs : public testing::Test {
protected:
    void TearDown() override
    {
        // SetUpResources depends on the angle mode, so the default has to be back before it runs.
        host.angleMode = kAngleModeDefault;
        SetUpResources({});
    }

    /// An index whose pictures are told apart by their width.
    void WriteIndex(const std::string& folder, int width, std::initializer_list<int64_t> ids)
    {
        TestPacks packs;
        for (const int64_t id : ids)
            packs.Add(id, width, 1, 0);
        packs.Write(work, folder);
    }

    static int WidthOf(int64_t id)
    {
        const TextureHashInfo* record = Server().GetHashInfo(id);
        // 0 stands for a missing record; the indexes written here use widths from 1 up.
        return record ? record->originalWidth : 0;
    }

    WorkPath work;
    FakeResourceHost host;
    std::vector<std::string> log;
    // Declared after log, and so destroyed before the vector it appends to.
    const Engine::LogListener listener{[this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(Packs, ReadFilesWrittenByHand)
{
    // An index is the number of records followed by the records, deflated as a whole.
    work.Write("res/resource/18.hash", Deflate(Hex("01000000") + kIconRecord));
    work.Write(kIconPack, kIconPackBytes);
    SetUpResources({});

    const TextureHashInfo* record = Server().GetHashInfo(kIcon);
    ASSERT_NE(record, nullptr);
    EXPECT_THAT(
        (std::array<int, 8>{record->frameX, record->frameY, record->offsetX, record->offsetY, record->frameWidth,
                            record->frameHeight, record->originalWidth, record->originalHeight}),
        ElementsAre(1, 2, -3, 4, 5, 6, 7, 8));
    // The file name follows the pack number in the record, not the id alone: with an index from
    // TestPacks the same icon lies in 185029999.mmpk.
    EXPECT_EQ(Server().GetFileRelativePath(kIcon), "tex/18/502/185020001.mmpk");

    const auto info = Server().GetTextureInfo(kIcon);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->textureKey, 1850200012u);
    EXPECT_EQ(info->width, 2);
    EXPECT_EQ(info->Bytes(), "12345678");

    for (const int64_t unknown :
         std::initializer_list<int64_t>{kIcon - 1, kIcon + 1, 0, -kIcon, 4100000000, INT64_MAX}) {
        EXPECT_FALSE(Server().GetTextureInfo(unknown)) << unknown;
        EXPECT_EQ(Server().GetFileFullPath(unknown), "");
    }
}

TEST_F(Packs, DistrustTheIndex)
{
    work.Write("res/resource2/MPKDivInfo.xml", R"(<MPKDiv><Pack ID="11001" Div="6"/></MPKDiv>)");
    // This id and 1100179900 share the pack key 11001 and end in 80000 and 79900. Both have a
    // record in the index, but only the second may be found.
    constexpr int64_t kInListBeyondTheLast = 1100180000;
    WriteIndex("resource", 1, {kInListBeyondTheLast, 1100179900});
    WriteIndex("resource2", 1, {4000000000});
    // The first eight bytes of a record are its id; the rest is kept from the icon's record.
    const std::string foreign = Hex("00286bee00000000") + kIconRecord.substr(8);  // of type 40
    const std::string negative = Hex("fbffffffffffffff") + kIconRecord.substr(8);

    // In the first index the good record stands between two unusable ones and is still found, so a
    // bad record costs only itself. The others are dropped whole, even where the icon's record is
    // intact: the count promises more records than follow, the count itself is cut short, or the
    // data inflates beyond kMaxInflatedSize.
    const std::pair<std::string, bool> indexes[] = {
        {Hex("03000000") + negative + kIconRecord + foreign, true},
        {Hex("02000000") + kIconRecord, false},
        {Hex("ffffffff") + kIconRecord, false},
        {Hex("0100"), false},
        {Hex("01000000") + kIconRecord + std::string(kMaxInflatedSize, '\0'), false},
    };
    for (const auto& [index, isRead] : indexes) {
        ResetSingletons();
        work.Write("res/resource/18.hash", Deflate(index));
        SetUpResources({});
        EXPECT_EQ(WidthOf(kIcon) != 0, isRead) << index.size();
        // The list of type 11 stays readable whatever becomes of the one of type 18.
        EXPECT_THAT((std::array{WidthOf(1100179900), WidthOf(kInListBeyondTheLast), WidthOf(4000000000), WidthOf(-5)}),
                    ElementsAre(1, 0, 0, 0));
    }
}

TEST_F(Packs, ComeFromTheFolderOfTheirModeTypeAndOverlay)
{
    constexpr int64_t kInCommonPack = 500100000, kInModePack = 500200000, kWeapon = 2600100000, kEffect = 1000100000;
    work.Write("res/resource/CommonMMPKFileData.xml", R"(<MPKID><Pack ID="05001"/></MPKID>)");
    const char* folders[] = {"resource", "resource2", "resource3", "resource4"};
    // Each folder holds the same five ids under a width of its own, so the width tells where a
    // picture came from.
    for (int i = 0; i < 4; ++i)
        WriteIndex(folders[i], i + 1, {kInCommonPack, kInModePack, kWeapon, kEffect, kIcon});
    WriteIndex("extra/7/resource", 7, {kIcon});

    // The five widths belong to the common pack, the mode's pack, the weapon, the effect and the
    // icon. In {1, 2, 2, 1, 1} the mode's pack and the weapon come from resource2 and the rest
    // from resource. The pack named in CommonMMPKFileData.xml stays with resource in all rows, and
    // the icon leaves it only for overlay 7. "../extra/7" is not a plain name and selects no
    // overlay.
    const struct {
        int angleMode;
        ResourceOptions options;
        std::array<int, 5> folders;
        std::string tileFolder;
        int gridWidth;
    } cases[] = {
        {0, {"", true}, {1, 1, 1, 1, 1}, "resource", 64},  {0, {"", false}, {1, 2, 2, 1, 1}, "resource", 64},
        {1, {"", false}, {1, 3, 1, 1, 1}, "resource", 48}, {2, {"", true}, {1, 4, 4, 4, 1}, "resource4", 60},
        {0, {"7", true}, {1, 1, 1, 1, 7}, "resource", 64}, {0, {"../extra/7", true}, {1, 1, 1, 1, 1}, "resource", 64},
    };
    for (const auto& c : cases) {
        // Names the row by its index when a check fails.
        SCOPED_TRACE(&c - cases);
        ResetSingletons();
        host.angleMode = c.angleMode;
        SetUpResources(c.options);
        EXPECT_EQ((std::array{WidthOf(kInCommonPack), WidthOf(kInModePack), WidthOf(kWeapon), WidthOf(kEffect),
                              WidthOf(kIcon)}),
                  c.folders);
        const std::string iconFolder = c.folders.back() == 7 ? "/userresource/7" : "/resource";
        EXPECT_THAT(Server().GetFileFullPath(kIcon), EndsWith(iconFolder + "/tex/18/502/185029999.mmpk"));
        EXPECT_TRUE(ResCheckSum::GetInstance()->isCheckMatch(kInModePack));
        EXPECT_THAT(Server().GetTerrainImageFilePath(12300512), EndsWith(c.tileFolder + "/tex/00/123/0012300512.jpg"));
        EXPECT_EQ(DrawInfo::m_GridWidth, c.gridWidth);
    }
}

TEST_F(Packs, TakeOnlyAPlainNameForTheOverlay)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the last id three bytes long; converted from a plain literal it would
    // end at the zero byte.
    for (const std::string_view id : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a\0b"sv}) {
        // A valid id comes first, so that anything left of it would show after the bad one.
        MPackDataServer::SelectUserResource("7");
        MPackDataServer::SelectUserResource(id);
        EXPECT_EQ(MPackDataServer::GetUserResourceFolder() + MPackDataServer::GetUserResourceMMPKFolder() +
                      MPackDataServer::GetUserResourceID(),
                  "");
    }
}

TEST_F(Packs, ReadBlocksByTheirFormatAndRefuseShortOnes)
{
    const std::string pixels(kPlain);
    // The decoded text has 27 bytes. In format 0x01 a width of 13 is read and 14 is not, which
    // fits two bytes a pixel: 26 against 28. In format 0x00, with four bytes a pixel, a width of 7
    // already needs 28. The image file is returned as stored, whatever its width.
    const struct {
        uint8_t format;
        int width;
        std::string stored;
        std::string read;
        std::string logged;
    } cases[] = {
        {0x02, 6, Deflate(pixels), pixels},
        {0x10, 6, kLzmaStream, pixels},
        {0x01, 13, Deflate(pixels), pixels},
        {0x01, 14, Deflate(pixels), "nothing"},
        {0x00, 7, Deflate(pixels), "nothing"},
        {0x13, 99, "an image file", "an image file"},
        {0x21, 1, Deflate(pixels), "nothing"},
        {0x00, 1, kRawDeflateStream, "nothing", ".mmpk  uncompress failed"},
        {0x10, 1, "abc", "nothing", ".mmpk  uncompress 7Zip failed"},
    };
    TestPacks packs;
    // Ids count up from kIcon, and the loop below finds each case's picture again by the same
    // index.
    for (const auto& c : cases)
        packs.AddBlock(kIcon + (&c - cases), c.width, 1, {c.format}, c.stored);
    packs.Write(work);
    SetUpResources({});

    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        log.clear();
        const auto info = Server().GetTextureInfo(kIcon + (&c - cases));
        EXPECT_EQ(info ? info->Bytes() : "nothing", c.read);
        // Only failed decompression logs a line; blocks too short for their size and the format
        // 0x21 are refused silently.
        ASSERT_EQ(log.size(), c.logged.empty() ? 0u : 1u);
        for (const std::string& line : log)
            EXPECT_THAT(line, EndsWith(c.logged));
    }

    // kIcon + 5 is the image file that was read above. With its pack overwritten by these few
    // bytes it is refused, although its index record is unchanged.
    work.Write("downres/res/resource/" + Server().GetFileRelativePath(kIcon + 5),
               Hex("0100 0100 ffffffff 00000000 61"));
    EXPECT_FALSE(Server().GetTextureInfo(kIcon + 5));
}

TEST_F(Packs, MayBeReadByTwoThreadsAtOnce)
{
    TestPacks packs;
    packs.Add(kIcon, 128, 128, 0x11111111);
    packs.Add(kIcon + 1, 128, 128, 0x22222222);
    packs.Write(work);
    SetUpResources({});

    // A picture is 128 x 128 x 4 = 65,536 bytes of one value, and the two threads ask for
    // different values, so bytes mixed up between them would show.
    const auto readOften = [](int64_t id, char fill) {
        for (int i = 0; i < 300; ++i) {
            const auto info = Server().GetTextureInfo(id);
            ASSERT_TRUE(info && info->Bytes() == std::string(128 * 128 * 4, fill));
        }
    };
    // The jthread joins when the test body ends, before TearDown sets the resources up again.
    const std::jthread worker(readOften, kIcon, '\x11');
    readOften(kIcon + 1, '\x22');
}

TEST_F(Packs, AreCheckedAgainstTheirLists)
{
    // 3421780262 is the CRC-32 of "123456789". Of a longer file only (length mod 65,536) bytes count.
    work.Write("res/resource/MMPKFileData05.xml",
               R"(<MPKFiles><File ID="051230050" Size="65545" CRC="3421780262"/></MPKFiles>)");
    work.Write("res/resource/MMPKFileData00.xml",
               R"(<MPKFiles><File ID="12300512" Size="9" CRC="3421780262"/></MPKFiles>)");
    SetUpResources({});
    // The listed size is 65,536 + 9, and 65,545 mod 65,536 is 9, so the CRC covers just the nine
    // characters of start and none of the padding.
    const auto checkPack = [&](const std::string& name, const std::string& start) {
        log.clear();
        return ResCheckSum::GetInstance()->isCheckMatch(work.Write(name, start + std::string(65536, 'x')));
    };
    EXPECT_TRUE(checkPack("051230050.mmpk", "123456789"));
    EXPECT_FALSE(checkPack("051230050.mmpk", "123456780"));
    EXPECT_THAT(log, ElementsAre(StartsWith("crc Check Failed /"), StartsWith("MD5 Check Failed /")));
    // One byte less gives 65,544. The size is compared first, and no CRC message follows it.
    EXPECT_FALSE(checkPack("051230050.mmpk", "12345678"));
    EXPECT_THAT(log, ElementsAre(StartsWith("size Check Failed /"), StartsWith("MD5 Check Failed /")));
    // A pack missing from its list does not match, even with the right bytes.
    EXPECT_FALSE(checkPack("051230060.mmpk", "123456789"));

    // An empty file counts as absent, not as invalid. 12300513 is missing from the list of its
    // type and so is invalid, while 112300512 belongs to type 1, for which no list was written.
    const struct {
        int64_t id;
        std::string bytes;
        bool exists;
        bool invalid;
    } tiles[] = {
        {12300512, "123456789", true, false}, {12300512, "123456780", false, true},
        {12300512, "1234", false, true},      {12300512, "", false, false},
        {12300513, "123456789", false, true}, {112300512, "123456789", false, false},
    };
    for (const auto& c : tiles) {
        work.Write("downres/res/resource/" + GetMapTileRelativePath(c.id), c.bytes);
        // Starts as the opposite of what is expected, so the call has to set it either way.
        bool invalid = !c.invalid;
        EXPECT_EQ(Server().TerrainImageFileExsit(c.id, invalid), c.exists) << c.id << c.bytes;
        EXPECT_EQ(invalid, c.invalid) << c.id << c.bytes;
    }
}

TEST_F(Packs, AreGivenUpAfterTenFailures)
{
    // Above 2,147,483,647, so the id would not survive being narrowed to a signed 32-bit number.
    constexpr int64_t kBeyondInt32 = 2500100000;
    WriteIndex("resource", 1, {kBeyondInt32});
    SetUpResources({});
    ResStatus& status = *ResStatus::getInstance();
    for (int failures = 0; failures < 10; ++failures) {
        // Asked before the failure is counted: the answer is still false after nine and turns true
        // with the tenth.
        EXPECT_FALSE(status.isFilePathDirty(kBeyondInt32));
        status.increaseFileStatus(2500100000);
    }
    EXPECT_TRUE(status.isFilePathDirty(kBeyondInt32));
    EXPECT_TRUE(status.isFilePathDirty(512300512));  // has no record

    // Unlike the id above, this map tile has no record and still is not dirty until it is marked.
    EXPECT_FALSE(status.isFilePathDirty(12300512));
    status.SetFileInvalidata(12300512);
    EXPECT_TRUE(status.isFilePathDirty(12300512));
}

using Reading = std::function<bool()>;

/// Sets the resources up with one of their files replaced.
FileReader ResourceFile(std::string name, std::string path, std::string good, Reading isWhole, bool deflate = false)
{
    // The lambdas capture copies, because the arguments are gone by the time the suite calls them.
    return {std::move(name), [good] { return good; },
            [=](const std::string& bytes, const WorkPath& work) {
                ResetSingletons();
                work.Write("res/resource/18.hash", Deflate(Hex("01000000") + kIconRecord));
                work.Write(kIconPack, kIconPackBytes);
                // Written last, since path may name one of the two icon files above. With deflate
                // set, the damage is done before compression and so lands in the records instead
                // of breaking the stream.
                work.Write(path, deflate ? Deflate(bytes) : bytes);
                SetUpResources({});
                return isWhole();
            }};
}

bool ReadsIcon()
{
    // Needs the index, the pack and the decompression to work together, so damage to any of them
    // can show here.
    const auto info = Server().GetTextureInfo(kIcon);
    return info && info->Bytes() == "12345678";
}

// Setting up gives no verdict that is used here, so the check passed with each resource file looks
// for something read from it or, for the icon, by way of it.
INSTANTIATE_TEST_SUITE_P(
    Packs, DamagedFiles,
    testing::Values(
        ResourceFile("HashStream", "res/resource/18.hash", Deflate(Hex("01000000") + kIconRecord), ReadsIcon),
        ResourceFile("HashRecords", "res/resource/18.hash", Hex("01000000") + kIconRecord, ReadsIcon, true),
        ResourceFile("Pack", kIconPack, kIconPackBytes, ReadsIcon),
        ResourceFile("PackList", "res/resource/MMPKFileData18.xml",
                     R"(<MPKFiles><F ID="185020001" Size="31" CRC="7"/></MPKFiles>)",
                     [] { return MPKFileData::GetInstance()->GetMPKFileInfo(185020001) != nullptr; }),
        ResourceFile("CommonPacks", "res/resource/CommonMMPKFileData.xml", R"(<MPKID><P ID="05001"/></MPKID>)",
                     [] { return MPKFileData::GetInstance()->IsCommonMPK(5001); }),
        ResourceFile("Division", "res/resource2/MPKDivInfo.xml", R"(<MPKDiv><P ID="18502" Div="2"/></MPKDiv>)",
                     [] { return ReadsIcon() && MFileDivInfo::GetInstance()->GetDivData(18502) == 2; }),
        ResourceFile("Fonts", "res/Font/FontSetting.xml", R"(<Root><F FontUseName="system" FontWidth="16"/></Root>)",
                     [] { return FontSetting::GetInstance()->getFontSetByUseName("system") != nullptr; }),
        ResourceFile("Animations", "res/Setting/AnimSetting.xml",
                     R"(<AnimSetting><A ID="18502" Elipse="7"/></AnimSetting>)",
                     [] {
                         NodeCanvas canvas(8, 8);
                         canvas.LoadAnimateData();
                         // The entry is keyed by pack: 1850200006 / 100,000 is 18502, the ID in
                         // the file.
                         return canvas.GetElapseTime(kIcon) == 7;
                     }),
        FileReader{"LzmaBlock", [] { return kLzmaStream; },
                   [](const std::string& bytes, const WorkPath&) {
                       // Both "refused" and a text cut short differ from kPlain, so either counts
                       // as noticed.
                       return Decode(CPackBlk::decodeLzmaPack, bytes) == kPlain;
                   }},
        FileReader{"DeflateBlock", [] { return kRawDeflateStream; },
                   [](const std::string& bytes, const WorkPath&) {
                       return Decode(CPackBlk::decodeZlibPack, bytes) == kPlain;
                   }}),
    DamagedFiles::Name);

}  // namespace

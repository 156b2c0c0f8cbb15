/*
 * Checks how a numeric image id is split into the parts that lead to its pack, and how some ids
 * are replaced by others. Splitting depends on the table loaded into MFileDivInfo, conversion on
 * the static maps of ConvertImageId and on the host's angle mode.
 */
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Resources/MFileDivInfo.h"
#include "Foundation/Resources/PackFormat.h"
#include "tests/Foundation/Support/FakeResourceHost.h"
#include "tests/Foundation/Support/WorkPath.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageId, IsSplitByTheDigitCountOfItsPack)
{
    const WorkPath work;
    work.Write("MPKDivInfo.xml", R"(<MPKDiv><Pack ID="5200" Div="1"/><Pack ID="5201" Div="5"/><Pack ID="2500" Div="5"/>
        <Pack ID="5202" Div="200"/><Pack ID="100000" Div="2"/><Pack ID="-1" Div="2"/></MPKDiv>)");
    MFileDivInfo::GetInstance()->LoadFile(work.Path());

    // The pack key is the id divided by 100,000, and its last three digits are the group:
    // 512347312 gives 5123, type 5 and group 123. The remaining 47312 is file 47, sub index 3
    // here, but under pack 5201, with a Div of its own, the same digits are file 4, sub index 73.
    const struct {
        int64_t id;
        std::array<int, 5> parts;  // pack key, type, group, file index, sub index
    } cases[] = {
        {512300512, {5123, 5, 123, 0, 5}},    {512347312, {5123, 5, 123, 47, 3}},
        {312345678, {3123, 3, 123, 6, 0}},    {250012345, {2500, 2, 500, 3, 0}},  // 3 digits, whatever the file says
        {1850200006, {18502, 18, 502, 0, 0}}, {1850247306, {18502, 18, 502, 7, 0}},
        {520047312, {5200, 5, 200, 0, 0}},    {520147312, {5201, 5, 201, 4, 73}},
        {520200012, {5202, 5, 202, 0, 0}},    {3999999999, {39999, 39, 999, 9, 0}},
    };
    for (const auto& c : cases) {
        const ImageDivID div = GetImageDivID(c.id);
        EXPECT_EQ((std::array{div.packKey, div.type, div.group, div.fileIndex, div.subIndex}), c.parts) << c.id;
    }
    EXPECT_EQ(GetPackRelativePath(GetImageDivID(512300512).ActorPackFileNo()), "tex/05/123/051230050.mmpk");
    // The whole id is padded to ten digits, so type 0 and group 123 can be read off its front.
    EXPECT_EQ(GetMapTileRelativePath(12300512), "tex/00/123/0012300512.jpg");
}

TEST(ConvertImageId, AsksTheScriptsMapsBeforeTheBuiltInTables)
{
    FakeResourceHost host;
    const std::pair<uint32_t, uint32_t> skills[] = {
        {1892000003, 1850200028}, {1892000006, 1892000006}, {1990501020, 1833700053}, {1990501080, 1833700005},
        {1990502140, 1833700020}, {1990502150, 1990502150}, {1990503015, 1990503015}, {1990504031, 1833700049},
    };
    for (const auto& [id, image] : skills)
        EXPECT_EQ(ConvertImageId::GetSkillIconImageID(id), image) << id;

    // Ids without a conversion come back unchanged. From 1910400000 to 1910499999 a constant
    // 2,300,000 is added, and 1910500000 is already outside.
    const std::pair<uint32_t, uint32_t> miniMaps[] = {
        {1924100007, 1912200007}, {1910400000, 1912700000}, {1910499999, 1912799999}, {1910500000, 1910500000},
        {1910300005, 1912500005}, {1910800001, 1910800001}, {1913300002, 1915000002}, {1913300000, 1913900002},
    };
    for (const auto& [id, image] : miniMaps)
        EXPECT_EQ(ConvertImageId::GetMiniMapImageID(id), image) << id;

    // Both ids were converted by the built-in tables above, so 7 and 8 can only come from these
    // maps.
    ConvertImageId::m_SkillIconImageIDMap = {{1892000003, 7}};
    ConvertImageId::m_BigMapImageID = {{1910400000, 8}};
    EXPECT_EQ(ConvertImageId::GetSkillIconImageID(1892000003), 7u);
    EXPECT_EQ(ConvertImageId::GetMiniMapImageID(1910400000), 8u);
    // In this mode the id comes back as it is, although the map still has an entry for it.
    host.angleMode = kAngleMode48;
    EXPECT_EQ(ConvertImageId::GetMiniMapImageID(1910400000), 1910400000u);
    // The maps are static and would otherwise change the conversions of later tests.
    ConvertImageId::m_SkillIconImageIDMap.clear();
    ConvertImageId::m_BigMapImageID.clear();
}

}  // namespace

/*
 * Checks the small drawing helpers: colors from text, cutting text to a width, the choice of font
 * table and the stepped zoom. The color table and FontSetting are shared by the whole process, so
 * the color test puts back the table it changes.
 */
#include "Foundation/Drawing/ColorNames.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Text/Gbk.h"
#include "tests/Foundation/Support/WorkPath.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, AreReadFromDigitsOrByName)
{
    const auto startColors = RDColor::COLORTABLE;
    // A changed entry shows that names are looked up in the table at run time. Six digits get the
    // alpha FF, eight bring their own in front, and anything malformed becomes opaque white.
    RDColor::COLORTABLE[RDColor::kPink] = 0x01020304;
    const std::pair<std::string_view, uint32_t> cases[] = {
        {"#1020aB", 0xFF1020AB}, {"#10203040", 0x40102030}, {"RED", 0xFFF04140},     {"GOLD2", 0xFFFFC731},
        {"PINK", 0x01020304},    {"#12345", 0xFFFFFFFF},    {"#12345g", 0xFFFFFFFF}, {"", 0xFFFFFFFF},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(RDGetColor(text).argb, color) << text;
    RDColor::COLORTABLE = startColors;
}

TEST(CutString, NeverSplitsACharacter)
{
    // At a font width of 16 an ASCII letter takes 8 and a Chinese character 16. So 23 holds just
    // "a", as 8 + 16 = 24, and 47 holds 8 + 16 + 16 = 40 but not the last letter.
    const IRDFont font{.FontWidth = 16};
    const std::pair<int, std::string_view> cases[] = {{-1, ""},    {7, ""},       {23, "a"},
                                                      {24, "a成"}, {47, "a成就"}, {48, "a成就b"}};
    for (const auto& [width, head] : cases) {
        std::string fitted = "old";
        std::string rest = Gbk("a成就b");
        // rest is both the source and an output, so the source must not be lost while the results
        // are written.
        RDCutString(&font, rest, width, fitted, rest);
        EXPECT_EQ(fitted, Gbk(head)) << width;
        EXPECT_EQ(fitted + rest, Gbk("a成就b"));
    }
    std::string fitted = "old", rest = "old";
    // Without a font both outputs are emptied, and nothing of "old" survives.
    RDCutString(nullptr, "abc", 100, fitted, rest);
    EXPECT_EQ(fitted + rest, "");
}

TEST(FontSetting, PrefersTheAreasTableWhenItParses)
{
    const WorkPath work;
    FontSetting& fonts = *FontSetting::GetInstance();
    EXPECT_FALSE(fonts.LoadSetting(work.Path("area")));

    work.Write("res/Font/FontSetting.xml", R"(<Root><F FontUseName="shipped" FontWidth="16" UseMono="1"/></Root>)");
    work.Write("area/Font/FontSetting.xml", R"(<Root><F FontUseName="own" FontName="a.ttf" FontHeight="22"/></Root>)");
    ASSERT_TRUE(fonts.LoadSetting(work.Path("area")));
    ASSERT_EQ(fonts.GetFontSetList().size(), 1u);
    EXPECT_EQ(fonts.getFontSetByUseName("own")->FontHeight, 22);

    // The area's table no longer parses, so the one under res takes over.
    work.Write("area/Font/FontSetting.xml", "<Root><F");
    ASSERT_TRUE(fonts.LoadSetting(work.Path("area")));
    EXPECT_EQ(fonts.getFontSetByUseName("shipped")->UseMono, 1);
}

TEST(DrawInfo, ZoomsInFiveStepsWithinItsLimits)
{
    const struct {
        float from;
        bool zoomIn;
        float to;
    } cases[] = {{1, false, 0.85f}, {0.66f, false, 0.65f}, {0.7f, true, 0.8f}, {0.95f, true, 1}};
    for (const auto& c : cases) {
        DrawInfo info;
        info.SetScale(c.from, c.from);
        c.zoomIn ? info.AddScale(1) : info.MinusScale(1);
        // Five updates finish the zoom; the two extra ones must leave the scale alone. Going in
        // from 0.95 stops at 1, and going out from 0.66 stops at 0.65.
        for (int step = 0; step < 7; ++step) {
            EXPECT_EQ(info.GetActionZoomFlag(), step < 5);
            info.UpDataScale();
        }
        EXPECT_NEAR(info.GetXScale(), c.to, 1e-5);
        EXPECT_NEAR(info.GetYScale(), c.to, 1e-5);
    }
}

}  // namespace

/*
 * Draws through an ICanvas and checks the outcome, either by capturing the screen and finding the
 * box that one exact colour fills, or by asking the returned node or label. The test pictures use
 * pure colours in known places, so an expected box can be worked out by hand from position,
 * centre, scale and offset. Nodes hang under one parent, where a tag names a child and a repeated
 * call with that tag updates the child instead of adding another.
 */
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/QVLayer.h"
#include "Foundation/Drawing/SenceSurface.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Label.h"
#include "Platform/Engine/Sprite.h"
#include "tests/Foundation/Support/AllocationCount.h"
#include "tests/Foundation/Support/CanvasFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

using Engine::Image;

namespace {

// An id divided by 100000 gives the pack number used in the animation settings: 1099900000 belongs
// to pack 10999 and 1899900000 to pack 18999.
constexpr int64_t kQuarters = 1899900000;  // 8 x 8: red, green over blue, white
constexpr int64_t kTrimmed = 1899900001;   // 20 x 10 of red at (30, 5) in 100 x 30
constexpr int64_t kBlink = 1099900000;     // red, green, blue

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

Image Quarters()
{
    // Indexed by row, then column: pixel (5, 2) reads kColors[0][1], which is green.
    constexpr uint32_t kColors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image image = Image::Filled(8, 8, {});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            image.At(x, y) = Engine::Color::FromArgb(kColors[y / 4][x / 4]);
    }
    return image;
}

CanvasOptions Pictures()
{
    CanvasOptions options{.width = 128, .height = 64};
    options.pictures.Add(kQuarters, Quarters());
    TextureHashInfo& trimmed = options.pictures.Add(kTrimmed, 20, 10, kRed);
    trimmed.originalWidth = 100;
    trimmed.originalHeight = 30;
    // The offset runs from the centre of the original picture to the centre of its content, with y
    // pointing up. The left edge is therefore 100/2 - 10 - 20/2 = 30 and the top edge 30/2 - 5 -
    // 10/2 = 5.
    trimmed.offsetX = -10;
    trimmed.offsetY = 5;
    // The post-increment gives the three frames consecutive ids, kBlink to kBlink + 2.
    for (int64_t id = kBlink; const uint32_t color : {kRed, kGreen, kBlue})
        options.pictures.Add(id++, 4, 4, color);
    return options;
}

class Canvas : public testing::Test {
protected:
    /// The box around every pixel of that colour, as "left top right bottom".
    std::string BoxOf(uint32_t color) const
    {
        const Image image = screen.Capture();
        // The box starts inside out, so that the first match sets all four edges. Right and bottom
        // are exclusive: a match at x = 0 already makes right 1, which leaves a right of 0 free to
        // mean that nothing matched.
        RDRect box = RDRect::FromEdges(image.width, image.height, 0, 0);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The braces fill the fields in the order top, left, bottom, right, whereas
                // FromEdges takes left first.
                if (image.At(x, y).ToArgb() == color)
                    box = {std::min(box.top, y), std::min(box.left, x), std::max(box.bottom, y + 1),
                           std::max(box.right, x + 1)};
            }
        }
        return box.right == 0 ? "none" : Format("%d %d %d %d", box.left, box.top, box.right, box.bottom);
    }

    // Has to stay the first member: the ones below are initialised from it, and they are destroyed
    // before it.
    CanvasFixture screen{Pictures()};
    ICanvas& canvas = screen.Canvas();
    Engine::Node* const parent = screen.Parent();
    const RDSmartPtr<ITexture> quarters = screen.Load(kQuarters);
};

TEST_F(Canvas, KeepsOneChildPerTag)
{
    Engine::Node* sprite = canvas.Draw(10, 20, kQuarters, 5, parent);
    EXPECT_EQ(BoxOf(kGreen), "14 20 18 24");

    // The next draw with tag 5 has to show this node again as well as change its picture.
    sprite->SetVisible(false);
    screen.Load(kTrimmed);
    // The red content starts at (30, 5) in its picture, so drawing at (1, 2) puts it at 31, 7.
    EXPECT_EQ(canvas.Draw(1, 2, kTrimmed, 5, parent), sprite);
    EXPECT_EQ(BoxOf(kRed), "31 7 51 17");

    // A fill under the tag of a picture takes the picture's place, so the parent still has one
    // child.
    canvas.FillRect(0, 0, 2, 2, kBlue, parent, 5);
    EXPECT_EQ(parent->GetChildren().size(), 1u);
    EXPECT_EQ(BoxOf(kRed), "none");
    // Picture id 0 removes the child that holds the tag.
    canvas.Draw(0, 0, 0, 5, parent);
    EXPECT_TRUE(parent->GetChildren().empty());
}

TEST_F(Canvas, TintsScalesAndTurnsPicturesAboutTheCenter)
{
    // The centre is the point of the picture that lands on the drawing position, and the picture
    // turns about it. With (4, 4) at (20, 20) the picture covers 16 to 24 both ways. The green
    // tint leaves green in the green and white quarters, which form the right half.
    canvas.SetCenter(4, 4, 0);
    canvas.SetAngle(std::numbers::pi_v<float> / 2);
    canvas.Draw(20, 20, kQuarters, kGreen, 1, parent);
    EXPECT_EQ(BoxOf(kGreen), "16 20 24 24");  // the right half has turned to the bottom

    canvas.SetScaleAndAngle(2, 3, 0);
    // The centre counts in the untrimmed picture, so (30, 5) is the corner of the red content.
    // That corner lands on (20, 20), and 20 x 10 scaled by 2 and 3 becomes 40 x 30.
    canvas.SetCenter(30, 5, 0);
    canvas.Draw(20, 20, screen.Load(kTrimmed), kWhite, 1, parent);
    EXPECT_EQ(BoxOf(kRed), "20 20 60 50");
}

TEST_F(Canvas, DrawsPartsOfPictures)
{
    // The offset serves one draw: blue appears at 10 + 40 and 20 + 4 + 10 here, while the next
    // draw lands without it.
    canvas.SetOffset(40, 10);
    canvas.Draw(10, 20, RDRect::FromEdges(0, 0, 4, 8), kQuarters, 1, parent);
    EXPECT_EQ(BoxOf(kBlue), "50 34 54 38");
    EXPECT_EQ(BoxOf(kGreen), "none");

    // A part keeps its place within the picture, so the white quarter at (4, 4) is drawn at (14,
    // 24).
    canvas.Draw(10, 20, RDRect::FromEdges(4, 4, 8, 8), quarters, kWhite, 1, parent);
    EXPECT_EQ(BoxOf(kWhite), "14 24 18 28");
    EXPECT_EQ(BoxOf(kBlue), "none");

    // RectDraw puts the part itself at the given position and at its own size; neither the scale
    // nor the part's place in the picture shows in the result.
    canvas.SetScale(2, 2);
    canvas.RectDraw(10, 20, RDRect::FromEdges(4, 0, 8, 4), quarters, kWhite, 2, parent);
    EXPECT_EQ(BoxOf(kGreen), "10 20 14 24");
}

TEST_F(Canvas, StretchesNineSlicesFromTheirAlignment)
{
    // Each point is the expected top left pixel of the 40 x 20 box. Centre alignment, for example,
    // gives 60 - 40/2 = 40 and 30 - 20/2 = 20. The format 9 is placed like top left.
    const std::pair<int, RDPoint> cases[] = {
        {kAlignTopLeft, {60, 30}},     {kAlignCenter, {40, 20}},      {kAlignBottomLeft, {60, 10}},
        {kAlignMiddleRight, {20, 20}}, {kAlignBottomRight, {20, 20}}, {9, {60, 30}},
    };
    for (const auto& [format, corner] : cases) {
        // Without this the child of the previous round would be reused, and its placement could
        // hide a mistake in this one.
        parent->RemoveAllChildren();
        canvas.Draw9Image(60, 30, 40, 20, kQuarters, kWhite, format, 1, parent);
        const Image image = screen.Capture();
        EXPECT_EQ(image.At(corner.x, corner.y).ToArgb(), kRed) << format;
        // Offsets 39 and 19 reach the last pixel of the box, which proves the stretched size as
        // well as the position.
        EXPECT_EQ(image.At(corner.x + 39, corner.y + 19).ToArgb(), kWhite) << format;
    }
}

TEST_F(Canvas, HitTestsAtLeast64PixelsWide)
{
    const auto trimmed = screen.Load(kTrimmed);
    // Columns 41 to 104 are hit, which makes 64 although the content is only 20 wide. Row 21
    // misses, so the height is not widened in the same way.
    const std::pair<RDPoint, bool> cases[] = {
        {{41, 11}, true}, {{40, 11}, false}, {{104, 20}, true}, {{105, 20}, false}, {{41, 21}, false},
    };
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(trimmed->IsPtInRect(point.x, point.y), hit) << point.x << " " << point.y;
    // This check uses the full 100 x 30 size, so (99, 29) counts although the red content ends
    // well before it.
    EXPECT_TRUE(trimmed->IsPtInTexture(99, 29, 0));
    EXPECT_FALSE(trimmed->IsPtInTexture(100, 29, 0));
}

TEST_F(Canvas, PlaysAnimationsAtTheIntervalOfTheirPack)
{
    // Pack 10999 names no interval and plays at the default one; pack 18999 has 0, which makes its
    // pictures ordinary ones. The other two IDs check that odd entries do not disturb the rest.
    canvas.LoadAnimConfigFile(screen.Data().Write("anim.xml", R"(<AnimSetting><A ID="10999"/><A ID="18999" Elipse="0"/>
        <A ID="100000" Elipse="5"/><A ID="-1" Elipse="5"/></AnimSetting>)"));
    EXPECT_FALSE(canvas.IsAnim(kQuarters));
    ASSERT_TRUE(screen.Load(kBlink));

    // A frame changes only once more than 100 ticks have passed: 1100 still shows red, 1101 green.
    // A long gap advances by a single frame, so 9000 shows blue, and 9101 wraps round to red.
    const std::pair<uint32_t, uint32_t> frames[] = {
        {1000, kRed}, {1100, kRed}, {1101, kGreen}, {9000, kBlue}, {9101, kRed}};
    for (const auto& [tick, color] : frames) {
        RDSetTickCount(tick);
        // Any id of the pack starts the animation at its first frame: the second picture is asked
        // for, yet red comes first.
        canvas.Draw(0, 0, kBlink + 1, 1, parent);
        EXPECT_EQ(screen.Pixel(1, 1), color) << tick;
    }
}

TEST_F(Canvas, DrawsPictureFiles)
{
    const std::string path = screen.Data().Write("picture.png", Quarters().EncodePng());
    EXPECT_EQ(canvas.DrawFile(0, 0, kWhite, path + ".absent", parent, 1), nullptr);
    // A centre of (0, 8) puts the bottom left corner on the position, so the top is 20 - 8 = 12.
    // The part is 6 wide, which leaves two columns of green, 14 to 16.
    canvas.SetCenter(0, 8, 0);
    canvas.DrawFile(10, 20, kWhite, RDRect::FromEdges(0, 0, 6, 8), path, parent, 1);
    EXPECT_EQ(BoxOf(kGreen), "14 12 16 16");
}

TEST_F(Canvas, DrawsTextInTheCurrentFont)
{
    canvas.SetCurFont("small");
    // An unknown name leaves the current font alone, so the size below is still that of the small
    // one.
    canvas.SetCurFont("unknown");
    canvas.SetGrowColor(kBlue);
    auto* label = static_cast<Engine::Label*>(canvas.TextOut(10, 10, Gbk("成就a"), 0x80FF0000, parent, 1));
    EXPECT_EQ(label->GetText(), "成就a");
    EXPECT_EQ(label->GetFontSize(), 14);
    // The outline shifts the label one pixel left and up, from (10, 10) to (9, 9); node
    // coordinates have y pointing up, hence -9.
    EXPECT_EQ(label->GetPosition(), Engine::Vec2(9, -9));
    // The outline takes its alpha from the text colour, 0x80, and the rest from the grow colour.
    EXPECT_EQ(label->GetOutlineColor().ToArgb(), 0x800000FFu);
    // At size 14 the two Chinese characters take 14 each and the letter 7.
    EXPECT_EQ(canvas.GetStrWidth("成就a"), 35);
    EXPECT_EQ(canvas.GetTextHeight(), 20);  // whatever the font, as layouts expect

    canvas.SetUseTextGrow(false);
    // WTextOut takes UTF-8 where TextOut takes GBK, yet both update the same label under a shared
    // tag.
    EXPECT_EQ(canvas.WTextOut(10, 10, {}, "任务", kRed, kAlignCenter, parent, 1), label);
    EXPECT_EQ(label->GetText(), "任务");
    EXPECT_EQ(label->GetPosition(), Engine::Vec2(10, -10));
    EXPECT_EQ(label->GetAnchor(), Engine::Vec2(0.5, 0.5));
    canvas.TextOut(10, 10, Gbk("成就a"), kRed, parent, 1);
    EXPECT_EQ(label->GetText(), "成就a");
    // A GBK text whose bytes also make UTF-8 is still read as the GBK that the caller says it is.
    ASSERT_TRUE(StringHelper::isUTF8(Gbk("系统")));
    canvas.TextOut(10, 10, Gbk("系统"), kRed, parent, 1);
    EXPECT_EQ(label->GetText(), "系统");
}

TEST_F(Canvas, DrawsShapesAndShowsANewFillColor)
{
    // Hiding the node between two identical calls checks that the second one still shows it, even
    // though neither rectangle nor colour has changed.
    canvas.FillRect(RDRect::FromEdges(10, 20, 30, 25), kRed, parent, 1)->SetVisible(false);
    canvas.FillRect(RDRect::FromEdges(10, 20, 30, 25), kRed, parent, 1);
    EXPECT_EQ(BoxOf(kRed), "10 20 30 25");
    canvas.FillRect(RDRect::FromEdges(10, 20, 30, 25), kGreen, parent, 1);
    EXPECT_EQ(BoxOf(kGreen), "10 20 30 25");

    canvas.DrawRect(RDRect::FromEdges(40, 10, 60, 30), kBlue, parent, 2);
    // The right and bottom lines lie on x = 60 and y = 30 themselves, so the exclusive box ends at
    // 61 and 31.
    EXPECT_EQ(BoxOf(kBlue), "40 10 61 31");
    // A frame uses four tags, one for each side: 2 to 5 here. Callers have to leave the three
    // after the given one free.
    EXPECT_NE(parent->GetChildByTag(5), nullptr);
    canvas.DrawParallelLine(70, 5, 90, kWhite, parent, 6);
    // The same tag moves the line, so no white may remain at row 5.
    canvas.DrawParallelLine(80, 40, 81, kWhite, parent, 6);
    EXPECT_EQ(BoxOf(kWhite), "80 40 100 41");
}

TEST_F(Canvas, CostsNothingWhenNothingChanged)
{
    // Both texts are too long for a string's internal buffer, so any copy made while drawing shows
    // up as an allocation.
    const std::string text = Gbk("这一行字比任何短字符串都要长得多");
    const std::string file = screen.Data().Write("picture.png", Quarters().EncodePng());
    const RDRect rect = RDRect::FromEdges(0, 0, 4, 4);
    // Each frame advances the clock by 60, more than this interval of 50, so the animation changes
    // its picture in every frame and that has to be free too.
    canvas.SetAnimateData(10999, 50);
    screen.Load(kBlink);
    // With its file gone the picture cannot be loaded, which makes every frame meet one that is
    // still missing.
    std::filesystem::remove(MPackDataServer::GetInstacne()->GetFileFullPath(kTrimmed));
    const auto drawFrame = [&] {
        RDSetTickCount(RDGetTickCount() + 60);
        canvas.Draw(0, 0, kQuarters, 1, parent);
        canvas.Draw(0, 0, rect, kQuarters, 2, parent);
        canvas.RectDraw(0, 0, rect, quarters, kRed, 3, parent);
        canvas.Draw9Image(0, 0, 30, 30, kQuarters, kRed, kAlignTopLeft, 4, parent);
        canvas.Draw(0, 0, kBlink, 5, parent);
        canvas.Draw(0, 0, kQuarters + 99, 6, parent);  // unknown
        canvas.DrawFile(0, 0, kRed, file, parent, 7);
        canvas.SetCurFont(canvas.GetCurFontName());
        canvas.TextOut(0, 0, text, kRed, parent, 8);
        canvas.WTextOut(0, 0, rect, "a line too long for a short string", kRed, kAlignCenter, parent, 9);
        canvas.FillRect(rect, kRed, parent, 10);
        canvas.DrawRect(rect, kRed, parent, 11);
        canvas.Draw(0, 0, kTrimmed, 15, parent);  // waits for its download
    };
    const auto work = [] {
        return std::array{AllocationCount(), Engine::GetCounters().nodesCreated, Engine::GetCounters().textLayouts};
    };

    const auto atStart = work();
    drawFrame();
    const auto afterFirstFrame = work();
    drawFrame();
    const auto afterSecondFrame = work();
    // Proves that the counter works; otherwise the equality below could hold with nothing
    // measured.
    EXPECT_GT(afterFirstFrame[0], atStart[0]);
    EXPECT_EQ(afterSecondFrame, afterFirstFrame);
}

TEST_F(Canvas, HasWorkingShaders)
{
    // The grey tint halves the red of the first quarter, from 0xFF to 0x80, which the expected
    // colours below build on.
    auto* sprite = static_cast<Engine::Sprite*>(canvas.Draw(0, 0, kQuarters, 0xFF808080, 1, parent));
    const auto shade = [&](int kind) {
        sprite->SetProgram(canvas.GetShader(kind));
        EXPECT_NE(sprite->GetProgram(), nullptr) << kind;
        return screen.Capture().At(1, 1);
    };
    EXPECT_EQ(shade(kShaderNormal).ToArgb(), 0xFF800000u);
    EXPECT_EQ(shade(kShaderOutline).ToArgb(), 0xFF800000u);
    // 0x26 is 38, which is 0.299 x 128: the usual weight of red in a grey value.
    EXPECT_EQ(shade(kShaderGray).ToArgb(), 0xFF262626u);
    EXPECT_GT(shade(kShaderHighlight).r, 0x80);
    EXPECT_GT(shade(kShaderStone).g, 0);
    // Gray is one shared program, but each request for the mask gives a new one, so uniforms and a
    // second texture set for one sprite cannot reach another. An unknown kind gives null.
    EXPECT_EQ(canvas.GetShader(kShaderGray), canvas.GetShader(kShaderGray));
    EXPECT_NE(canvas.GetShader(kShaderMask), canvas.GetShader(kShaderMask));
    EXPECT_FALSE(canvas.GetShader(7));

    shade(kShaderUvAnim);
    // Only texture coordinates between start and end are drawn. On 8 pixels, 0.5 to 1 is columns 4
    // to 8 and 0 to 0.25 is rows 0 to 2. The full green shows that the tint plays no part.
    sprite->GetProgram()->SetUniform("start", 0.5, 0);
    sprite->GetProgram()->SetUniform("end", 1, 0.25);
    EXPECT_EQ(BoxOf(kGreen), "4 0 8 2");
    EXPECT_EQ(BoxOf(kRed), "none");

    // Masked by itself, the picture keeps the quarters that are fully red.
    shade(kShaderMask);
    sprite->GetProgram()->SetSecondTexture(sprite->GetTexture());
    sprite->GetProgram()->SetUniform("scale", 1, 1);
    // Cuts the picture at 0.75 x 8 = 6, so the white quarter loses its last two rows.
    sprite->GetProgram()->SetUniform("bottomright", 1, 0.75);
    EXPECT_EQ(BoxOf(kWhite), "4 4 8 6");
    EXPECT_EQ(BoxOf(kGreen), "none");
}

TEST_F(Canvas, ClipsASurfaceToItsStencil)
{
    {
        SenceSurface surface;
        surface.SurfaceCreate(&canvas, 10, 10, 0, 0, parent, 5);
        surface.Display(10, 20, kWhite, parent, 0);
        // The four numbers are edges, so this fill reaches 50 pixels beyond the surface's origin
        // on every side. Only the 10 x 10 of the stencil may remain, moved to (10, 20).
        canvas.FillRect(-50, -50, 50, 50, kRed, surface.GetContent(), 1);
        canvas.FillRect(0, 0, 10, 10, kWhite, surface.GetStencil(), 6);
        EXPECT_EQ(BoxOf(kRed), "10 20 20 30");
    }
    // The surface takes its nodes off the parent when it is destroyed at the end of the block.
    EXPECT_TRUE(parent->GetChildren().empty());
}

TEST_F(Canvas, DrawsALayersChildrenInTheOrderOfAdding)
{
    const auto layer = QVLayer::create();
    parent->AddChild(layer);
    // By z-order red would cover green, so green on top shows that the layer ignores it. Blue was
    // added last but is hidden, and has to be skipped.
    canvas.FillRect(0, 0, 4, 4, kRed, layer.Get(), 1)->SetZOrder(5);
    canvas.FillRect(0, 0, 4, 4, kGreen, layer.Get(), 2)->SetZOrder(1);
    canvas.FillRect(0, 0, 4, 4, kBlue, layer.Get(), 3)->SetVisible(false);
    EXPECT_EQ(screen.Pixel(1, 1), kGreen);
}

}  // namespace

/*
 * Draws small scenes on a TestScreen and compares the captured pixels with pictures written as
 * text. TextureOf turns such text into a texture and RowsOf turns a capture back into it, so an
 * expected picture reads as rows of letters from top to bottom. Nodes are placed with y growing
 * upwards from the lower left corner, so the last row of a string is y = 0. Tests of batching,
 * text layout and texture lifetime also read the engine's counters, where what matters is often
 * the change since an earlier reading.
 */
#include "Platform/Engine/ClipNode.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Label.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/NineSliceSprite.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/ShapeNode.h"
#include "Platform/Engine/WebView.h"
#include "Platform/Engine/Window.h"
#include "tests/Platform/Support/TestScreen.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Engine;

namespace {

/// Pictures are written as rows of these letters, with a slash between rows.
const std::map<char, Color> kPalette = {
    {'.', {0, 0, 0}}, {'R', {255, 0, 0}}, {'G', {0, 255, 0}}, {'B', {0, 0, 255}}, {'Y', {255, 255, 0}}, {'W', {}},
};

// The size follows from the text: "RG/BY" has one slash and four letters, so height 2 and width 4
// / 2 = 2. Rows must therefore be equally long. A letter that is not in the palette throws from
// at().
RefPtr<Texture> TextureOf(std::string_view rows, PixelFormat format = PixelFormat::RGBA8888)
{
    Image image;
    image.height = std::ranges::count(rows, '/') + 1;
    for (const char letter : rows) {
        if (letter != '/')
            image.pixels.push_back(kPalette.at(letter));
    }
    image.width = image.pixels.size() / image.height;
    return Texture::FromImage(image, format);
}

// The reverse of TextureOf. A colour must match a palette entry exactly; one that is blended or
// rounded differently becomes '?', so it shows up in the comparison instead of passing as its
// nearest letter.
std::string RowsOf(const Image& image)
{
    std::string rows;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (i > 0 && i % image.width == 0)
            rows += '/';
        const auto known = std::ranges::find(kPalette, image.pixels[i], [](const auto& entry) { return entry.second; });
        rows += known != kPalette.end() ? known->first : '?';
    }
    return rows;
}

// The anchor is set to the lower left corner, so a position names the first pixel covered. The
// local reference ends on return, which leaves the raw pointer good only while the tree holds the
// sprite.
template <class Kind = Sprite>
Kind* AddSprite(Node* parent, const RefPtr<Texture>& texture, Vec2 position = {}, int z = 0)
{
    const auto sprite = MakeRef<Kind>(MakeRef<SpriteFrame>(texture));
    sprite->SetAnchor({0, 0});
    sprite->SetPosition(position);
    parent->AddChild(sprite, z);
    return sprite.Get();
}

// Takes the four edges, not a size: Box(1, 0, 5, 2) is 4 wide and 2 high.
RefPtr<ShapeNode> Box(float left, float bottom, float right, float top, char color = 'W')
{
    const auto shape = MakeRef<ShapeNode>();
    shape->AddPolygon({{left, bottom}, {left, top}, {right, top}, {right, bottom}}, kPalette.at(color));
    return shape;
}

TEST(Render, OrdersByZThenInsertionWithNegativeZBehindTheParent)
{
    TestScreen screen(4, 1);
    // The widths differ so that each layer can be told apart: white covers columns 0 to 2, and the
    // blue child behind it shows in column 3 alone.
    Sprite* parent = AddSprite(screen.Root(), TextureOf("WWW"));
    Sprite* red = AddSprite(parent, TextureOf("R"), {}, 1);
    Sprite* green = AddSprite(parent, TextureOf("GG"), {}, 1);
    AddSprite(parent, TextureOf("BBBB"), {}, -1);
    EXPECT_EQ(RowsOf(screen.Capture()), "GGWB");

    // Both have z 1, so insertion order decides. Once red comes after green it covers column 0,
    // and green keeps column 1.
    red->SetInsertionOrder(green->GetInsertionOrder() + 1);
    EXPECT_EQ(RowsOf(screen.Capture()), "RGWB");
    // Z outranks insertion order: green at 2 covers red again although red still has the later
    // insertion order.
    green->SetZOrder(2);
    EXPECT_EQ(RowsOf(screen.Capture()), "GGWB");
    // Hiding the parent takes its children along, including the blue one that is drawn behind it.
    parent->SetVisible(false);
    EXPECT_EQ(RowsOf(screen.Capture()), "....");
}

TEST(Render, PlacesSpritesByTheirTransformFrameAndFlips)
{
    const struct {
        const char* expected;
        void (*change)(Sprite&);
    } cases[] = {
        {"..../.RG./.BY./....", [](Sprite&) {}},
        {"..../..../..RG/..BY",
         [](Sprite& s) {
             // With the anchor at its top left corner, the picture hangs below and to the right of
             // (2, 2): columns 2 and 3 of the two lowest rows.
             s.SetAnchor({0, 1});
         }},
        {"..../.BR./.YG./....", [](Sprite& s) { s.SetRotation(90); }},
        {"..../.BY./.RG./....", [](Sprite& s) { s.SetScale(1, -1); }},
        {"..../.GR./.YB./....", [](Sprite& s) { s.SetFlip(true, false); }},
        {"..../..../BR../YG..",
         [](Sprite& s) {
             // The turn is clockwise and takes (x, y) to (y, -x), which puts the picture between y
             // = -2 and y = 0. Moving the parent up by 2 brings it back onto the screen, in the
             // lower left corner.
             s.SetPosition(1, 1);
             s.GetParent()->SetRotation(90);
             s.GetParent()->SetPosition(0, 2);
         }},
        {"...G/...Y/..../....",
         [](Sprite& s) {
             // The frame is the right column of the texture, placed in an untrimmed size of 4 x 4
             // that fills the screen. Its centre lies at (2 + 1.5, 2 + 1) = (3.5, 3), so the 1 x 2
             // piece covers column 3 of the two top rows.
             s.SetFrame(MakeRef<SpriteFrame>(s.GetTexture(), Rect(1, 0, 1, 2), Vec2(1.5, 1), Size(4, 4)));
         }},
        {"BY../..../..../....",
         [](Sprite& s) {
             // The lower texture row, BY, is shown within a size of 4 x 4. Without centring the
             // piece goes to the top left corner of that size.
             s.SetTextureRect({0, 1, 2, 1}, {4, 4});
             s.SetCenterDisplay(false);
         }},
        {"..../.R../..R./....",
         [](Sprite& s) {
             // The colour multiplies the texture. Red keeps R, turns yellow to red because blue
             // and green are dropped, and makes G and B black, which looks like the background.
             s.SetColor({255, 0, 0});
         }},
    };
    // Every case starts from a new screen and a sprite centred on (2, 2), so no change carries
    // over to the next case.
    for (const auto& c : cases) {
        TestScreen screen(4, 4);
        Sprite* sprite = AddSprite(screen.Root(), TextureOf("RG/BY"), {2, 2});
        sprite->SetAnchor({0.5, 0.5});
        c.change(*sprite);
        EXPECT_EQ(RowsOf(screen.Capture()), c.expected);
    }
}

TEST(Render, ShowsEveryChangeMadeAfterAFrame)
{
    // One scene serves the whole test, and a step starts from what the steps before it left.
    // Reordering them changes the expected pictures.
    TestScreen screen(4, 4);
    const auto mover = MakeRef<Node>();
    screen.Root()->AddChild(mover);
    Sprite* sprite = AddSprite(mover.Get(), TextureOf("RG/BY"), {1, 1});
    EXPECT_EQ(RowsOf(screen.Capture()), "..../.RG./.BY./....");
    mover->SetPosition(1, 0);
    const char* const moved = "..../..RG/..BY/....";
    EXPECT_EQ(RowsOf(screen.Capture()), moved);

    const struct {
        const char* expected;
        void (*change)(Node& mover, Sprite& sprite);
    } steps[] = {
        // The parent is scaled, turned or anchored, then only moves again.
        {"..../..../..../....", [](Node& m, Sprite&) { m.SetScale(1, -1); }},
        {moved, [](Node& m, Sprite&) { m.SetScale(1); }},
        {"..../..../..../....", [](Node& m, Sprite&) { m.SetRotation(90); }},
        {moved, [](Node& m, Sprite&) { m.SetRotation(0); }},
        {"..../..../.RG./.BY.",
         [](Node& m, Sprite&) {
             // An anchor in the middle of a 2 x 2 node shifts its children by (-1, -1), so the
             // sprite goes from (2, 1) to (1, 0).
             m.SetContentSize({2, 2});
             m.SetAnchor({0.5, 0.5});
         }},
        {moved,
         [](Node& m, Sprite&) {
             m.SetAnchor({0, 0});
         }},
        // The sprite takes another picture, part or placing.
        {"..../..RG/..RG/....", [](Node&, Sprite& s) { s.SetTexture(TextureOf("RGBY/RGBY").Get()); }},
        {"..../..BY/..BY/....",
         [](Node&, Sprite& s) {
             // The step before changed the texture but kept the 2 x 2 part, so just RG showed.
             // Moving the part two pixels to the right selects BY in both rows.
             s.SetTextureRect({2, 0, 2, 2});
         }},
        {"..../..BY/..../....",
         [](Node&, Sprite& s) {
             // A part of one row in a size of 2 x 3 is centred, so it takes the middle row, y = 2.
             // Switching centring off in the next step lifts it to the top row.
             s.SetTextureRect({2, 0, 2, 1}, {2, 3});
         }},
        {"..BY/..../..../....", [](Node&, Sprite& s) { s.SetCenterDisplay(false); }},
        {"..../..../..../....", [](Node&, Sprite& s) { s.SetFrame(nullptr); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.expected);
        // A frame is drawn before the change so that anything the engine keeps between frames is
        // filled in. A change that fails to renew it would then show the old picture.
        screen.Capture();
        step.change(*mover, *sprite);
        EXPECT_EQ(RowsOf(screen.Capture()), step.expected);
    }
}

TEST(Render, BlendsAndCascadesOpacityOnlyOnRequest)
{
    TestScreen screen(2, 1);
    // Green lies under both columns and red is added over the first alone: (0, 255, 0) + (255, 0,
    // 0) gives yellow there, while column 1 stays as a plain green reference.
    AddSprite(screen.Root(), TextureOf("GG"));
    AddSprite(screen.Root(), TextureOf("R"))->SetBlendFunc(kBlendAdditive);
    EXPECT_EQ(RowsOf(screen.Capture()), "YG");

    // Opacity set on the root does not reach its children until cascading is switched on, so the
    // picture stays the same here.
    screen.Root()->SetOpacity(128);
    EXPECT_EQ(RowsOf(screen.Capture()), "YG");
    screen.Root()->SetCascadeOpacity(true);
    // Column 1 is green over black, so half opacity leaves 255 * 128 / 255 = 128. The tolerance of
    // 1 allows for rounding.
    EXPECT_NEAR(screen.Capture().At(1, 0).g, 128, 1);
}

TEST(Render, ShowsEveryPixelFormat)
{
    TestScreen screen(3, 4);
    // Odd widths, so that rows of 16-bit pixels are not aligned.
    AddSprite(screen.Root(), Texture::FromPixels(Hex("0FF0 0F0F FF00"), PixelFormat::RGBA4444, 3, 1), {0, 3});
    // Pixels are stored low byte first: 00 F8 is 0xF800, the five red bits, E0 07 is 0x07E0,
    // green, and 1F 00 is 0x001F, blue.
    AddSprite(screen.Root(), Texture::FromPixels(Hex("00F8 E007 1F00"), PixelFormat::RGB565, 3, 1), {0, 2});
    // These two go the other way: TextureOf builds a full-colour image, and the engine packs it
    // into the format asked for.
    AddSprite(screen.Root(), TextureOf("YB/GR", PixelFormat::RGBA4444));
    AddSprite(screen.Root(), TextureOf("B/Y", PixelFormat::RGB565), {2, 0});
    EXPECT_EQ(RowsOf(screen.Capture()), "RGB/RGB/YBB/GRY");

    // Four pixels of two bytes need 8 bytes and the string holds 7, so no texture may come back.
    const ExpectedErrors tooFewBytes("2 x 2");
    EXPECT_FALSE(Texture::FromPixels("1234567", PixelFormat::RGB565, 2, 2));
}

TEST(Render, NestedClipsIntersectAndLeaveNoTrace)
{
    TestScreen screen(6, 2);
    // The outer clip covers x 1 to 4 once it is moved by 1. The inner one, moved along with it,
    // covers 2 to 6, which leaves 2 to 4 where they intersect.
    const auto outer = MakeRef<ClipNode>(Box(0, 0, 3, 2));
    const auto inner = MakeRef<ClipNode>(Box(1, 0, 5, 2));
    const auto sibling = MakeRef<ClipNode>(Box(5, 0, 6, 2));
    // This stencil draws nothing, so nothing of the white box below it may show.
    const auto empty = MakeRef<ClipNode>(MakeRef<Node>());
    outer->SetPosition(1, 0);
    outer->AddChild(Box(-9, 0, 9, 2, 'R'));
    outer->AddChild(inner);
    inner->AddChild(Box(-9, 0, 9, 2, 'G'));
    // Drawn after the inner clip, blue must be back under the outer clip alone: it fills columns 1
    // to 3 of the lower row, not just 2 and 3.
    outer->AddChild(Box(-9, 0, 9, 1, 'B'));
    sibling->AddChild(Box(0, 0, 6, 2, 'Y'));
    empty->AddChild(Box(0, 0, 6, 2));
    for (const auto& clip : {outer, sibling, empty})
        screen.Root()->AddChild(clip);
    // This box stands outside the clips and touches none of their areas. It would vanish if a clip
    // stayed in force after its node.
    screen.Root()->AddChild(Box(0, 0, 1, 1));
    EXPECT_EQ(RowsOf(screen.Capture()), ".RGG.Y/WBBB.Y");
}

TEST(Render, NineSliceKeepsItsCorners)
{
    TestScreen screen(7, 5);
    const auto texture = TextureOf("RGB/GWG/YGR");
    auto* sprite = AddSprite<NineSliceSprite>(screen.Root(), texture);
    // Corners keep their one pixel, edges stretch along one direction and the middle along both: 7
    // columns are 1 + 5 + 1, and 5 rows are 1 + 3 + 1.
    sprite->SetContentSize({7, 5});
    EXPECT_EQ(RowsOf(screen.Capture()), "RGGGGGB/GWWWWWG/GWWWWWG/GWWWWWG/YGGGGGR");
    // At 2 x 2 the corners use up the whole size, so edges and middle shrink to nothing.
    sprite->SetContentSize({2, 2});
    EXPECT_EQ(RowsOf(screen.Capture()), "......./......./......./RB...../YR.....");

    // The same picture with its left column trimmed away.
    sprite->SetFrame(MakeRef<SpriteFrame>(texture, Rect(1, 0, 2, 3), Vec2(0.5, 0), Size(3, 3)));
    // The remaining part is 2 wide with its centre at x = 2, against 1.5 for the whole picture,
    // hence the offset of 0.5. The trimmed column still takes up its pixel, so the result starts
    // with an empty column and not with a stretched one.
    sprite->SetContentSize({7, 5});
    EXPECT_EQ(RowsOf(screen.Capture()), ".GGGGGB/.WWWWWG/.WWWWWG/.WWWWWG/.GGGGGR");
}

TEST(Render, LinesTakeThePixelsRightOfAndBelowTheirCoordinates)
{
    TestScreen screen(4, 4);
    const auto shape = MakeRef<ShapeNode>();
    shape->AddLine({0, -1}, {3, -1}, kPalette.at('R'));
    // From y = 0 to y = -3 the line covers rows 0, 1 and 2; the row at its end coordinate stays
    // empty. Column 3 of row 1 is green because this line is drawn later.
    shape->AddLine({3, 0}, {3, -3}, kPalette.at('G'));
    screen.AddTopLeftNode()->AddChild(shape);
    EXPECT_EQ(RowsOf(screen.Capture()), "...G/RRRG/...G/....");
    shape->Clear();
    // Pixel centres have x + |y| equal to a whole number, so a slanted edge at 4.5 passes between
    // them and no pixel depends on rounding. Row 0 takes the centres up to 3.5, four pixels, and
    // each row below it one fewer.
    shape->AddPolygon({{0, 0}, {4.5, 0}, {0, -4.5}}, kPalette.at('B'));
    EXPECT_EQ(RowsOf(screen.Capture()), "BBBB/BBB./BB../B...");
}

TEST(Render, OutlinesChineseTextOnEverySide)
{
    TestScreen screen(64, 64);
    const auto label = MakeRef<Label>("十", "absent.ttf", 48);
    label->SetTextColor(kPalette.at('G'));
    label->SetOutline(kPalette.at('R'), 2);
    label->SetPosition(32, 32);
    screen.Root()->AddChild(label);

    // A cross: a walk through its middle, either way, meets outline, one long stroke, and outline.
    const Image image = screen.Capture();
    std::vector<int> perRow(64), perColumn(64);
    // The outermost pixels are left out so that the four neighbours read below exist.
    for (int y = 1; y < 63; ++y) {
        for (int x = 1; x < 63; ++x) {
            // Bright green counts as the stroke itself. A neighbour must then be stroke, outline
            // or a mix of the two; bare background would add up to 0.
            if (image.At(x, y).g < 200)
                continue;
            ++perRow[y];
            ++perColumn[x];
            for (const Color beside : {image.At(x - 1, y), image.At(x + 1, y), image.At(x, y - 1), image.At(x, y + 1)})
                ASSERT_GE(beside.r + beside.g, 250) << "no outline beside " << x << ", " << y;
        }
    }
    EXPECT_GT(std::ranges::max(perRow), 36);
    EXPECT_GT(std::ranges::max(perColumn), 36);
    // Row 20 lies above the crossbar, so it meets just the upright stroke, a few pixels wide.
    EXPECT_LT(perRow[20], 6);
    EXPECT_GT(std::ranges::count(image.pixels, kPalette.at('R')), 150);
}

TEST(Render, LabelsMeasureInCellsAndRedoNothingThatIsUnchanged)
{
    TestScreen screen(200, 100);
    const auto label = MakeRef<Label>("中文Wi\n·", "absent.ttf", 16);
    screen.Root()->AddChild(label);
    const Size plain = label->GetContentSize();
    // Two Chinese characters take a full cell of 16 and two Latin letters half a cell: 2 * 16 + 2
    // * 8 = 48. The second line is shorter and does not count.
    EXPECT_EQ(plain.width, 48);
    // The default outline adds one pixel on each side, so both width and height grow by 2.
    label->SetOutline({});
    EXPECT_EQ(label->GetContentSize(), Size(50, plain.height + 2));

    const Counters before = GetCounters();
    // The same text and mere colour changes must not lead to a new layout. The step draws a frame,
    // so that work put off until drawing would be counted too.
    label->SetText("中文Wi\n·");
    label->SetOutline({1, 2, 3});
    label->SetTextColor({4, 5, 6});
    screen.Step();
    EXPECT_EQ(GetCounters().textLayouts, before.textLayouts);
    // Both characters appeared in the first text, so their glyphs are there already. One line
    // instead of two halves the height, and the outline still adds its 2.
    label->SetText("文中");
    EXPECT_EQ(GetCounters().glyphsRasterised, before.glyphsRasterised);
    EXPECT_EQ(label->GetContentSize().height, plain.height / 2 + 2);

    label->SetText("a\xE4\xB8");  // cut off in a character
    // Each of the two stray bytes takes a full cell of its own: 8 for the letter, 2 * 16 for the
    // bytes and 2 for the outline make 42.
    EXPECT_EQ(label->GetContentSize().width, 8 + 2 * 16 + 2);
}

TEST(Render, TextUnderAnEvenlyScaledParentIsDrawnInTheSizeShown)
{
    // A scaled font is sampled between its pixels and comes out soft; the size shown is rasterised as it is.
    TestScreen screen(120, 40);
    const auto scaled = MakeRef<Label>("Willow", "", 20);
    scaled->SetAnchor({0, 0});
    const auto parent = MakeRef<Node>();
    parent->SetScale(0.7f);
    parent->SetPosition(10, 10);
    parent->AddChild(scaled);
    screen.Root()->AddChild(parent);
    const Image shown = screen.Capture();
    // Read after the first capture, because that frame lays the text out for the size shown. A
    // second frame of the same scene must add nothing.
    const int64_t layouts = GetCounters().textLayouts;
    screen.Capture();
    EXPECT_EQ(GetCounters().textLayouts, layouts) << "laid out once for the size shown";

    screen.Root()->RemoveAllChildren();
    // 20 * 0.7 = 14, so a plain label of that size in the same place must match pixel for pixel.
    const auto sharp = MakeRef<Label>("Willow", "", 14);
    sharp->SetAnchor({0, 0});
    sharp->SetPosition(10, 10);
    screen.Root()->AddChild(sharp);
    EXPECT_EQ(FirstDifference(screen.Capture(), shown), "");

    // A turned parent still scales the text it has.
    parent->SetRotation(90);
    // The local reference has kept the parent and its label alive outside the tree, so they can be
    // added again.
    screen.Root()->RemoveAllChildren();
    screen.Root()->AddChild(parent);
    EXPECT_NE(FirstDifference(screen.Capture(), shown), "");
}

TEST(Render, TextLooksTheSameOnLaterAtlasPages)
{
    TestScreen screen(40, 40);
    const auto label = MakeRef<Label>("永", "", 31);
    label->SetPosition(20, 20);
    screen.Root()->AddChild(label);
    const Image first = screen.Capture();

    const int64_t textures = GetCounters().texturesAlive;
    // Seventeen large characters force further textures into being. The label itself is gone at
    // the end of the statement, so the textures counted next are not held by it.
    MakeRef<Label>("一二三四五六七八九十百千万东南西北", "", 400);
    EXPECT_GT(GetCounters().texturesAlive, textures);
    EXPECT_EQ(FirstDifference(screen.Capture(), first), "");

    // The same face under a name of its own, so that the character is rasterised anew, after the upload.
    label->SetFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 31);
    EXPECT_EQ(FirstDifference(screen.Capture(), first), "");
}

TEST(Render, ProgramsOfOneSourceKeepTheirOwnUniformsAndSecondTexture)
{
    TestScreen screen(4, 1);
    FileSystem::AddSearchPath(screen.Data().Path());
    screen.Data().Write("mix.vsh", Program::kStandardVertexShader);
    screen.Data().Write("mix.fsh", R"(
        varying vec2 v_texCoord;
        uniform sampler2D u_texture, u_texture1;
        uniform vec2 weights;
        void main()
        {
            vec4 mixed = texture2D(u_texture, v_texCoord) * weights.x + texture2D(u_texture1, v_texCoord) * weights.y;
            gl_FragColor = vec4(mixed.rgb, 1.0);
        })");
    const auto red = TextureOf("R");
    // Red times x plus the second texture times y: the first program gives red + green = yellow,
    // the second blue alone. The third sets no weights, and GL starts uniforms at zero, so it
    // stays black unless values leak from another program.
    const std::optional<Vec2> weights[] = {Vec2(1, 1), Vec2(0, 1), std::nullopt};
    for (int i = 0; i < 3; ++i) {
        const auto program = Program::FromFiles("mix.vsh", "mix.fsh");
        ASSERT_TRUE(program && program->HasUniforms());
        program->SetSecondTexture(TextureOf(i == 0 ? "G" : "B"));
        if (weights[i])
            program->SetUniform("weights", *weights[i]);
        AddSprite(screen.Root(), red, {i, 0})->SetProgram(program);
    }
    // A sprite without a program comes last, to show that the standard drawing is not disturbed by
    // the second textures.
    AddSprite(screen.Root(), red, {3, 0});
    EXPECT_EQ(RowsOf(screen.Capture()), "YB.R");

    const ExpectedErrors broken("broken.fsh");
    screen.Data().Write("broken.fsh", "void main() { nonsense }");
    EXPECT_FALSE(Program::FromFiles("mix.vsh", "broken.fsh"));
}

TEST(Render, MixesTexturesInOneDrawCallAndDropsWhatIsOffScreen)
{
    TestScreen screen(10, 1);
    const std::string letters = "RGBYWRBGWY";
    // A texture is made for each sprite, even where letters repeat, so there are ten to bind. Ten
    // textures in 1, 3 or 8 slots need 10, 4 or 2 draw calls.
    for (int x = 0; x < 10; ++x)
        AddSprite(screen.Root(), TextureOf(letters.substr(x, 1)), {x, 0});
    // Beyond the right edge of a screen 10 wide, so it must not be counted among the quads.
    AddSprite(screen.Root(), TextureOf("W"), {20, 0});

    for (const auto& [slots, batches] : {std::pair{1, 10}, {3, 4}, {8, 2}}) {
        MainLoop::Get().SetTextureSlots(slots);
        EXPECT_EQ(RowsOf(screen.Capture()), letters);
        EXPECT_EQ(GetCounters().batchesInFrame, batches);
        EXPECT_EQ(GetCounters().quadsInFrame, 10);
    }
}

TEST(Render, DrawsMoreQuadsThanSixteenBitIndicesReach)
{
    TestScreen screen(150, 150);
    const auto shape = MakeRef<ShapeNode>();
    // 150 * 150 = 22500 quads have 90000 corners, more than the 65536 that a 16-bit index can tell
    // apart. The quads meet without gaps, so a wrong index leaves a pixel that is not white.
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x)
            shape->AddPolygon({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}, {});
    }
    screen.Root()->AddChild(shape);
    EXPECT_EQ(std::ranges::count(screen.Capture().pixels, Color{}), 150 * 150);
}

TEST(Render, AShapeAcrossTheReachOfSixteenBitIndicesKeepsTheTexturesOfBothDrawCalls)
{
    TestScreen screen(150, 150);
    // With several slots, a change of texture does not end a draw call, so the reach of the
    // indices is what splits this frame.
    MainLoop::Get().SetTextureSlots(8);
    AddSprite(screen.Root(), TextureOf("R"), {0, 0});
    const auto shape = MakeRef<ShapeNode>();
    for (int y = 0; y < 150; ++y) {
        // The first square is left to the red picture, so the shape has 22499 quads; with the two
        // sprites that makes 22501.
        for (int x = y == 0 ? 1 : 0; x < 150; ++x)
            shape->AddPolygon({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}, {});
    }
    screen.Root()->AddChild(shape);
    AddSprite(screen.Root(), TextureOf("G"), {149, 149});

    // The red picture and the first white quads share a call, the last white quads and the green picture another.
    const Image image = screen.Capture();
    EXPECT_EQ(GetCounters().batchesInFrame, 2);
    EXPECT_EQ(GetCounters().quadsInFrame, 150 * 150 + 1);
    // Captures count rows from the top, so the sprite at (0, 0) is found in row 149 and the one at
    // (149, 149) in row 0.
    EXPECT_EQ(image.At(0, 149), kPalette.at('R'));
    EXPECT_EQ(image.At(149, 0), kPalette.at('G'));
    EXPECT_EQ(std::ranges::count(image.pixels, Color{}), 150 * 150 - 2);
}

TEST(Render, KeepsTheTexturesOfAFrameUntilItEnds)
{
    TestScreen screen(4, 1);
    // A renderer of the test's own lets it read the counters between the start and the end of a
    // frame.
    Renderer renderer;
    const int64_t alive = GetCounters().texturesAlive;
    renderer.BeginFrame({4, 1});
    const TexturedRect pixel{0, 0, 1, 1, 0, 1, 1, 0};
    // A new batch, a second slot of it, and one batch more after a change of blending.
    for (const BlendFunc blend : {kBlendNormal, kBlendNormal, kBlendAdditive})
        renderer.DrawRects({&pixel, 1}, {}, {}, {TextureOf("R").Get(), nullptr, blend});
    // The reference from TextureOf ends with each draw statement, so the renderer alone keeps the
    // three textures alive. Freed earlier, they would be gone before the batches that use them are
    // drawn.
    EXPECT_EQ(GetCounters().texturesAlive, alive + 3);
    renderer.EndFrame();
    EXPECT_EQ(GetCounters().texturesAlive, alive);
    EXPECT_EQ(GetCounters().batchesInFrame, 2);
}

TEST(Render, AResizedWindowKeepsTheDesignSizeBetweenBars)
{
    TestScreen screen(2, 1);
    screen.Root()->AddChild(Box(-5, -5, 1, 5, 'R'));
    // The design of 2 x 1 fits a window of 4 x 6 at scale 2, the smaller of 4 / 2 and 6 / 1. The
    // picture is 4 x 2 with a bar of 2 above and below, and the capture leaves the bars out.
    Window::Get().Open({.width = 4, .height = 6, .headless = true});
    EXPECT_EQ(RowsOf(screen.Capture()), "RR../RR..");
    // The bar is taken off before scaling: (0, (2 - 2) / 2) is one corner of the design and (4 /
    // 2, (4 - 2) / 2) = (2, 1) the opposite one.
    EXPECT_EQ(Window::Get().ToDesign({0, 2}), Vec2(0, 0));
    EXPECT_EQ(Window::Get().ToDesign({4, 4}), Vec2(2, 1));
}

TEST(Render, CapturesAWebViewToAFile)
{
    TestScreen screen(200, 40);
    const auto view = MakeRef<WebView>();
    view->SetContentSize({200, 30});
    view->LoadUrl("http://localhost/");
    screen.Root()->AddChild(view);

    // Stays empty unless the callback has run by the end of the step, which the assertion after it
    // checks.
    std::optional<Image> saved;
    MainLoop::Get().CaptureToFile("shot.png", [&](bool ok, const std::string& path) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(path, screen.Data().Path("shot.png"));
        saved = Image::Load(path);
    });
    screen.Step();
    ASSERT_TRUE(saved);
    // The view is 30 high on a screen of 40, so the ten rows above it, 0 to 9, stay black and the
    // page begins in row 10.
    EXPECT_EQ(saved->At(0, 9), kPalette.at('.'));
    EXPECT_EQ(saved->At(0, 10), kPalette.at('W'));
    // More than 200 pixels of the view must differ from white, so an empty page does not pass.
    EXPECT_LT(std::ranges::count(saved->pixels, kPalette.at('W')), 200 * 30 - 200);
}

TEST(Render, CapturesToAFileThatOnlyItsOwnerCanReadFromTheStart)
{
    namespace fs = std::filesystem;
    TestScreen screen(8, 8);
    const std::string path = screen.Data().Path("secret.jpg");
    // An older picture that others could read is replaced, not rewritten in place.
    ASSERT_TRUE(FileSystem::WriteFile("secret.jpg", "old"));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // If the callback does not run this stays empty, and the comparison with the expected
    // permissions fails.
    std::optional<fs::perms> seen;
    MainLoop::Get().CaptureToFile(
        "secret.jpg",
        [&](bool ok, const std::string& file) {
            EXPECT_TRUE(ok);
            seen = fs::status(file).permissions() & fs::perms::all;
        },
        FileSystem::Access::OwnerOnly);
    screen.Step();
    EXPECT_EQ(seen, fs::perms::owner_read | fs::perms::owner_write);
    // The file must now load as a picture, which the three letters written before would not.
    EXPECT_TRUE(Image::Load(path));
}

}  // namespace

/*
 * Checks where and how an image control draws by giving the canvas plain coloured pictures and
 * reading back the rendered pixels. RedArea reduces a capture to the bounds of the exactly red
 * pixels, which the option tests compare with worked-out rectangles. The animation tests advance
 * the clock by chosen steps and look at the frame, rotation, position or opacity after each.
 * Picture ids are consecutive where a control has to step through frames or take a set of pieces.
 */
#include "QVGUI/Controls/RDWnd2DGuideImageCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gmock/gmock.h>

using Image = RDWnd2DImageCL;

namespace {

constexpr uint32_t kFiveFrames = 1899000000;  // 40 by 20, red
constexpr uint32_t kNinePieces = 1899000010;  // 10 by 10
constexpr uint32_t kNarrowMask = 1899000030;  // 20 by 20, white
constexpr uint32_t kRed = 0xFFFF0000;
constexpr int kTagPicture = 100;

// Only the blue part varies, from 0x10 for piece 0 to 0x90 for piece 8, so each piece can be told
// from the others and from kRed. From piece 15 on the sum would spill into green.
constexpr uint32_t PieceColor(uint32_t piece)
{
    return 0xFF000010 + 0x10 * piece;
}

CanvasOptions ImagePictures()
{
    CanvasOptions options;
    for (uint32_t frame = 0; frame < 5; ++frame)
        options.pictures.Add(kFiveFrames + frame, 40, 20, kRed);
    for (uint32_t piece = 0; piece < 9; ++piece)
        options.pictures.Add(kNinePieces + piece, 10, 10, PieceColor(piece));
    options.pictures.Add(kNarrowMask, 20, 20, kOpaqueWhite);
    return options;
}

class ImageTest : public testing::Test, public GuiFixture {
protected:
    ImageTest() : GuiFixture(ImagePictures()) {}

    Image* MakeImage() { return Make<Image>("image", Desktop(), kFiveFrames, 100, 100); }

    /// The bounds of the red pixels near the control, as "x,y widthxheight".
    std::string RedArea()
    {
        Settle();
        const Engine::Image screen = Capture();
        // Starts inside out, with left and top at 300 and right and bottom at 0, so the first red
        // pixel sets all four edges. With no red pixel the width stays negative and the answer is
        // "none".
        RDRect area = RDRect::FromEdges(300, 300, 0, 0);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                // The colour must match exactly, so a grey or blended pixel does not count. Rows
                // are read downwards, which makes the latest y + 1 the lower edge.
                if (screen.At(x, y).ToArgb() == kRed)
                    area = RDRect::FromEdges(std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                                             y + 1);
            }
        }
        return area.Width() > 0 ? Format("%d,%d %dx%d", area.left, area.top, area.Width(), area.Height()) : "none";
    }
};

TEST_F(ImageTest, DrawsThePictureAsItsOptionsSay)
{
    // The plain picture covers 40 by 20 from 100,100. Turned by a quarter about its centre 120,110
    // it becomes 20 by 40 from 110,90. With a fixed centre its middle lies on the control's
    // position, so it starts at 100 - 20 and 100 - 10. The scaled gauge takes the left half and
    // the lower half of 80 by 40, hence 40 by 20 from y 120.
    const struct {
        const char* name;
        void (*set)(Image&);
        const char* area;
    } cases[] = {
        {"plain", [](Image&) {}, "100,100 40x20"},
        {"offset", [](Image& i) { i.SetXOffset(5); }, "105,100 40x20"},
        {"gauge", [](Image& i) { i.SetDrawRect(0, 0.5f, 0, 1); }, "100,100 20x20"},
        {"gauge of nothing", [](Image& i) { i.SetDrawRect(0, NAN, 0, 1); }, "none"},
        {"scaled", [](Image& i) { i.SetImageScale(2, 2, 0); }, "100,100 80x40"},
        {"scaled gauge", [](Image& i) { i.SetImageScale(2, 2, 0), i.SetDrawRect(0, 0.5f, 0.5f, 1); }, "100,120 40x20"},
        {"barely scaled", [](Image& i) { i.SetImageScale(1.005f, 1, 0); }, "100,100 40x20"},
        {"turned", [](Image& i) { i.SetDrawCenter(true), i.SetImageScale(1, 1, 1.5708f); }, "110,90 20x40"},
        {"fixed centre", [](Image& i) { i.SetFixedDrawCenter(true); }, "80,90 40x20"},
        {"fitted", [](Image& i) { i.SetFitSize(true), i.SetSizeM(101, 51); }, "100,100 101x51"},
        {"masked", [](Image& i) { i.SetMaskTextureID(kNarrowMask); }, "100,100 20x20"},
        {"cut from the left",
         [](Image& i) {
             // The left edge of the clip moves to a quarter of 40, so 10 pixels go and 30 remain
             // from x 110.
             i.SetClipAnim({0, 0}, {0.25f, 0}, 1);
         },
         "110,100 30x20"},
        {"cut from the right",
         [](Image& i) {
             // The right edge moves in to a quarter, which leaves the first 10 pixels.
             i.SetClipAnim({1, 1}, {0.25f, 1}, -1);
         },
         "100,100 10x20"},
        {"grey", [](Image& i) { i.SetGrayImage(true); }, "none"},
        {"no image", [](Image& i) { i.SetImageID(0); }, "none"},
        {"nothing", [](Image& i) { i.SetImageDrawType(Image::kDrawNothing); }, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases that expect "none" also need the image of the case before to be gone by now.
        Image* image = MakeImage();
        // The image is drawn once before its option is set, so the change has to reach a picture
        // that is already on the screen.
        Settle();
        c.set(*image);
        EXPECT_EQ(RedArea(), c.area);
    }
}

TEST_F(ImageTest, AFrameOfNineFillsTheControlUntilAPictureReplacesIt)
{
    Image* image = MakeImage();
    const uint32_t id = kNinePieces;
    image->SetAroundImage(id, id + 1, id + 2, id + 3, id + 4, id + 5, id + 6, id + 7, id + 8);
    image->SetSizeM(100, 60);
    EXPECT_EQ(RedArea(), "none");
    // In the order of the pieces: four corners, the centre, then top, bottom, left and right. With
    // pieces of 10 pixels, 10,9 is the first column and last row of the top edge, and 90,49 the
    // first column and last row of the right edge.
    const RDPoint spots[] = {{0, 0}, {99, 0}, {0, 59}, {99, 59}, {50, 30}, {10, 9}, {89, 50}, {9, 10}, {90, 49}};
    const Engine::Image screen = Capture();
    for (uint32_t piece = 0; piece < 9; ++piece)
        EXPECT_EQ(screen.At(100 + spots[piece].x, 100 + spots[piece].y).ToArgb(), PieceColor(piece)) << piece;

    image->SetImageID(kFiveFrames);
    EXPECT_EQ(RedArea(), "100,100 40x20");
    // The lower right corner showed piece 3 and must be bare once the single picture has replaced
    // the frame.
    EXPECT_NE(Pixel(199, 159), PieceColor(3));
}

TEST_F(ImageTest, FrameAnimationsEndAsTheirModeSays)
{
    // Each character of frames stands for one Frame call: the current frame number, or x once the
    // control is gone. With the script "0" the counted mode holds its last frame after two rounds,
    // without a script it closes, and "Done()" is run and the picture returns to frame 0.
    const struct {
        int mode, repeat;
        std::string script, frames;
    } cases[] = {
        {Image::kAnimLoop, 0, "", "012340123401"},        {Image::kAnimOnceThenClose, 0, "", "01234xxxxxxx"},
        {Image::kAnimOnceAndHold, 0, "", "012344444444"}, {Image::kAnimCounted, 2, "0", "012340123444"},
        {Image::kAnimCounted, 2, "", "0123401234xx"},     {Image::kAnimCounted, 1, "Done()", "012340000000"},
    };
    for (const auto& c : cases) {
        const WndHandle<Image> image(MakeImage());
        image.Get()->SetAnimateEnable(true, 50, c.repeat, c.script);
        image.Get()->SetImageAnim(50, c.mode);
        std::string frames;
        while (frames.size() < c.frames.size()) {
            // A step of 51 ms is just over the 50 ms interval, so each call moves on by one frame.
            Frame(1, 51);
            frames += image.GetLive() ? std::to_string(image.Get()->GetCurFrame()) : "x";
        }
        EXPECT_EQ(frames, c.frames);
    }
    EXPECT_THAT(Bridge().scripts, testing::ElementsAre("Done()"));
}

TEST_F(ImageTest, OneTurnStopsWhereItBegan)
{
    Image* image = MakeImage();
    Settle();
    image->SetImageRoteAnim(10, 2500, Image::kRoteOnce);
    // The second 0 at the end proves the stop; a rotation that went on would show 90 there.
    for (const float degrees : {0, 90, 180, 270, 0, 0}) {
        Frame();
        EXPECT_NEAR(ShownPart(image, kTagPicture)->GetRotation(), degrees, 0.01);
    }
}

TEST_F(ImageTest, APathWaitsThenMovesAndFades)
{
    Image* image = MakeImage();
    Settle();
    image->SetImageDrawType(Image::kDrawTrace);
    image->SetRemoveOnTraceEnd(true);
    image->AddTracePoint(200, 50, 1000, true, 100, Image::kTraceAlpha);
    // The point asks for a wait of 100 ms and then 1000 ms of travel. At 99 ms nothing is drawn
    // yet. At 599 ms about half the way is done, so the position is midway between 100,100 and
    // 200,50 and the opacity is half. At 1100 ms the path ends, the colour is opaque again and the
    // node is taken off its parent.
    Frame(1, 99);
    EXPECT_FALSE(ShownPart(image, kTagPicture));
    Frame(1, 500);
    EXPECT_EQ(image->GetPosM(), (RDPoint{150, 75}));
    EXPECT_EQ(ShownPart(image, kTagPicture)->GetOpacity(), 127);
    Frame(1, 501);
    EXPECT_EQ(image->GetPosM(), (RDPoint{200, 50}));
    EXPECT_EQ(image->GetImageColor().Alpha(), 255);
    EXPECT_EQ(image->GetNode()->GetParent(), nullptr);
}

TEST_F(ImageTest, ADisabledImageLetsTouchesThroughUnlessItIsATiledGuide)
{
    auto* guide = Make<RDWnd2DGuideImageCL>("guide", Desktop(), 0, kOpaqueWhite, 100, 100, 80, 80);
    guide->SetEnableM(false);
    EXPECT_FALSE(guide->PtInWindowM(5, 5));
    guide->SetImageParam(RDWnd2DGuideImageCL::kModeFlat);
    guide->SetImageID(kFiveFrames);
    // The whole 80 by 80 control counts, up to its last pixel, although the picture is only 40 by
    // 20.
    EXPECT_TRUE(guide->PtInWindowM(79, 79));
}

}  // namespace

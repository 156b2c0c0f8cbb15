/*
 * Draws the loading screens on a NodeCanvasCL and checks them through captured pixels, tagged
 * child nodes and the background's opacity. The tick is set by hand, so that fading and last-use
 * times don't depend on how fast the test runs.
 */
#include "Classes/App/NodeCanvasCL.h"

#include "Foundation/Core/TickCount.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Sprite.h"
#include "tests/Foundation/Support/CanvasFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The tags have to match those the canvas gives its nodes, since GetChildByTag finds the nodes by
// them.
constexpr int kTagBackground = 101;
constexpr int kTagStepText = 107;

CanvasOptions GameCanvas()
{
    CanvasOptions options;
    options.width = 1280;
    options.height = 720;
    // This factory makes the fixture's canvas a NodeCanvasCL, which the static_cast in Game()
    // relies on.
    options.makeCanvas = [](int width, int height) { return std::make_unique<NodeCanvasCL>(width, height); };
    return options;
}

class NodeCanvasCLTest : public testing::Test, public CanvasFixture {
protected:
    NodeCanvasCLTest() : CanvasFixture(GameCanvas()) { MultiLanguageManager::GetInstance()->Init(); }

    NodeCanvasCL& Game() { return static_cast<NodeCanvasCL&>(Canvas()); }
    void Draw(int percent) { Game().DrawProgerssInterFace(percent, "Loading...", Parent()); }
    int BackgroundAlpha() { return Parent()->GetChildByTag(kTagBackground)->GetOpacity(); }
};

TEST_F(NodeCanvasCLTest, FillsTheBarByThePercentage)
{
    Draw(50);
    const Engine::Image screen = Capture();
    // This row crosses the bar. At 50 percent the fill ends somewhere between x = 600, which is
    // bright, and x = 680, which is dark, around the middle of the 1280 wide screen.
    constexpr int kBarY = 586;
    EXPECT_GT(screen.At(600, kBarY).r, 150);
    EXPECT_LT(screen.At(680, kBarY).r, 80);
    EXPECT_TRUE(Parent()->GetChildByTag(kTagStepText));
    if (const char* folder = std::getenv("TARNIX_SHOTS"))
        screen.Save(std::string(folder) + "/Loading.png");
}

TEST_F(NodeCanvasCLTest, DrawsNothingWithoutABackground)
{
    // With the picture gone, both kinds of loading screen must add no node at all, not even the
    // bar or the text.
    std::filesystem::remove(Data().Path("res/GUIRes/Start/StartBack0.jpg"));
    Draw(50);
    Game().DrawMOBAProgerssInterFace(50, "text", Parent());
    EXPECT_TRUE(Parent()->GetChildren().empty());
}

TEST_F(NodeCanvasCLTest, FadesTheBackgroundOutEveryFifteenSeconds)
{
    RDSetTickCount(1000);
    Draw(0);
    // Exactly 15 seconds after the first draw the background is still opaque; the fade begins one
    // millisecond later.
    RDSetTickCount(16'000);
    Draw(0);
    EXPECT_EQ(BackgroundAlpha(), 255);

    RDSetTickCount(16'001);
    // The fade goes by draws, as the tick stands still here. Each draw takes off 3, so 84 draws
    // leave 255 - 252 = 3. The next one uses that up and the one after shows the background in
    // full again.
    for (int draw = 0; draw < 84; ++draw)
        Draw(0);
    EXPECT_EQ(BackgroundAlpha(), 3);
    Draw(0);
    Draw(0);
    EXPECT_EQ(BackgroundAlpha(), 255);
}

TEST_F(NodeCanvasCLTest, KeepsThePicturesThatItHandsOut)
{
    constexpr int64_t kPicture = 1906300005;
    ASSERT_TRUE(Load(kPicture));
    // Handing out a picture stamps it with the current tick, and an unknown id gives null.
    RDSetTickCount(60'000);
    EXPECT_EQ(Game().GetInfoTexture(kPicture)->GetLastUseTick(), 60'000u);
    EXPECT_FALSE(Game().GetInfoTexture(99'999'998));
}

}  // namespace

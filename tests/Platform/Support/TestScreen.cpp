/*
 * Prepares the engine's process-wide window, clock, file system and main loop for one test and
 * puts most of them back afterwards. Time moves only through `Step`, which the input helpers call
 * after their events, so a test decides exactly which frames run. `FirstDifference` stands apart
 * and turns two captured images into a short message.
 */
#include "tests/Platform/Support/TestScreen.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Layer.h"
#include "Platform/Engine/MainLoop.h"

#include <stdexcept>

using namespace Engine;

TestScreen::TestScreen(int width, int height)
{
    if (!Window::Get().Open({.width = width, .height = height, .headless = true}))
        throw std::runtime_error("There is no headless OpenGL ES context");
    // The same size as the window, so a design pixel is a screen pixel.
    Window::Get().SetDesignSize({width, height});
    if (!Clock::IsFrozen())
        Clock::Freeze();
    FileSystem::SetWritablePath(m_data.Path());
    // Drops messages left over from before this test.
    TakeShownMessages();
    MainLoop::Get().Reset();
    MainLoop::Get().SetDrawing(MainLoop::Drawing::CollectOnly);
    MainLoop::Get().RunScene(MakeRef<Layer>());
}

// `m_data` is destroyed after this body, so the file system has already let go of its path by
// then. The window is not closed here.
TestScreen::~TestScreen()
{
    MainLoop::Get().Reset();
    FileSystem::Reset();
    Clock::Unfreeze();
}

Node* TestScreen::Root() const
{
    // Asked for anew at each call, so it follows a test that runs another scene.
    return MainLoop::Get().GetScene();
}

Node* TestScreen::AddTopLeftNode() const
{
    const auto node = MakeRef<Node>();
    // With y up from the bottom, a child at (10, -20) on a 720-pixel screen lands at height 700,
    // 20 below the top.
    node->SetPosition(0, Window::Get().GetDesignSize().height);
    Root()->AddChild(node);
    return node.Get();
}

void TestScreen::Step(int frames, int millisecondsEach)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame sees the time that has passed.
        Clock::Advance(millisecondsEach);
        MainLoop::Get().RunFrame();
    }
}

Image TestScreen::Capture() const
{
    return MainLoop::Get().Capture();
}

void TestScreen::Tap(Vec2 point)
{
    // No moves means no division by zero below, and two frames: one down, one up.
    Drag(point, point, 0);
}

void TestScreen::Drag(Vec2 from, Vec2 to, int moves)
{
    Input::Get().BeginTouch(from);
    Step();
    for (int i = 1; i <= moves; ++i) {
        // The last move has i == `moves` and lands exactly on `to`. Without the cast, the integer
        // division would give 0 for all earlier moves.
        Input::Get().MoveTouch(from + (to - from) * (float(i) / moves));
        Step();
    }
    Input::Get().EndTouch(to);
    Step();
}

void TestScreen::Press(Key key)
{
    Input::Get().PressKey(key);
    Step();
    Input::Get().ReleaseKey(key);
    Step();
}

void TestScreen::Type(std::string_view utf8)
{
    Input::Get().TypeText(utf8);
    Step();
}

std::string FirstDifference(const Engine::Image& seen, const Engine::Image& expected)
{
    const auto size = [](const Engine::Image& image) {
        return std::to_string(image.width) + "x" + std::to_string(image.height);
    };
    // Must come first, since the loops read both images by the bounds of one.
    if (seen.width != expected.width || seen.height != expected.height || seen.pixels.size() != expected.pixels.size())
        return size(seen) + " where " + size(expected) + " was expected";
    const auto rgba = [](Engine::Color color) {
        return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
               std::to_string(color.a);
    };
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            // A difference reads like "at (3, 0): 255,0,0,255 where 0,0,255,255 was expected".
            const Engine::Color is = seen.At(x, y);
            const Engine::Color was = expected.At(x, y);
            if (is.r != was.r || is.g != was.g || is.b != was.b || is.a != was.a)
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + rgba(is) + " where " +
                       rgba(was) + " was expected";
        }
    }
    return {};
}

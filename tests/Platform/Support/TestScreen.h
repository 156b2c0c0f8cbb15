// A fresh engine for one test: a headless window, an empty scene, a frozen clock and a temporary writable path.
#pragma once

#include "Platform/Engine/Image.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Node.h"
#include "tests/Support/TestFiles.h"

/// Points are in design pixels from the top left, y down. One screen may exist at a time.
class TestScreen {
public:
    static constexpr int kFrameMilliseconds = 17;

    explicit TestScreen(int width = 1280, int height = 720);
    ~TestScreen();
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

    /// The scene on show. Its origin is the bottom left of the screen.
    Engine::Node* Root() const;
    /// A new node under the root at the top left of the screen, for those who draw at (x, -y).
    Engine::Node* AddTopLeftNode() const;
    /// The writable path.
    const TempDir& Data() const { return m_data; }

    /// Advances the clock and runs a frame, that many times. Nothing is rasterised until pixels are asked for.
    void Step(int frames = 1, int millisecondsEach = kFrameMilliseconds);

    /// Each of these draws the scene as it stands; to look at many pixels, capture once.
    Engine::Image Capture() const;
    uint32_t Pixel(int x, int y) const { return Capture().At(x, y).ToArgb(); }
    bool SavePng(std::string_view path) const { return Capture().Save(path); }

    /// Each of these runs a frame after every event.
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int moves = 10);
    void Press(Engine::Key key);
    void Type(std::string_view utf8);

private:
    TempDir m_data;
};

/// Empty when the two pictures are alike; else their sizes when those differ, or the first pixel that differs, the top
/// row first, and where it is. A failing comparison of pictures prints this in place of their pixels.
std::string FirstDifference(const Engine::Image& seen, const Engine::Image& expected);

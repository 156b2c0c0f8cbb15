// What the node tree costs over bare OpenGL, and what a crowd costs before any pixel is drawn.
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Label.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/VertexAttributes.h"
#include "Platform/Engine/Window.h"
#include "tests/Platform/Support/TestScreen.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kSpriteWidth = 64;
constexpr int kSpriteHeight = 96;
constexpr int kSpriteCount = 2000;

constexpr std::string_view kTintedTextureShader = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }
)";

// Alpha 200 leaves the picture translucent, so drawing it needs blending. Every call creates a
// texture of its own.
RefPtr<Texture> MakeTexture()
{
    return Texture::FromImage(Image::Filled(kSpriteWidth, kSpriteHeight, {200, 150, 100, 200}));
}

/// The bottom left corner of a sprite that drifts across the screen and never leaves it.
Vec2 PositionOf(int sprite, int frame)
{
    // The remainder keeps the whole sprite on the screen: left stays in 0 to 1215 and bottom in 0
    // to 623. Sprite 40 starts at 1480 % 1216 = 264 and 2120 % 624 = 248, then moves 2 pixels
    // right and 1 up per frame, starting again from the left or bottom edge when it passes the
    // range.
    return {(sprite * 37 + frame * (1 + sprite % 3)) % (kScreenWidth - kSpriteWidth),
            (sprite * 53 + frame * (1 + sprite % 2)) % (kScreenHeight - kSpriteHeight)};
}

void SpritesThroughTheEngine(benchmark::State& state)
{
    TestScreen screen(kScreenWidth, kScreenHeight);
    MainLoop::Get().SetDrawing(MainLoop::Drawing::Full);
    // All 2000 sprites share this one frame and its texture, which matches the single texture that
    // the bare OpenGL version binds.
    const auto picture = MakeRef<SpriteFrame>(MakeTexture());
    for (int i = 0; i < kSpriteCount; ++i) {
        const auto sprite = MakeRef<Sprite>(picture);
        // PositionOf gives a bottom left corner, so the anchor has to be there too for both
        // versions to draw in the same places.
        sprite->SetAnchor({0, 0});
        screen.Root()->AddChild(sprite, 0, i);
    }
    screen.Step();  // compiles the program

    int frame = 0;
    for (auto _ : state) {
        // Finding the sprite by its tag is timed along with moving it, as part of the cost of
        // using the tree.
        for (int i = 0; i < kSpriteCount; ++i)
            screen.Root()->GetChildByTag(i)->SetPosition(PositionOf(i, frame));
        screen.Step();
        ++frame;
    }
}
// Wall time also covers rendering that runs outside the calling thread, which CPU time would miss.
BENCHMARK(SpritesThroughTheEngine)->Name("Sprites/Engine")->Unit(benchmark::kMillisecond)->UseRealTime();

// Describes one field of Vertex to OpenGL. The offset counts from the start of the buffer bound to
// GL_ARRAY_BUFFER at the time of the call, so that buffer must be bound first. Types other than
// float are normalised: a colour byte of 255 reaches the shader as 1.0.
void PointAttribute(VertexAttribute attribute, int size, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void SpritesInOneBuffer(benchmark::State& state)
{
    const TestScreen screen(kScreenWidth, kScreenHeight);
    const auto texture = MakeTexture();
    Program::FromSource(Program::kStandardVertexShader, kTintedTextureShader)->Use({kScreenWidth, kScreenHeight});
    texture->Bind(0);

    std::vector<uint16_t> indices;
    for (int i = 0; i < kSpriteCount; ++i) {
        // Two triangles share the corners 0 and 2 of a quad. Sprite 1 yields 4, 5, 6, 4, 6, 7, and
        // the last sprite reaches 7999, well within 16 bits; 16384 quads would be the limit.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(i * 4 + corner);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // The indices stay the same while sprites move, so they are uploaded once, outside the timing.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    PointAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    PointAttribute(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    PointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisableVertexAttribArray(kSlotAttribute);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Quad> quads(kSpriteCount);
    const auto drawFrame = [&](int frame) {
        for (int i = 0; i < kSpriteCount; ++i) {
            const auto [left, bottom] = PositionOf(i, frame);
            const float right = left + kSpriteWidth;
            const float top = bottom + kSpriteHeight;
            // Corners run anticlockwise from the bottom left, the order that the indices expect.
            // The texture's v is 1 at the bottom and 0 at the top.
            quads[i] = {
                {{{left, bottom}, {0, 1}}, {{right, bottom}, {1, 1}}, {{right, top}, {1, 0}}, {{left, top}, {0, 0}}}};
        }
        Window::Get().BeginDrawing();
        // Replaces the storage of the same buffer object, so the attribute pointers set above
        // remain valid from frame to frame.
        glBufferData(GL_ARRAY_BUFFER, quads.size() * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_SHORT, nullptr);
        // Waits until the drawing is done. Without it the loop would time little more than handing
        // the commands to the driver.
        glFinish();
    };
    drawFrame(0);  // lets the driver compile its code

    int frame = 0;
    for (auto _ : state)
        drawFrame(frame++);
    glDeleteBuffers(2, buffers);
}
BENCHMARK(SpritesInOneBuffer)->Name("Sprites/BareGL")->Unit(benchmark::kMillisecond)->UseRealTime();

/// A thousand moving figures, sorted by depth, of four sprites and an outlined name each. Nothing is rasterised.
void CrowdIntoBatches(benchmark::State& state)
{
    constexpr int kFigures = 1000;
    constexpr int kSpritesEach = 4;
    constexpr int kTextures = 12;
    TestScreen screen(kScreenWidth, kScreenHeight);
    std::vector<RefPtr<SpriteFrame>> pictures;
    // Twelve separate textures, though they look alike, so that sprites next to each other in
    // drawing order differ in texture.
    for (int i = 0; i < kTextures; ++i)
        pictures.push_back(MakeRef<SpriteFrame>(MakeTexture()));
    for (int i = 0; i < kFigures; ++i) {
        const auto figure = MakeRef<Node>();
        // The sprites start without a picture; the timed loop finds them by their tags 0 to 3 and
        // gives them one before the first step.
        for (int part = 0; part < kSpritesEach; ++part)
            figure->AddChild(MakeRef<Sprite>(), 0, part);
        const auto name = MakeRef<Label>("侠客" + std::to_string(i), "", 16);
        name->SetOutline({0, 0, 0});
        figure->AddChild(name);
        screen.Root()->AddChild(figure, 0, i);
    }

    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFigures; ++i) {
            Node* figure = screen.Root()->GetChildByTag(i);
            figure->SetPosition(PositionOf(i, frame));
            // Figures lower on the screen get the higher order: y = 100 gives 620, y = 500 gives
            // 220. As the figures move, the order keeps changing and the sorting has real work in
            // every run.
            figure->SetZOrder(kScreenHeight - figure->GetPosition().y);
            for (int part = 0; part < kSpritesEach; ++part)
                figure->GetChildByTag<Sprite>(part)->SetFrame(pictures[(i + part + frame / 6) % kTextures]);
        }
        screen.Step();
        ++frame;
    }
    // Reports the quads of the last frame beside the time, so that a change in speed can be told
    // from a change in the amount drawn.
    state.counters["quads"] = GetCounters().quadsInFrame;
}
BENCHMARK(CrowdIntoBatches)->Name("Sprites/Crowd")->Unit(benchmark::kMillisecond);

}  // namespace

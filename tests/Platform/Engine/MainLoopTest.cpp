/*
 * Checks what happens within a frame and in which order: posted functions, timers, the scene
 * change, drawing and the hook, as well as events, input and the choice to draw again, in part or
 * not at all. Most tests let callbacks append words to one string and compare it, which checks
 * order, number and absence at once. The drawing tests compare counters from before and after a
 * change instead, and read pixels back. Time moves only by the frames that a test steps, apart
 * from the one test that calls Run. The loop, scheduler, events and input are shared objects
 * reached through Get().
 */
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Events.h"
#include "Platform/Engine/Program.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Scheduler.h"
#include "Platform/Engine/ShapeNode.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Window.h"
#include "tests/Platform/Support/TestScreen.h"

#include <gtest/gtest.h>

#include <thread>

#include <SDL.h>

using namespace Engine;

namespace {

class MainLoopTest : public testing::Test {
protected:
    // The function holds a pointer to the fixture and a copy of the word, so it must not be called
    // after the test has ended.
    std::function<void()> Note(std::string word)
    {
        return [this, word] { trace += word + " "; };
    }
    // Taking the text also empties it, so each check sees only what happened since the last one.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    // Declared before the screen and so destroyed after it, which lets a scene released with the
    // screen still write here. Its address also serves as a second owner of timers and listeners,
    // distinct from this.
    std::string trace;
    TestScreen screen{100, 50};
    Scheduler& scheduler = Scheduler::Get();
};

// Keeps a reference to the string, which must therefore outlive the scene.
class TracingScene : public Node {
public:
    TracingScene(std::string& trace, std::string name) : m_trace(trace), m_label(std::move(name)) {}

private:
    void OnEnter() override { m_trace += "enter" + m_label + " "; }
    void OnExit() override { m_trace += "exit" + m_label + " "; }
    void Draw(Renderer&, const Transform&, Color) override { m_trace += "draw" + m_label + " "; }

    std::string& m_trace;
    std::string m_label;
};

// Registers itself for its own lifetime. Without the removal in the destructor, Input would go on
// calling an object that is gone.
class TracingListener final : public InputListener {
public:
    explicit TracingListener(std::string& trace) : m_trace(trace) { Input::Get().AddListener(this); }
    ~TracingListener() { Input::Get().RemoveListener(this); }

private:
    static std::string Text(Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    void OnTouchBegan(const Touch& t) override { m_trace += "down" + Text(t.position) + " "; }
    void OnTouchMoved(const Touch& t) override { m_trace += Text(t.previous) + ">" + Text(t.position) + " "; }
    void OnTouchEnded(const Touch& t) override { m_trace += "up" + Text(t.position) + " "; }
    // Keys other than Escape are written as the character of their code, so the Q key shows as
    // "Q".
    void OnKeyDown(Key key) override { m_trace += key == Key::Escape ? "escape " : std::string{char(key), ' '}; }
    // The bar marks where one call ends, so "a|中|" is two characters and not one piece of text.
    void OnCharacter(std::string_view character) override { m_trace.append(character) += "|"; }

    std::string& m_trace;
};

// The event is taken by value because SDL wants a pointer it may write through; SDL copies the
// event into its queue. A result of 1 means it was queued, neither filtered out nor refused.
void Push(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST_F(MainLoopTest, AFrameRunsTimersThenTheNewSceneThenTheHook)
{
    MainLoop& loop = MainLoop::Get();
    loop.SetTimerHook(Note("hook"));
    // The scene is only noted here; it is entered during the next frame.
    loop.RunScene(MakeRef<TracingScene>(trace, "A"));
    screen.Step();
    EXPECT_EQ(TakeTrace(), "enterA drawA hook ");

    // "timer" comes before "exitA" although RunScene is called first: the switch waits until the
    // timers are done, and the new scene is still drawn in the same frame.
    scheduler.After(this, "switch", 0, [&] {
        loop.RunScene(MakeRef<TracingScene>(trace, "B"));
        trace += "timer ";
    });
    screen.Step();
    EXPECT_EQ(TakeTrace(), "timer exitA enterB drawB hook ");

    loop.SetDrawing(MainLoop::Drawing::None);
    loop.SetFrameInterval(0);
    // Quit runs inside the first frame of Run. That frame is finished, so the hook is called once
    // more, and then Run returns. The scene leaves no "draw" because drawing is off.
    scheduler.Post([&] { loop.Quit(); });
    loop.Run();
    EXPECT_EQ(TakeTrace(), "hook ");
}

TEST_F(MainLoopTest, TimersKeepTheBeatButDoNotMakeUpForAStall)
{
    std::vector<float> gaps;
    scheduler.Every(this, "beat", 0.1f, [&](float seconds) { gaps.push_back(seconds); });
    // 100 frames of 30 ms make 3 seconds, which is 30 beats of 0.1 s. A timer that started from
    // zero at each call would fire only on every fourth frame, 25 times.
    screen.Step(100, 30);
    EXPECT_EQ(gaps.size(), 30u);
    // A single frame of 5 seconds gives one call that is told of all 5 seconds, not 50 calls. The
    // 90 ms that follow are too short for another beat.
    screen.Step(1, 5000);
    screen.Step(3, 30);
    EXPECT_EQ(gaps.size(), 31u);
    EXPECT_EQ(gaps.back(), 5);
}

TEST_F(MainLoopTest, TimersMayReplaceAndCancelEachOtherWhileRunning)
{
    scheduler.After(this, "a", 0, Note("replaced"));
    // The same owner and name replace the timer above, so "replaced" is never heard.
    scheduler.After(this, "a", 0, [&] {
        trace += "a ";
        // The timer b is due in this very frame, and cancelling it must still hold it back.
        scheduler.Cancel(this, "b");
        // A timer set again from its own callback waits for a later frame even with no delay;
        // otherwise it could run without end within one frame.
        scheduler.After(this, "a", 0, Note("again"));
    });
    scheduler.After(this, "b", 0, Note("cancelled"));
    // The same name under another owner is another timer, which the cancelling above does not
    // touch.
    scheduler.After(&trace, "b", 0, Note("other"));
    screen.Step();
    EXPECT_EQ(TakeTrace(), "a other ");
    screen.Step(2);
    EXPECT_EQ(TakeTrace(), "again ");
    EXPECT_FALSE(scheduler.HasTimers(this));
}

TEST_F(MainLoopTest, PostedFunctionsRunInOrderInTheNextFrame)
{
    // Posting happens on another thread, which is joined before the frame so that the order is
    // fixed.
    std::jthread([&] {
        // The inner function is posted while the first frame's functions run, so it waits for the
        // second frame.
        scheduler.Post([&] { scheduler.Post(Note("third")); });
        scheduler.Post(Note("first"));
        scheduler.Post(Note("second"));
    }).join();
    screen.Step();
    EXPECT_EQ(TakeTrace(), "first second ");
    screen.Step();
    EXPECT_EQ(TakeTrace(), "third ");
}

TEST_F(MainLoopTest, AListenerThatIsStoppedDuringAnEventIsNotCalled)
{
    Events& events = Events::Get();
    // This listener is called first and removes the next one in the middle of the same event. The
    // one registered last must still be called, and the other owner's listener for "f" stays.
    events.Listen(this, "e", [&] { events.StopListening(&trace, "e"); });
    events.Listen(&trace, "e", Note("stopped"));
    events.Listen(&trace, "f", Note("f"));
    events.Listen(this, "e", Note("e"));
    events.Raise("e");
    events.Raise("f");
    EXPECT_EQ(trace, "e f ");
}

TEST_F(MainLoopTest, TheWindowTurnsItsEventsIntoDesignTouchesKeysAndNotices)
{
    // The design size of 100x50 doubles to 200x100, which leaves 40 of the height, 20 above and 20
    // below. A press at (20, 30) is thus at (20 / 2, (30 - 20) / 2) = (10, 5).
    Window::Get().Open({.width = 200, .height = 140, .headless = true});  // twice the size, with bars of 20
    const TracingListener listener(trace);
    Events::Get().Listen(this, kEventBackground, Note("background"));
    Events::Get().Listen(this, kEventForeground, Note("foreground"));

    // Neither a movement without a button held nor the right button makes a touch, so these two
    // leave no trace.
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 30}});
    Push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 40, .y = 40}});
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 40, .y = 60}});
    // The mute key has no counterpart here and is passed over.
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_MUTE, SDLK_q})
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
    screen.Step();
    EXPECT_EQ(TakeTrace(), "down10,5 10,5>20,10 up20,20 escape Q ");

    // The first restore finds the game in the foreground already and raises nothing; only a
    // restore after a minimise does.
    for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED})
        Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    Push({.type = SDL_QUIT});
    screen.Step();
    EXPECT_EQ(TakeTrace(), "background foreground ");
    EXPECT_TRUE(MainLoop::Get().IsQuitting());
}

TEST_F(MainLoopTest, TextArrivesByCharacterAndOnlyWhileTheKeyboardIsOpen)
{
    const TracingListener listener(trace);
    // Typed while text input is off, so it must not turn up later either.
    screen.Type("lost");
    Input::Get().SetTextInput(true);
    screen.Type("a中é");
    EXPECT_EQ(trace, "a|中|é|");
}

TEST_F(MainLoopTest, StatisticsAreDrawnOnlyWhileSwitchedOn)
{
    // The scene has nothing of its own to draw, so every quad counted belongs to the statistics.
    for (const bool show : {true, false}) {
        MainLoop::Get().SetShowStatistics(show);
        screen.Step(40);
        EXPECT_EQ(GetCounters().quadsInFrame > 0, show);
    }
}

TEST_F(MainLoopTest, AnUnchangedPictureIsRasterisedAgainOnlyWhenSomethingChangesOrAfterAWhile)
{
    Node* scene = screen.Root();
    const auto box = MakeRef<ShapeNode>();
    box->AddPolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {255, 0, 0});
    scene->AddChild(box);
    const auto texture = Texture::FromImage(Image::Filled(2, 2, {0, 255, 0}));
    const auto picture = MakeRef<Sprite>(MakeRef<SpriteFrame>(texture));
    picture->SetPosition({50, 20});
    scene->AddChild(picture);
    MainLoop::Get().SetDrawing(MainLoop::Drawing::Full);

    // Counts the frames drawn anew from just before the change to the end of the given frames. A
    // result of 1 out of 10 means the change was seen once and the loop then came to rest.
    const auto rasterisedDuring = [&](const std::function<void()>& change, int frames) {
        const int64_t before = GetCounters().framesRasterised;
        change();
        screen.Step(frames);
        return GetCounters().framesRasterised - before;
    };
    // Draws the new scene once, so that its first drawing does not count in the checks below. The
    // same is done after each addition further down.
    rasterisedDuring([] {}, 1);
    EXPECT_EQ(rasterisedDuring([] {}, 10), 0) << "standing still";
    EXPECT_EQ(rasterisedDuring([&] { box->SetPosition({1, 0}); }, 10), 1) << "a node that moves";
    EXPECT_EQ(rasterisedDuring([&] { box->SetColor({0, 0, 255}); }, 10), 1) << "a new colour";
    // No node changes here, only one pixel of four bytes in the texture, so comparing nodes or
    // quads alone would miss it.
    EXPECT_EQ(rasterisedDuring([&] { texture->Update(0, 0, 1, 1, std::string(4, '\x7f')); }, 10), 1)
        << "new pixels in a texture on show";
    // Two pictures of one size on one spot, in a batch of several textures, that trade textures differ only in which
    // texture each quad takes.
    MainLoop::Get().SetTextureSlots(Renderer::kMaxTextureSlots);
    const auto blue = MakeRef<SpriteFrame>(Texture::FromImage(Image::Filled(2, 2, {0, 0, 255})));
    const auto below = MakeRef<Sprite>(blue);
    const auto above = MakeRef<Sprite>(picture->GetFrame());
    // Both have the same size, place and layer, so trading frames leaves the geometry as it was
    // and swaps only the textures.
    for (const auto& sprite : {below, above}) {
        sprite->SetPosition({80, 20});
        scene->AddChild(sprite);
    }
    rasterisedDuring([] {}, 1);
    EXPECT_EQ(rasterisedDuring(
                  [&] {
                      below->SetFrame(picture->GetFrame());
                      above->SetFrame(blue);
                  },
                  10),
              1)
        << "pictures that trade textures";
    // A picture drawn by a program of its own, as a greyed button is, changes only with the program's values.
    const RefPtr<Program> program = Program::FromSource(Program::kStandardVertexShader,
                                                        "uniform sampler2D u_texture;\n"
                                                        "uniform vec4 u_tint;\n"
                                                        "varying vec2 v_texCoord;\n"
                                                        "void main() { gl_FragColor = u_tint * texture2D(u_texture, "
                                                        "v_texCoord); }\n");
    ASSERT_TRUE(program);
    // Each pixel is multiplied by the tint, so all ones leave the picture as it is; later the
    // green and blue are taken out.
    program->SetUniform("u_tint", 1, 1, 1, 1);
    const auto tinted = MakeRef<Sprite>(picture->GetFrame());
    tinted->SetPosition({30, 30});
    tinted->SetProgram(program);
    scene->AddChild(tinted);
    rasterisedDuring([] {}, 1);
    EXPECT_EQ(rasterisedDuring([] {}, 10), 0) << "a picture with a program of its own, standing still";
    EXPECT_EQ(rasterisedDuring([&] { program->SetUniform("u_tint", 1, 0, 0, 1); }, 10), 1) << "the program's values";
    // The window system reports that the window needs its content again, which calls for a drawing
    // though the scene is unchanged.
    SDL_Event shown{};
    shown.type = SDL_WINDOWEVENT;
    shown.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_EQ(rasterisedDuring([&] { Push(shown); }, 10), 1) << "a window uncovered";
    // An old picture is shown again, in case the window system lost it, but it is not drawn anew.
    const int64_t presentedBefore = GetCounters().framesPresented;
    EXPECT_EQ(rasterisedDuring([] {}, 60), 0) << "the picture grows old";
    // Presenting and rasterising are counted apart: two of the 60 quiet frames show the old
    // picture again.
    EXPECT_EQ(GetCounters().framesPresented - presentedBefore, 2);
    // A screenshot draws whatever is on show.
    EXPECT_FALSE(screen.Capture().pixels.empty());
    // The loop is shared, so full drawing is not left on after the test.
    MainLoop::Get().SetDrawing(MainLoop::Drawing::CollectOnly);
}

TEST_F(MainLoopTest, AFrameThatChangesInAFewPlacesIsDrawnAnewOnlyThereAndLooksAsIfDrawnWhole)
{
    Node* scene = screen.Root();
    const auto ground = MakeRef<ShapeNode>();
    // Covers the whole design area of 100x50, so a change to it touches everything.
    ground->AddPolygon({{0, 0}, {0, 50}, {100, 50}, {100, 0}}, {40, 90, 40});
    scene->AddChild(ground);
    const auto sheet = Texture::FromImage(Image::Filled(4, 4, {200, 30, 30}));
    std::vector<RefPtr<Sprite>> figures;
    for (const Vec2 at : {Vec2{10, 10}, Vec2{40, 14}, Vec2{80, 30}, Vec2{90, 44}}) {
        figures.push_back(MakeRef<Sprite>(MakeRef<SpriteFrame>(sheet)));
        figures.back()->SetPosition(at);
        figures.back()->SetScale(2);
        scene->AddChild(figures.back());
    }
    // A window over part of the ground, as a dialog lies over the world.
    const auto dialog = MakeRef<ShapeNode>();
    // The alpha of 200 lets what lies beneath show through, so a figure that moves below it
    // changes the window's pixels too, and both have to be drawn again in the right order.
    dialog->AddPolygon({{35, 8}, {35, 25}, {60, 25}, {60, 8}}, {10, 10, 120, 200});
    scene->AddChild(dialog, 1);
    // A line of a hundred little marks, as the letters of a text that scrolls.
    std::vector<RefPtr<Sprite>> strip;
    // Each mark is 4 pixels scaled by 0.25, so one pixel wide, and the hundred of them span the
    // width.
    for (int i = 0; i < 100; ++i) {
        strip.push_back(MakeRef<Sprite>(MakeRef<SpriteFrame>(sheet)));
        strip.back()->SetPosition({static_cast<float>(i), 2});
        strip.back()->SetScale(0.25f);
        scene->AddChild(strip.back(), 1);
    }
    MainLoop::Get().SetDrawing(MainLoop::Drawing::Full);
    screen.Step(2);

    // The changes run in this order on one scene, each starting from what the last one left.
    // inPart is how many of the frames drawn during the case may be drawn only in part.
    const struct {
        const char* what;
        std::function<void()> change;
        int64_t inPart;
    } cases[] = {
        {"one figure steps",
         [&] {
             figures[0]->SetPosition({11, 10});
         },
         1},
        {"a figure beneath the window steps",
         [&] {
             figures[1]->SetPosition({42, 15});
         },
         1},
        {"figures far apart change at once",
         [&] {
             figures[0]->SetColor({255, 255, 0});
             figures[2]->SetPosition({78, 31});
             figures[3]->SetOpacity(128);
         },
         1},
        {"a figure comes into view among the others",
         [&] {
             // Inserting shifts the later figures up by one, so from here on index 2 is the new
             // one.
             figures.insert(figures.begin() + 2, MakeRef<Sprite>(MakeRef<SpriteFrame>(sheet)));
             figures[2]->SetPosition({70, 20});
             scene->AddChild(figures[2]);  // before the window and the strip, which lie above
         },
         1},
        {"a strip of many pieces moves along while a figure steps",
         [&] {
             // A hundred small changes at once must still end in a partial drawing.
             for (size_t i = 0; i < strip.size(); ++i)
                 strip[i]->SetPosition({static_cast<float>(i) - 1, 2});
             figures[0]->SetPosition({12, 11});
         },
         1},
        {"the ground changes colour",
         [&] {
             // The ground fills the screen, so no smaller part is left to draw and the frame is
             // drawn whole.
             ground->SetColor({90, 40, 40});
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Counters before = GetCounters();
        c.change();
        // Only the first of the three frames may draw; the other two must find nothing changed.
        screen.Step(3);
        EXPECT_EQ(GetCounters().framesRasterised - before.framesRasterised, 1);
        EXPECT_EQ(GetCounters().framesRasterisedInPart - before.framesRasterisedInPart, c.inPart);
        // These pixels must be read before Capture, which draws the scene whole and would
        // overwrite them.
        const Image drawnInPart = Window::Get().ReadPixels();
        EXPECT_EQ(FirstDifference(drawnInPart, screen.Capture()), "")
            << "the parts drawn anew differ from a whole drawing";
    }
    MainLoop::Get().SetDrawing(MainLoop::Drawing::CollectOnly);
}

TEST_F(MainLoopTest, ANewTextureAtAFreedOnesAddressIsDrawn)
{
    // The sprite's frame is the only holder of this texture, so replacing the frame frees it.
    const auto sprite = MakeRef<Sprite>(MakeRef<SpriteFrame>(Texture::FromImage(Image::Filled(2, 2, {255, 255, 0}))));
    sprite->SetPosition({20, 20});
    screen.Root()->AddChild(sprite);
    const auto other = MakeRef<SpriteFrame>(Texture::FromImage(Image::Filled(2, 2, {0, 0, 255})));
    MainLoop::Get().SetDrawing(MainLoop::Drawing::Full);
    screen.Step(1);

    // The same quad, from a texture that differs only in its pixels, not in its address.
    const int64_t before = GetCounters().framesRasterised;
    // Kept only to compare addresses; the texture it points to is gone after the next line.
    const Texture* freed = sprite->GetFrame()->GetTexture();
    sprite->SetFrame(other);
    const RefPtr<Texture> made = Texture::FromImage(Image::Filled(2, 2, {255, 0, 255}));
    // The test says something only if the new texture got the old address, which depends on the
    // allocator, so it stops here otherwise.
    ASSERT_EQ(made.Get(), freed);
    sprite->SetFrame(MakeRef<SpriteFrame>(made));
    screen.Step(10);
    // No frame ran while the other texture was set, so the quad and the address look the same as
    // before. A comparison by address alone would count 0 here.
    EXPECT_EQ(GetCounters().framesRasterised - before, 1);
    MainLoop::Get().SetDrawing(MainLoop::Drawing::CollectOnly);
}

}  // namespace

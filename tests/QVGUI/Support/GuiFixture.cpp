/*
 * Sets up the window framework on a test canvas and plays the part of its main loop. The input
 * helpers post messages, and the compound ones run frames in between, so that windows react to one
 * message before the next arrives. Tick count, screen size and bridge are global: the constructor
 * sets them, and the destructor restores the default size and removes the bridge.
 */
#include "tests/QVGUI/Support/GuiFixture.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Label.h"

namespace {

/// Away from 0, which animations take for "not started".
constexpr uint32_t kFirstTick = 10000;

}  // namespace

GuiFixture::GuiFixture(const CanvasOptions& options) : CanvasFixture(options)
{
    auto bridge = std::make_unique<RecordingBridge>();
    // Taken before the move below gives the bridge away; valid until the destructor replaces the
    // instance.
    m_bridge = bridge.get();
    m_bridge->layoutPath = Data().Path("layouts/");
    GameGUIDataBridge::SetInstance(std::move(bridge));

    RDSetTickCount(kFirstTick);
    SystemUtil::win_width = static_cast<float>(options.width);
    SystemUtil::win_height = static_cast<float>(options.height);
    Manager().SetDeskTopSizeM(options.width, options.height);
    Root()->AddChild(Desktop()->GetNode());
}

GuiFixture::~GuiFixture()
{
    // The windows go first, while the bridge that they may call is still in place.
    RDDestroyGUI();
    GameGUIDataBridge::SetInstance(nullptr);
    SystemUtil::win_width = static_cast<float>(CanvasOptions().width);
    SystemUtil::win_height = static_cast<float>(CanvasOptions().height);
}

RDWnd2DBaseCL* GuiFixture::MakePanel(const std::string& name, RDPoint position, RDSize size, RDWndBaseCL* parent,
                                     uint32_t flags)
{
    auto* panel = Make<RDWnd2DBaseCL>(name, parent ? parent : Desktop(), flags);
    panel->SetPosM(position.x, position.y);
    panel->SetSizeM(size.width, size.height);
    return panel;
}

void GuiFixture::Frame(int frames, int millisecondsEach)
{
    for (int i = 0; i < frames; ++i) {
        // The clocks move before the update and the rendering, so both see the new time.
        RDSetTickCount(RDGetTickCount() + millisecondsEach);
        RDAddFrameCount();
        Step(1, millisecondsEach);
        RDGuiUpDatedataM();
        RDGuiRender(&Canvas());
    }
}

void GuiFixture::Settle()
{
    constexpr int kLongerThanAnyThrottle = 125;
    for (int round = 0; round < 4; ++round) {
        Frame(1, kLongerThanAnyThrottle);
        // Pictures that finish loading here are drawn by the next round's frame.
        FinishLoads();
    }
}

int GuiFixture::PostTouch(WndMessage id, int wparam, RDPoint point, int touchIndex)
{
    // Kept for the next TouchMove, which needs the distance from this point.
    m_fingers[touchIndex] = point;
    return RDPostMessageGUI({.id = id, .wparam = wparam, .point = {point.x, point.y}, .touchIndex = touchIndex});
}

int GuiFixture::TouchDown(RDPoint point, int touchIndex)
{
    return PostTouch(WndMessage::LButtonDown, 0, point, touchIndex);
}

int GuiFixture::RightDown(RDPoint point)
{
    return RDPostMessageGUI({.id = WndMessage::RButtonDown, .point = {point.x, point.y}});
}

int GuiFixture::RightUp(RDPoint point)
{
    return RDPostMessageGUI({.id = WndMessage::RButtonUp, .point = {point.x, point.y}});
}

int GuiFixture::TouchMove(RDPoint point, int touchIndex)
{
    // The message carries how far the finger rose since its last one: from y 70 to 67 gives 3. The
    // old point is read before PostTouch overwrites it.
    return PostTouch(WndMessage::MouseMove, m_fingers[touchIndex].y - point.y, point, touchIndex);
}

int GuiFixture::TouchUp(RDPoint point, int touchIndex)
{
    return PostTouch(WndMessage::LButtonUp, 0, point, touchIndex);
}

int GuiFixture::KeyDown(int key)
{
    return RDPostMessageGUI({.id = WndMessage::KeyDown, .wparam = key});
}

int GuiFixture::KeyUp(int key)
{
    return RDPostMessageGUI({.id = WndMessage::KeyUp, .wparam = key});
}

void GuiFixture::Tap(const RDWnd2DBaseCL* window)
{
    Tap(window->GetPosInScreenM(window->GetSizeM().width / 2, window->GetSizeM().height / 2));
}

void GuiFixture::Drag(RDPoint from, RDPoint to, int moves)
{
    TouchDown(from);
    Frame();
    for (int i = 1; i <= moves; ++i) {
        // Counted from the start each time, so rounding does not add up and the last move lands on
        // the end: y 70 to 40 in ten moves gives 67, 64 and so on. With no moves, as for a tap,
        // only the press and the release remain.
        TouchMove({from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves});
        Frame();
    }
    TouchUp(to);
    Frame();
}

void GuiFixture::Press(int key)
{
    KeyDown(key);
    Frame();
    KeyUp(key);
    Frame();
}

void GuiFixture::Type(std::string_view utf8)
{
    std::vector<std::string> characters;
    StringHelper::Utf8ToCharset(utf8, characters);
    for (const std::string& character : characters) {
        RDPostMessageGUI({.id = WndMessage::Char, .text = character});
        Frame();
    }
}

Engine::Node* GuiFixture::ShownPart(const RDWndBaseCL* window, int tag)
{
    Engine::Node* part = window->GetNode()->GetChildByTag(tag);
    return part && part->IsVisible() ? part : nullptr;
}

std::string GuiFixture::ShownText(const RDWndBaseCL* window, int tag)
{
    // A missing part, a hidden one and one that is no label all end as null here, and so as empty
    // text.
    const auto* label = dynamic_cast<const Engine::Label*>(ShownPart(window, tag));
    return label ? label->GetText() : std::string();
}

void GuiFixture::Screenshot(const std::string& name) const
{
    if (const char* folder = std::getenv("TARNIX_SHOTS"))
        SavePng(std::string(folder) + "/" + name + ".png");
}

// A desktop on a test screen, driven by posted messages and stepped frames as the main scene drives it.
#pragma once

#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Foundation/Support/CanvasFixture.h"
#include "tests/QVGUI/Support/EventLog.h"
#include "tests/QVGUI/Support/RecordingBridge.h"

/// Derive a suite from it and from testing::Test. Points are on the screen, y down.
/// Pixel, Capture and SavePng show the windows as the last frame left them.
class GuiFixture : public CanvasFixture {
public:
    explicit GuiFixture(const CanvasOptions& options = {});
    ~GuiFixture();

    RDUIManagerCL& Manager() const { return *RDGetUIManager(); }
    RDWnd2DBaseCL* Desktop() const { return RDGetWndDeskTop(); }
    RecordingBridge& Bridge() const { return *m_bridge; }

    /// Makes a window of any class and attaches its node. It hears messages after the next frame.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto* window = new T(std::forward<Args>(args)...);
        window->AttachNode();
        return window;
    }
    /// A plain window; under the desktop when there is no parent.
    RDWnd2DBaseCL* MakePanel(const std::string& name, RDPoint position, RDSize size, RDWndBaseCL* parent = nullptr,
                             uint32_t flags = 0);

    /// Advances both clocks, then updates (when 33 ms are over) and renders the windows; that many times.
    void Frame(int frames = 1, int millisecondsEach = kFrameMilliseconds);
    /// One frame that is long enough to hold an update.
    void Update() { Frame(1, 2 * kFrameMilliseconds); }
    /// Enough frames for pictures to load and for clipped and throttled windows to draw them.
    void Settle();

    // These post one message, run no frame, and answer kMsgConsumed or kMsgPassed.
    int TouchDown(RDPoint point, int touchIndex = 0);
    int TouchMove(RDPoint point, int touchIndex = 0);
    int TouchUp(RDPoint point, int touchIndex = 0);
    /// The mouse's right button, which is no touch.
    int RightDown(RDPoint point);
    int RightUp(RDPoint point);
    int KeyDown(int key);
    int KeyUp(int key);

    // These run a frame after every message.
    void Tap(RDPoint point) { Drag(point, point, 0); }
    /// In the middle of the window.
    void Tap(const RDWnd2DBaseCL* window);
    void Drag(RDPoint from, RDPoint to, int moves = 10);
    void Press(int key);
    void Type(std::string_view utf8);

    /// The node that a window has drawn under a tag, if it is visible.
    static Engine::Node* ShownPart(const RDWndBaseCL* window, int tag);
    /// The UTF-8 text of that node; empty when there is none.
    static std::string ShownText(const RDWndBaseCL* window, int tag);
    /// Saves the screen as <name>.png in the folder that TARNIX_SHOTS names, if that variable is set.
    void Screenshot(const std::string& name) const;

private:
    int PostTouch(WndMessage id, int wparam, RDPoint point, int touchIndex);

    RecordingBridge* m_bridge;
    std::map<int, RDPoint> m_fingers;
};

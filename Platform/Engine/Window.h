// The one window with its OpenGL ES context. The game draws at the design size, which is scaled to fit, with bars.
#pragma once

#include "Platform/Engine/Image.h"

#include <atomic>
#include <optional>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Window {
public:
    struct Options {
        std::string title = "Tarnix";
        int width = 1280;
        int height = 720;
        bool headless = false;  ///< draws into memory, and needs no display
    };

    static Window& Get();

    /// False, with a logged error, when there is no display or no OpenGL ES. When open already, it only resizes.
    bool Open(const Options& options);
    /// Final: textures and programs do not outlive the context.
    void Close();
    bool IsOpen() const { return m_context != nullptr; }
    /// Whether a person can see the window. Any thread may ask.
    bool IsOnDisplay() const { return m_onDisplay; }
    /// Whether the pixels are drawn by the processor, for want of a graphics card.
    bool IsSoftwareRendered() const { return m_softwareRendered; }
    /// Whether the window was shown, uncovered or resized since the last call, and must be drawn whole.
    bool TakeRedrawRequest() { return std::exchange(m_redrawRequested, false); }

    /// In real pixels.
    Size GetFrameSize() const { return m_frameSize; }
    /// The size of the screen as the game sees it; 1280 by 720 until set. All of it is always visible.
    Size GetDesignSize() const { return m_designSize; }
    void SetDesignSize(Size size) { m_designSize = size; }
    Vec2 GetVisibleOrigin() const { return {}; }
    /// From real to design pixels, both from the top left.
    Vec2 ToDesign(Vec2 framePoint) const;

    // For the main loop.

    /// Hands what has happened to Input and Events. False when the player has closed the window.
    bool PumpEvents();
    /// Clears the frame and aims drawing at the part between the bars; with an area, in design units from the bottom
    /// left, only that part of it. The frame keeps what is drawn until it is drawn over.
    void BeginDrawing(std::optional<Rect> area = {});
    /// The part between the bars, as drawn so far.
    Image ReadPixels() const;
    /// Shows the frame as drawn so far.
    void Present();

private:
    Window() = default;
    bool CreateContext(const Options& options);
    void Resize(int width, int height);
    void MeasureFrame();
    /// Sizes the frame that drawing goes into to m_frameSize, and aims drawing at it.
    void MakeFrame();
    /// Copies the frame onto the window's own surface.
    void CopyFrameToSurface();
    Rect GetViewport() const;
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindowEvent(int kind);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::atomic<bool> m_onDisplay = false;
    bool m_softwareRendered = false;
    bool m_inBackground = false;
    bool m_redrawRequested = true;
    Size m_frameSize{1280, 720};
    Size m_designSize{1280, 720};
    // Where drawing goes. The window system's surface is only shown: a surface that has been shown may keep nothing.
    unsigned m_framebuffer = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_stencilBuffer = 0;
    unsigned m_copyProgram = 0;
    Size m_madeSize;
};

}  // namespace Engine

/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps a framebuffer of its own, which
 * Present copies to the window's surface. Open goes through CreateContext and Resize to MakeFrame,
 * which builds that framebuffer at m_frameSize. A frame then runs from BeginDrawing to Present.
 * GetViewport alone fits the design size into the frame; BeginDrawing, ReadPixels and ToDesign
 * share it, so that drawing, reading back and touches agree on where the bars are. Without a
 * display nothing is copied, and the frame is there to be read back.
 */
#include "Platform/Engine/Window.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/VertexAttributes.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>
#include <SDL.h>

namespace Engine {
namespace {

constexpr std::string_view kHeadlessDriver = "offscreen";

// Null, which SDL gives for a driver that is not running or a hint that is not set, counts as not
// headless.
bool IsHeadlessDriver(const char* driver)
{
    return driver && driver == kHeadlessDriver;
}

// Copies the frame's texture onto the surface, one texel to a pixel.
constexpr std::string_view kCopyVertexShader = R"(
attribute vec2 a_position;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_position * 0.5 + 0.5;
}
)";
// Alpha is written as 1, because a compositor that honours the surface's alpha would otherwise let
// what lies behind the window shine through.
constexpr std::string_view kCopyFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, 1.0);
}
)";

// Gives 0 on failure. Compiling is not checked by itself: a shader that did not compile makes the
// link fail, which is checked.
GLuint CompileCopyProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kCopyVertexShader}, std::pair{GL_FRAGMENT_SHADER, kCopyFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.data();
        const auto length = static_cast<GLint>(source.size());
        glShaderSource(shader, 1, &text, &length);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on while the program it is attached to does, and goes
        // with it.
        glDeleteShader(shader);
    }
    // Has to come before the link, which is when a binding takes effect.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        LogError("Cannot link the program that shows the frame");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool IsSoftwareRenderer()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

Window& Window::Get()
{
    // Never destroyed, so that it is still there for code that runs while other statics are being
    // torn down.
    static auto& window = *new Window;
    return window;
}

bool Window::Open(const Options& options)
{
    if (!IsOpen() && !CreateContext(options)) {
        // Logged before the clean-up, whose SDL calls may replace the error text.
        LogError("Cannot open a window: %s", SDL_GetError());
        Close();
        SDL_Quit();
        return false;
    }
    // Needed after a fresh start too: a headless window was created 1 by 1, and the framebuffer
    // does not exist yet.
    Resize(options.width, options.height);
    return true;
}

bool Window::CreateContext(const Options& options)
{
    if (options.headless) {
        // The override priority beats a driver that is named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kHeadlessDriver.data(), SDL_HINT_OVERRIDE);
        // Whoever steps the frames by hand may not be looking for a request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would also turn each touch into mouse events, and one finger would begin two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const bool headless = IsHeadlessDriver(SDL_GetCurrentVideoDriver());
    // SDL can settle on the offscreen driver by itself when it finds no display. That is accepted
    // only when the hint or the environment asked for it; otherwise a player would have a game
    // that runs unseen.
    if (headless && !IsHeadlessDriver(SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        SDL_SetError("there is no display");
        return false;
    }

    // These attributes are read when the window and the context are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                headless ? 1 : options.width, headless ? 1 : options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
        return false;
    // Keeps the driver loaded for good: unloaded, it leaves memory behind that no leak suppression can name.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetSwapInterval(1);
    m_onDisplay = !headless;
    m_softwareRendered = IsSoftwareRenderer();
    // Headless runs do without the program, since Present then copies nothing.
    if (m_onDisplay && (m_copyProgram = CompileCopyProgram()) == 0)
        return false;
    return true;
}

void Window::Resize(int width, int height)
{
    if (m_onDisplay) {
        // The drawable may differ from the size asked for, in pixels per unit or because the
        // system refused it, so it is measured afterwards.
        SDL_SetWindowSize(m_window, width, height);
        return MeasureFrame();
    }
    // The headless driver's own surface cannot change its size.
    m_frameSize = {width, height};
    MakeFrame();
}

void Window::MeasureFrame()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // At least one pixel each way, so that the framebuffer never has an empty side.
    m_frameSize = {std::max(width, 1), std::max(height, 1)};
    MakeFrame();
}

void Window::MakeFrame()
{
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenTextures(1, &m_colorBuffer);
        glGenRenderbuffers(1, &m_stencilBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // Stores the new size and compares the old one with it. An equal size keeps what the frame
    // holds; the framebuffer is bound above in either case, so drawing is aimed at it even on this
    // early return.
    if (std::exchange(m_madeSize, m_frameSize) == m_frameSize)
        return;
    const auto width = static_cast<GLsizei>(m_frameSize.width);
    const auto height = static_cast<GLsizei>(m_frameSize.height);
    glBindTexture(GL_TEXTURE_2D, m_colorBuffer);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // no mipmaps. The default minifying filter uses mipmaps, and the copied frame would come out
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorBuffer, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencilBuffer);
    // What the frame held is gone.
    m_redrawRequested = true;
}

void Window::Close()
{
    m_onDisplay = false;
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_context = nullptr;
    m_window = nullptr;
    // The names died with the context.
    m_framebuffer = m_colorBuffer = m_stencilBuffer = m_copyProgram = 0;
    // Forgotten along with the names: otherwise a context opened later at the same size would
    // leave MakeFrame early, with nothing attached to its new framebuffer.
    m_madeSize = {};
}

/// In whole pixels from the bottom left.
Rect Window::GetViewport() const
{
    // The smaller ratio makes both sides fit. A 1600 by 720 frame with a 1280 by 720 design gives
    // ratios of 1.25 and 1, so the scale is 1 and the viewport starts at x = (1600 - 1280) / 2 =
    // 160, with a bar on either side.
    const float scale = std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    const float width = std::max(std::round(m_designSize.width * scale), 1.0f);
    const float height = std::max(std::round(m_designSize.height * scale), 1.0f);
    return {std::floor((m_frameSize.width - width) / 2), std::floor((m_frameSize.height - height) / 2), width, height};
}

Vec2 Window::ToDesign(Vec2 framePoint) const
{
    const Rect viewport = GetViewport();
    // The viewport counts from the bottom and the point from the top, so this is the height of the
    // upper bar. A 1280 by 800 frame with a 1280 by 720 design has y = 40 and top = 800 - 40 - 720
    // = 40. A point in a bar gives a result outside the design size.
    const float top = m_frameSize.height - viewport.y - viewport.height;
    return {(framePoint.x - viewport.x) * m_designSize.width / viewport.width,
            (framePoint.y - top) * m_designSize.height / viewport.height};
}

void Window::BeginDrawing(std::optional<Rect> area)
{
    const Rect viewport = GetViewport();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (area) {
        // Whole pixels that cover the area.
        const float scale = viewport.width / m_designSize.width;
        // At a scale of 1.5 without bars, an area at x = 1 that is 1 wide spans 1.5 to 3.0 and
        // takes in columns 1 and 2. Rounding inwards would leave stale pixels along its edge.
        const float left = std::floor(viewport.x + area->x * scale);
        const float bottom = std::floor(viewport.y + area->y * scale);
        const float right = std::ceil(viewport.x + (area->x + area->width) * scale);
        const float top = std::ceil(viewport.y + (area->y + area->height) * scale);
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(right - left),
                  static_cast<GLsizei>(top - bottom));
    } else {
        // The viewport does not limit a clear, only the scissor does. Without it the clear below
        // blackens the bars as well.
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image Window::ReadPixels() const
{
    const Rect viewport = GetViewport();
    Image image = Image::Filled(viewport.width, viewport.height, {});
    glReadPixels(viewport.x, viewport.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, so row y trades places with row height - 1 - y. The
    // middle row of an odd height stays where it is.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    // What blending leaves in the alpha channel is not on show.
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Window::Present()
{
    // A scissor left over from BeginDrawing would cut the copy down to the redrawn area.
    glDisable(GL_SCISSOR_TEST);
    if (!m_onDisplay)
        return glFinish();
    CopyFrameToSurface();
    SDL_GL_SwapWindow(m_window);
    // The copy left the window's surface bound; drawing and ReadPixels expect the frame.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void Window::CopyFrameToSurface()
{
    static constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(m_frameSize.width), static_cast<GLsizei>(m_frameSize.height));
    // Blending, the stencil test and the colour mask may be left in any state by earlier drawing,
    // and each could spoil the copy.
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(m_copyProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_colorBuffer);
    // The renderer points the attributes at its own buffer again before it next draws.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Left enabled, these would be fetched for the four corners from wherever they last pointed.
    for (const VertexAttribute attribute : {kTexCoordAttribute, kColorAttribute, kSlotAttribute})
        glDisableVertexAttribArray(attribute);
    glEnableVertexAttribArray(kPositionAttribute);
    // With no array buffer bound, the last argument is an address in memory; with one bound, it
    // would be taken as an offset into that buffer.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Engine

// Runs the game frame by frame: input, the scheduler, drawing the scene, and last the timer hook.
#pragma once

#include "Platform/Engine/Image.h"
#include "Platform/Engine/Node.h"

#include <atomic>
#include <functional>
#include <optional>

namespace Engine {

class Label;

class MainLoop {
public:
    /// How far a frame takes the scene.
    enum class Drawing {
        Full,
        CollectOnly,  ///< visits the nodes and fills the batches, but rasterises nothing
        None,
    };

    static MainLoop& Get();

    /// Any node can be a scene. The first is shown at once; a later one replaces it before the next drawing.
    void RunScene(RefPtr<Node> scene);
    Node* GetScene() const { return m_scene.Get(); }
    /// Called at the end of every frame.
    void SetTimerHook(std::function<void()> hook) { m_timerHook = std::move(hook); }

    /// Runs frames at the frame interval until Quit is called or the window is closed.
    void Run();
    /// One frame, without waiting.
    void RunFrame();
    /// Any thread may call.
    void Quit() { m_quitting = true; }
    bool IsQuitting() const { return m_quitting; }

    void SetFrameInterval(float seconds) { m_frameInterval = seconds; }
    float GetFrameInterval() const { return m_frameInterval; }
    void SetDrawing(Drawing drawing) { m_drawing = drawing; }
    /// Frame rate, draw calls and quads, in the bottom left corner.
    void SetShowStatistics(bool show);
    bool IsShowingStatistics() const { return bool(m_statistics); }

    /// Draws the scene as it stands, whatever SetDrawing says, and returns its pixels; empty without a window.
    Image Capture();
    /// Saves the next frame (a relative path lies under the writable path) and then tells `done` the full path. The
    /// file has `access` from its first byte.
    void CaptureToFile(std::string_view path, std::function<void(bool saved, const std::string& path)> done,
                       FileSystem::Access access = FileSystem::Access::Everyone);

    /// How many textures one draw call may mix, in place of the number that suits the graphics driver.
    void SetTextureSlots(int slots) { m_textureSlots = slots; }

    /// Ends the scene and empties the scheduler, the listeners and the texture cache, whose thread is joined.
    /// For the end of the program, and between tests.
    void Reset();

private:
    MainLoop();
    ~MainLoop();
    void ShowScene(RefPtr<Node> scene);
    /// Gives whether it rasterised: unless told to, only where the frame differs from what is on show.
    bool DrawScene(bool rasterise, bool evenIfUnchanged);

    std::unique_ptr<Renderer> m_renderer;
    RefPtr<Node> m_scene;
    RefPtr<Node> m_nextScene;
    RefPtr<Label> m_statistics;
    std::function<void()> m_timerHook;
    std::vector<std::function<void()>> m_afterDrawing;
    float m_frameInterval;
    std::optional<int> m_textureSlots;
    Drawing m_drawing = Drawing::Full;
    std::atomic<bool> m_quitting = false;
    // What the window shows.
    int64_t m_shownTextureUpdates = -1;
    int64_t m_presentedFrame = 0;
};

}  // namespace Engine

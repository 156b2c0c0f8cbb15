#include "Platform/Engine/MainLoop.h"

#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Events.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Label.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Scheduler.h"
#include "Platform/Engine/TextureCache.h"
#include "Platform/Engine/Window.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Engine {
namespace {

constexpr float kDefaultFrameInterval = 1 / 60.0f;
constexpr float kStatisticsInterval = 0.5f;
constexpr int kStatisticsFontSize = 16;
/// An unchanged picture is still shown again this often, in case a window system lost it unannounced.
constexpr int64_t kFramesBetweenPresents = 30;

RefPtr<Label> MakeStatisticsLabel()
{
    const auto label = MakeRef<Label>("", "", kStatisticsFontSize);
    label->SetAnchor({0, 0});
    label->SetOutline({0, 0, 0});
    const auto refresh = [label = label.Get(), frames = GetCounters().frames](float seconds) mutable {
        const Counters& now = GetCounters();
        const long rate = std::lround((now.frames - std::exchange(frames, now.frames)) / seconds);
        label->SetText(std::to_string(rate) + " fps, " + std::to_string(now.batchesInFrame) + " draw calls, " +
                       std::to_string(now.quadsInFrame) + " quads");
    };
    Scheduler::Get().Every(label.Get(), "refresh", kStatisticsInterval, refresh);
    return label;
}

}  // namespace

MainLoop& MainLoop::Get()
{
    static auto& loop = *new MainLoop;
    return loop;
}

MainLoop::MainLoop() : m_renderer(std::make_unique<Renderer>()), m_frameInterval(kDefaultFrameInterval) {}

MainLoop::~MainLoop() = default;

void MainLoop::RunScene(RefPtr<Node> scene)
{
    // The scene on show is likely to be the caller, and must outlive this call.
    if (m_scene)
        m_nextScene = std::move(scene);
    else
        ShowScene(std::move(scene));
}

void MainLoop::ShowScene(RefPtr<Node> scene)
{
    if (m_scene)
        m_scene->LeaveTree(Node::Cleanup::Yes);
    m_scene = std::move(scene);
    if (m_scene)
        m_scene->SetRunning(true);
}

void MainLoop::Run()
{
    using Timer = std::chrono::steady_clock;
    for (Timer::time_point due = Timer::now(); !m_quitting;) {
        RunFrame();
        due += std::chrono::duration_cast<Timer::duration>(std::chrono::duration<float>(m_frameInterval));
        due = std::max(due, Timer::now());
        std::this_thread::sleep_until(due);
    }
}

void MainLoop::RunFrame()
{
    Window& window = Window::Get();
    if (!window.PumpEvents())
        Quit();
    Scheduler::Get().Update();
    if (m_nextScene)
        ShowScene(std::move(m_nextScene));

    const bool rasterise = m_drawing == Drawing::Full && window.IsOpen();
    // Standing idle, most frames are the one on show, or differ from it in a few small places; a software rasteriser
    // would draw the whole at great cost.
    const bool drawn = m_drawing != Drawing::None && DrawScene(rasterise, false);
    if (drawn || (rasterise && GetCounters().frames - m_presentedFrame >= kFramesBetweenPresents)) {
        window.Present();
        m_presentedFrame = GetCounters().frames;
        ++GetCounters().framesPresented;
    }
    for (const auto& function : std::exchange(m_afterDrawing, {}))
        function();

    ++GetCounters().frames;
    if (const auto hook = m_timerHook)  // a copy, since the hook may replace itself
        hook();
}

bool MainLoop::DrawScene(bool rasterise, bool evenIfUnchanged)
{
    Window& window = Window::Get();
    // A software rasteriser samples every texture of a mixed batch for every pixel, which costs more than a draw call.
    m_renderer->SetTextureSlots(m_textureSlots.value_or(window.IsSoftwareRendered() ? 1 : Renderer::kMaxTextureSlots));
    m_renderer->BeginFrame(window.GetDesignSize());
    if (m_scene)
        m_scene->Visit(*m_renderer, {});
    if (m_statistics)
        m_statistics->Visit(*m_renderer, {});
    if (!rasterise) {
        m_renderer->EndFrame();
        return false;
    }
    Renderer::Damage damage = m_renderer->CompareWithSubmitted();
    // New pixels in a texture may show anywhere it is drawn, and a window that was uncovered or resized lost them all.
    const bool texturesChanged =
        std::exchange(m_shownTextureUpdates, GetCounters().textureUpdates) != GetCounters().textureUpdates;
    if (window.TakeRedrawRequest() || texturesChanged || evenIfUnchanged)
        damage = {.whole = true};
    if (damage.whole) {
        window.BeginDrawing();
        m_renderer->Submit();
    }
    for (const Rect& area : damage.areas) {
        window.BeginDrawing(area);
        m_renderer->Submit();
    }
    m_renderer->EndFrame();
    if (damage.IsNone())
        return false;
    ++GetCounters().framesRasterised;
    if (!damage.whole)
        ++GetCounters().framesRasterisedInPart;
    return true;
}

void MainLoop::SetShowStatistics(bool show)
{
    if (show != IsShowingStatistics())
        m_statistics = show ? MakeStatisticsLabel() : nullptr;
}

Image MainLoop::Capture()
{
    if (!Window::Get().IsOpen())
        return {};
    DrawScene(true, true);
    return Window::Get().ReadPixels();
}

void MainLoop::CaptureToFile(std::string_view path, std::function<void(bool, const std::string&)> done,
                             FileSystem::Access access)
{
    const std::string fullPath = (path.starts_with('/') ? "" : FileSystem::GetWritablePath()).append(path);
    m_afterDrawing.push_back([this, fullPath, access, done = std::move(done)] {
        const bool saved = Capture().Save(fullPath, access);
        if (done)
            done(saved, fullPath);
    });
}

void MainLoop::Reset()
{
    ShowScene(nullptr);
    m_nextScene = nullptr;
    m_statistics = nullptr;
    m_timerHook = nullptr;
    m_afterDrawing.clear();
    m_frameInterval = kDefaultFrameInterval;
    m_drawing = Drawing::Full;
    m_textureSlots.reset();
    m_quitting = false;
    m_shownTextureUpdates = -1;
    m_presentedFrame = 0;
    TextureCache::Get().Clear();
    Scheduler::Get().Clear();
    Events::Get().Clear();
    Input::Get().Clear();
}

}  // namespace Engine

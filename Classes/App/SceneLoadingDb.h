// The first scene: a worker loads the tables, scripts, settings and quests behind a progress bar. The main scene
// follows.
#pragma once

#include "Platform/Engine/Layer.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class NodeCanvasCL;

class SceneLoadingDb final : public Engine::Layer {
public:
    /// Blocks until the worker has ended, so that the next frame sees the outcome.
    void WaitForWorker();
    /// Blocks until the scripts have run, so that the next frame opens the loading window, or the worker has ended.
    void WaitForScripts();
    /// A step has failed. The scene then stays, with its bar where it stopped.
    bool HasFailed() const { return m_failed; }

private:
    using Step = std::function<void()>;
    enum WorkerState : unsigned { kScriptsReady = 1, kWorkerEnded = 2 };

    void OnEnter() override;
    void OnExit() override;

    void CreateCanvas();
    std::vector<Step> MakeSteps();
    static void LoadQuestFromDir(std::vector<Step>& steps);
    void ThreadFunc(const std::stop_token& stop);
    void AddWorkerState(WorkerState state);

    void Update();
    void UpdateLoadingBarPercent(int percent);
    void UpdateLoadingWindow();
    void EnterMainScene();

    NodeCanvasCL* m_canvas = nullptr;  // the canvas manager's
    Engine::Node* m_screen = nullptr;  // a child at the top left, under which the canvas draws
    bool m_windowOpened = false;

    std::vector<Step> m_steps;  // unchanged while the worker runs
    std::atomic<size_t> m_finishedSteps = 0;
    std::atomic<unsigned> m_workerState = 0;  // WorkerState flags
    std::atomic<bool> m_failed = false;
    /// The start scripts and the resource set-up reach the canvas, so no frame draws while the worker is in them.
    std::mutex m_canvasLock;
    std::jthread m_worker;
};

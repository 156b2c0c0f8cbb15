/*
 * Requests travel from the main thread through a queue of ids to one worker, started on first
 * need, and the textures come back through a second queue that Update drains into the
 * SpriteFrameManager. Each queue has its own mutex; the set of loading packs is touched by the
 * main thread alone and needs none.
 */
#include "Foundation/Resources/MPackDataGet.h"

#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/SpriteFrameManager.h"

MPackDataGet::MPackDataGet() : m_server(*MPackDataServer::GetInstacne()) {}

Engine::PixelFormat MPackDataGet::GetPixelFormatType(const MTextureInfo& info)
{
    switch (info.format.Pixels()) {
    case BlockPixels::kRgba4444:
        return Engine::PixelFormat::RGBA4444;
    case BlockPixels::kEncodedOpaque:
        return Engine::PixelFormat::RGB565;
    default:
        return Engine::PixelFormat::RGBA8888;
    }
}

void MPackDataGet::GetTextureData(const TextureHashInfo& record, bool async)
{
    // The mark is per pack, not per image: while one picture of a pack is being read, a request
    // for another picture of it is dropped and has to be made again.
    if (FileLoading(record.packFileNo))
        return;
    if (!async) {
        SpriteFrameManager::GetInstance()->OnLoadTexture(record.id, m_server.GetTextureInfo(record.id));
        return;
    }
    if (!m_worker.joinable())
        m_worker = std::jthread([this](std::stop_token stop) { loadImageFile(stop); });
    m_loadingFiles.insert(record.packFileNo);
    {
        const std::lock_guard lock(m_requestMutex);
        m_requests.push_back(record.id);
    }
    m_requestsChanged.notify_all();
}

void MPackDataGet::loadImageFile(std::stop_token stop)
{
    std::unique_lock requestLock(m_requestMutex);
    while (m_requestsChanged.wait(requestLock, stop, [this] { return !m_requests.empty(); }) &&
           !stop.stop_requested()) {
        // The id is only copied here and popped after its result is queued, so an empty queue
        // tells WaitForReads that nothing is still being read.
        const int64_t id = m_requests.front();
        requestLock.unlock();

        // Read with neither queue locked: no frame may wait for the disk.
        RDSmartPtr<MTextureInfo> info = m_server.GetTextureInfo(id);
        {
            const std::lock_guard resultLock(m_resultMutex);
            m_results.push_back({id, std::move(info)});
            m_resultsReady = true;
        }

        requestLock.lock();
        m_requests.pop_front();
        m_requestsChanged.notify_all();
    }
}

void MPackDataGet::Update()
{
    if (!m_resultsReady)
        return;
    std::vector<Result> results;
    {
        const std::lock_guard lock(m_resultMutex);
        // Swapping keeps the lock short, and as the flag is cleared under it, a result queued
        // later sets the flag again.
        results.swap(m_results);
        m_resultsReady = false;
    }
    for (const auto& [id, info] : results) {
        const TextureHashInfo* record = m_server.GetHashInfo(id);
        if (!record || !info)
            continue;
        SpriteFrameManager::GetInstance()->OnLoadTexture(id, info);
        m_loadingFiles.erase(record->packFileNo);
    }
}

void MPackDataGet::WaitForReads()
{
    std::unique_lock lock(m_requestMutex);
    m_requestsChanged.wait(lock, [this] { return m_requests.empty(); });
}

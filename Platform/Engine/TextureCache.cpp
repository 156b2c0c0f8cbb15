/*
 * Shares textures by full path or by a numeric key. LoadAsync passes paths to one worker, which
 * only decodes; the scheduler then runs Finish, which makes the texture and calls those waiting.
 * The mutex guards the queue alone, so the maps and the generation must be used only on the thread
 * that runs the scheduler's posts.
 */
#include "Platform/Engine/TextureCache.h"

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Scheduler.h"

namespace Engine {

TextureCache& TextureCache::Get()
{
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::Load(std::string_view path)
{
    const std::string fullPath = FileSystem::FullPath(path);
    if (const auto cached = m_files.find(fullPath); cached != m_files.end())
        return cached->second.Get();
    const auto image = Image::Load(fullPath);
    return image ? (m_files[fullPath] = Texture::FromImage(*image)).Get() : nullptr;
}

void TextureCache::LoadAsync(std::string_view path, Completion done)
{
    const std::string fullPath = FileSystem::FullPath(path);
    // The lambda holds its own reference, so the texture survives even if the cache is cleared
    // before the call.
    if (const auto cached = m_files.find(fullPath); cached != m_files.end())
        return Scheduler::Get().Post([texture = cached->second, done] { done(texture.Get()); });

    auto& waiting = m_waiting[fullPath];
    waiting.push_back(std::move(done));
    // The path is already on its way; this request is answered together with the first.
    if (waiting.size() > 1)
        return;
    if (!m_worker.joinable())
        m_worker = std::jthread([this, generation = m_generation](std::stop_token stop) { Work(stop, generation); });
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(fullPath);
    m_queueChanged.notify_all();
}

void TextureCache::Work(std::stop_token stop, unsigned generation)
{
    std::unique_lock lock(m_mutex);
    // The wait also returns true when a stop is requested while paths remain, hence the second
    // test.
    while (m_queueChanged.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
        // The path stays in the queue until its result is posted, so that WaitForLoads does not
        // return while it is being decoded.
        const std::string fullPath = m_queue.front();
        lock.unlock();
        // The capture is evaluated here, on the worker and without the lock; only the body runs in
        // the scheduler.
        Scheduler::Get().Post([this, generation, fullPath, image = Image::Load(fullPath)] {
            if (generation == m_generation)
                Finish(fullPath, image);
        });
        lock.lock();
        m_queue.pop_front();
        m_queueChanged.notify_all();
    }
}

void TextureCache::Finish(const std::string& fullPath, const std::optional<Image>& image)
{
    RefPtr<Texture> texture;
    if (image) {
        RefPtr<Texture>& cached = m_files[fullPath];
        // Load may have fetched the same file meanwhile; its texture is kept, so that all share
        // one.
        if (!cached)
            cached = Texture::FromImage(*image);
        texture = cached;
    }
    // Taken out before the calls, so that a completion may request the same path again. After a
    // failed load they receive null.
    const auto waiting = m_waiting.extract(fullPath);
    for (const Completion& done : waiting.mapped())
        done(texture.Get());
}

void TextureCache::WaitForLoads()
{
    std::unique_lock lock(m_mutex);
    // An empty queue means that the results are posted, not that the completions have run.
    m_queueChanged.wait(lock, [this] { return m_queue.empty(); });
}

Texture* TextureCache::addQVImage(uint32_t key, const void* pixels, size_t length, PixelFormat format, int width,
                                  int height)
{
    // Looked up first, so that no pixels are copied for a key that is already held.
    if (Texture* held = GetQVTexture(key))
        return held;
    return addQVImage(key, Texture::FromPixels({static_cast<const char*>(pixels), length}, format, width, height));
}

Texture* TextureCache::addQVImage(const Image& image, uint32_t key, PixelFormat format)
{
    if (Texture* held = GetQVTexture(key))
        return held;
    return addQVImage(key, Texture::FromImage(image, format));
}

Texture* TextureCache::addQVImage(uint32_t key, RefPtr<Texture> texture)
{
    // A failed texture leaves the key free for another try.
    if (texture)
        m_keyed.try_emplace(key, std::move(texture));
    return GetQVTexture(key);
}

Texture* TextureCache::GetQVTexture(uint32_t key) const
{
    const auto found = m_keyed.find(key);
    return found != m_keyed.end() ? found->second.Get() : nullptr;
}

void TextureCache::RemoveUnused()
{
    // A count of 1 is the cache's own reference.
    const auto isUnused = [](const auto& entry) { return entry.second->GetRefCount() == 1; };
    std::erase_if(m_files, isUnused);
    std::erase_if(m_keyed, isUnused);
}

void TextureCache::Clear()
{
    // Assigning an empty thread requests a stop and joins, so the queue can then be cleared
    // without the lock.
    m_worker = {};
    // Results that are already posted carry the old number and are dropped; the waiting
    // completions are discarded without a call.
    ++m_generation;
    m_queue.clear();
    m_waiting.clear();
    m_files.clear();
    m_keyed.clear();
}

}  // namespace Engine

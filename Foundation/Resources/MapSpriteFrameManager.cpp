/*
 * Keeps one sprite frame per map tile. getFrameByID answers from the cache or starts a single
 * asynchronous load, and loadCallBack turns the finished texture into a frame for a later call to
 * find.
 */
#include "Foundation/Resources/MapSpriteFrameManager.h"

#include "Foundation/Resources/ResStatus.h"

namespace {

constexpr size_t kCrowdedFrameCount = 200;

}  // namespace

Engine::SpriteFrame* MapSpriteFrameManager::getFrameByID(uint32_t id)
{
    if (Engine::SpriteFrame* cached = getFrame(id))
        return cached;
    if (m_loading.contains(id) || ResStatus::getInstance()->isFilePathDirty(id))
        return nullptr;
    // The event dies with this manager, and its callback with it.
    m_loading[id] = TextureCacheManager::GetInstance()->loadTextureAsync(
        id, std::bind_front(&MapSpriteFrameManager::loadCallBack, this));
    return nullptr;
}

Engine::SpriteFrame* MapSpriteFrameManager::getFrame(uint32_t id) const
{
    const auto found = m_frames.find(id);
    return found == m_frames.end() ? nullptr : found->second.Get();
}

void MapSpriteFrameManager::loadCallBack(int64_t id, Engine::Texture* texture)
{
    const auto key = static_cast<uint32_t>(id);
    // The entry goes on failure as well, so the tile can be asked for again until ResStatus gives
    // it up.
    m_loading.erase(key);
    if (texture)
        m_frames[key] = Engine::MakeRef<Engine::SpriteFrame>(texture);
}

// A reference count of 1 is the cache's own, so frames in use survive unless `all` is set.
void MapSpriteFrameManager::UpdataGC(bool all, bool force)
{
    if (all)
        m_frames.clear();
    else if (force || m_frames.size() >= kCrowdedFrameCount)
        std::erase_if(m_frames, [](const auto& entry) { return entry.second->GetRefCount() == 1; });
}

void MapSpriteFrameManager::releaseCache()
{
    m_loading.clear();
    UpdataGC(false, true);
}

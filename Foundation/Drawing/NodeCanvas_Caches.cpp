/*
 * Looks up textures by image id, loads those that are absent, and evicts those that have gone
 * undrawn. The image type picks one of three caches, and GetCacheOf makes that choice for lookups
 * and hash updates alike. ClearCache goes through all three, each by its own measure: the general
 * cache by how many textures it holds, actors by idle time alone, interface pictures by the bytes
 * they take.
 */
#include "Foundation/Drawing/InfoTexture.h"
#include "Foundation/Drawing/NodeAnimTextureCL.h"
#include "Foundation/Drawing/NodeCanvas.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Platform/Engine/TextureCache.h"

namespace {

constexpr int64_t kLastImageID = kImageTypeCount * kIdsPerImageType - 1;

// How long a texture must have gone undrawn before it may be evicted, in milliseconds.
constexpr uint32_t kPictureIdleTime = 5'000;
constexpr uint32_t kActorIdleTime = 10'000;
constexpr uint32_t kForcedActorIdleTime = 2'000;

/// From a load of `from` on, a collection evicts up to `count` textures.
struct EvictionStep {
    size_t from;
    size_t count;
};

constexpr size_t kMiB = 1024 * 1024;
constexpr EvictionStep kStepsByTextureCount[] = {{4001, 1000}, {3001, 400}, {2001, 300}, {1001, 200}, {0, 100}};
constexpr EvictionStep kStepsByMemory[] = {{200 * kMiB, 150}, {180 * kMiB, 80}, {150 * kMiB, 50}, {100 * kMiB, 30}};

// Returns the count of the first step that the load reaches, so a table must run from the highest
// `from` to the lowest. 2500 textures pass over 4001 and 3001 and stop at 2001, which gives 300.
size_t GetEvictionCount(std::span<const EvictionStep> steps, size_t load)
{
    for (const EvictionStep& step : steps) {
        if (load >= step.from)
            return step.count;
    }
    return 0;
}

// Goes through the engine's whole keyed cache on each call, so its cost grows with the number of
// textures held there.
size_t GetInterfaceTextureMemory()
{
    size_t bytes = 0;
    for (const auto& [key, texture] : Engine::TextureCache::Get().GetKeyed()) {
        // A texture key starts with the same digits as the ids of its pictures.
        if (IsInterfaceImageType(GetImageType(key)))
            bytes += texture->GetMemorySize();
    }
    return bytes;
}

}  // namespace

ICanvas::TexturePtr NodeCanvas::GetInfoTexture(int64_t id)
{
    const bool isAnimated = IsAnim(id);
    // A frame of an animation is looked up under the id of its first frame, so that the frames
    // share one entry.
    const int64_t baseId = isAnimated ? GetFirstFrameID(id) : id;
    if (id <= 0 || baseId > kLastImageID)
        return nullptr;

    const int type = GetImageType(baseId);
    CanvasTextureCache& cache = GetCacheOf(type);
    if (TexturePtr cached = cache.Find(baseId))
        return cached;

    // Actors pick their frames themselves.
    const bool playsItself = isAnimated && !IsImageActorID(type);
    TexturePtr texture = playsItself ? RDCreateAnimTexture(this, baseId) : RDCreateTexture(this, baseId);
    if (texture) {
        // Only a texture that was loaded is added; after a failure the next call tries again.
        cache.Add(texture);
        texture->UpdataUseTick();
    }
    return texture;
}

const TextureHashInfo* NodeCanvas::GetTextrueHashInfo(int64_t id) const
{
    return MPackDataServer::GetInstacne()->GetHashInfo(id);
}

void NodeCanvas::UpdataImageHashTable(const ImageDivID& div)
{
    GetCacheOf(div.type).UpdataImageHashTable(div);
}

CanvasTextureCache& NodeCanvas::GetCacheOf(int imageType)
{
    if (IsInterfaceImageType(imageType))
        return m_interfaceCache;
    return IsImageActorID(imageType) ? m_actorCache : m_generalCache;
}

void NodeCanvas::ClearCache(bool force)
{
    const size_t held = m_generalCache.Size();
    // The last step starts at 0, so even a small cache gets a count of 100 and the idle time
    // decides what stays.
    ClearByCount(force ? held : GetEvictionCount(kStepsByTextureCount, held), force);
    ClearActionTextureCache(force);
    ClearUITextureCache(force);
}

void NodeCanvas::ClearByCount(size_t count, bool force)
{
    m_generalCache.Evict(count, force ? 0 : kPictureIdleTime);
}

void NodeCanvas::ClearActionTextureCache(bool force)
{
    // The count is no limit here. Even a forced call spares actors drawn within the last two
    // seconds, while the other two caches then use an idle time of 0.
    m_actorCache.Evict(m_actorCache.Size(), force ? kForcedActorIdleTime : kActorIdleTime);
}

void NodeCanvas::ClearUITextureCache(bool force)
{
    // Unforced, nothing goes below 100 MiB, and at 160 MiB up to 50 idle textures do.
    if (force)
        m_interfaceCache.Evict(m_interfaceCache.Size(), 0);
    else
        m_interfaceCache.Evict(GetEvictionCount(kStepsByMemory, GetInterfaceTextureMemory()), kPictureIdleTime);
}

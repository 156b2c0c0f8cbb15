// Checks, downloads and decodes map tiles in the background, and tells those who wait for them. Main thread only.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/Texture.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// One caller's wish for a map tile. Letting go of it cancels the callback.
struct TextureLoadEvent : Engine::RefCounted {
    /// The texture is null when the tile could not be had.
    using Callback = std::function<void(int64_t id, Engine::Texture* texture)>;

    TextureLoadEvent(int64_t imageId, Callback onLoad) : id(imageId), callback(std::move(onLoad)) {}

    const int64_t id;
    const Callback callback;
};

class TextureCacheManager : public T_Singleton<TextureCacheManager> {
public:
    /// Null without a callback, and for an id that is no map tile's. The callback never runs inside this call.
    Engine::RefPtr<TextureLoadEvent> loadTextureAsync(int64_t id, TextureLoadEvent::Callback callback);
    /// The end of a decode.
    void addImageCallback(int64_t id, Engine::Texture* texture);
    /// 1 while the tile is being decoded, else 0.
    int getCache(int64_t id) const { return m_decoding.contains(id); }

    void releaseAll();
    void releaseUnused(bool all);

private:
    void StartLoad(int64_t id);
    void OnDownloadEnded(int64_t id, bool success);
    void RaiseEvents(int64_t id, Engine::Texture* texture);

    std::unordered_set<int64_t> m_decoding;
    std::unordered_map<int64_t, std::vector<Engine::RefPtr<TextureLoadEvent>>> m_events;
};

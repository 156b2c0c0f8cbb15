// The sprite frames of map tiles. A lookup that cannot be answered now gives null and starts the tile's load.
// Main thread only.
#pragma once

#include "Foundation/Resources/TextureCacheManager.h"
#include "Platform/Engine/SpriteFrame.h"

class MapSpriteFrameManager : public T_Singleton<MapSpriteFrameManager> {
public:
    Engine::SpriteFrame* getFrameByID(uint32_t id);
    /// Only looks into the cache.
    Engine::SpriteFrame* getFrame(uint32_t id) const;
    void loadCallBack(int64_t id, Engine::Texture* texture);

    /// Drops all frames, or those that only the cache holds once it is crowded or when forced.
    void UpdataGC(bool all, bool force);
    /// Cancels the running loads and drops the frames that only the cache holds.
    void releaseCache();

private:
    std::unordered_map<uint32_t, Engine::RefPtr<TextureLoadEvent>> m_loading;
    std::unordered_map<uint32_t, Engine::RefPtr<Engine::SpriteFrame>> m_frames;
};

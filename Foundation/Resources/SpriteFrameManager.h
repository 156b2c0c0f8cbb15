// The sprite frames of pictures in texture packs. A lookup that cannot be answered now gives null and starts the
// pack's read or download. Main thread only.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Resources/MTextureInfo.h"
#include "Platform/Engine/SpriteFrame.h"

#include <set>
#include <unordered_map>

class SpriteFrameManager : public T_Singleton<SpriteFrameManager> {
public:
    /// The terrain's frames are kept apart: UpdataGC drops them, while the canvas's caches drop all others.
    Engine::SpriteFrame* getFrameByID(int64_t id, bool forTerrain);
    /// Puts a block that was read for the image into the engine's keyed store.
    void OnLoadTexture(int64_t id, const RDSmartPtr<MTextureInfo>& info);

    Engine::SpriteFrame* getCacheFrameById(uint32_t id, bool forTerrain) const;
    void insertCacheFrameById(uint32_t id, Engine::RefPtr<Engine::SpriteFrame> frame);
    void eraseCacheFrameById(uint32_t id) { m_frames.erase(id); }

    /// Drops the terrain's frames: all, or those that at most one other holder shares.
    void UpdataGC(bool all);
    /// Forgets which downloads were asked for.
    void releaseCache() { m_requestedPacks.clear(); }
    static void removeFileAndPathCache(const std::string& path);

private:
    using FrameMap = std::unordered_map<uint32_t, Engine::RefPtr<Engine::SpriteFrame>>;
    /// A pack's number and whether it is the overlay's: that decides its path, which costs an allocation to build.
    using PackFile = std::pair<int32_t, bool>;

    void StartLoad(const TextureHashInfo& record);
    void RequestDownload(const TextureHashInfo& record);

    std::set<PackFile> m_requestedPacks;
    FrameMap m_terrainFrames;
    FrameMap m_frames;
};

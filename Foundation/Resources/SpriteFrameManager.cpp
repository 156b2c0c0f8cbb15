#include "Foundation/Resources/SpriteFrameManager.h"

#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Resources/IResourceHost.h"
#include "Foundation/Resources/MPackDataGet.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResCheckSum.h"
#include "Foundation/Resources/ResStatus.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TextureCache.h"

namespace {

constexpr int kIdleTerrainFrameHolders = 2;

Engine::RefPtr<Engine::SpriteFrame> MakeFrame(const TextureHashInfo& record, Engine::Texture* texture)
{
    return Engine::MakeRef<Engine::SpriteFrame>(
        texture, Engine::Rect(record.frameX, record.frameY, record.frameWidth, record.frameHeight),
        Engine::Vec2(record.offsetX, record.offsetY), Engine::Size(record.originalWidth, record.originalHeight));
}

/// Null when the store took nothing.
Engine::Texture* StoreTexture(const MTextureInfo& info, const TextureHashInfo& record)
{
    Engine::TextureCache& store = Engine::TextureCache::Get();
    const Engine::PixelFormat format = MPackDataGet::GetPixelFormatType(info);
    const std::string_view bytes = info.Bytes();
    if (!info.format.IsEncoded())
        return store.addQVImage(record.TextureKey(), bytes.data(), bytes.size(), format, info.width, info.height);
    const auto image = Engine::Image::Decode(bytes, GetPackRelativePath(record.packFileNo));
    return image ? store.addQVImage(*image, record.TextureKey(), format) : nullptr;
}

}  // namespace

Engine::SpriteFrame* SpriteFrameManager::getFrameByID(int64_t id, bool forTerrain)
{
    TextureHashInfo* record = MPackDataServer::GetInstacne()->GetHashInfo(id);
    if (!record)
        return nullptr;
    const auto key = static_cast<uint32_t>(id);
    if (Engine::SpriteFrame* cached = getCacheFrameById(key, forTerrain))
        return cached;

    Engine::Texture* texture = Engine::TextureCache::Get().GetQVTexture(record->TextureKey());
    if (!texture) {
        StartLoad(*record);
        return nullptr;
    }
    const auto frame = MakeFrame(*record, texture);
    if (forTerrain)
        m_terrainFrames[key] = frame;
    else
        insertCacheFrameById(key, frame);
    record->frameBuilt = 1;
    return frame.Get();
}

void SpriteFrameManager::StartLoad(const TextureHashInfo& record)
{
    MPackDataGet* reader = MPackDataGet::GetInstance();
    if (ResStatus::getInstance()->isFilePathDirty(record.id) || reader->FileLoading(record.packFileNo))
        return;
    if (m_requestedPacks.contains({record.packFileNo, record.userResource}))
        return;

    const std::string path = MPackDataServer::GetInstacne()->GetFileFullPath(record.id);
    if (!Engine::FileSystem::FileExists(path))
        RequestDownload(record);
    else if (ResCheckSum::GetInstance()->isCheckMatch(record.id))
        reader->GetTextureData(record, IResourceHost::Get().IsInGame());
    else
        removeFileAndPathCache(path);  // the next lookup downloads it
}

void SpriteFrameManager::RequestDownload(const TextureHashInfo& record)
{
    const PackFile pack(record.packFileNo, record.userResource);
    m_requestedPacks.insert(pack);
    const auto done = [pack](const std::string&, bool, bool) {
        IResourceHost::Get().DecreaseDownloadCount();
        if (SpriteFrameManager* manager = PeekInstance())
            manager->m_requestedPacks.erase(pack);
    };
    IResourceHost::Get().RequestDownload(GetPackRelativePath(record.packFileNo), record.id, done);
}

void SpriteFrameManager::OnLoadTexture(int64_t id, const RDSmartPtr<MTextureInfo>& info)
{
    const TextureHashInfo* record = MPackDataServer::GetInstacne()->GetHashInfo(id);
    if (id == 0 || !info || !record)
        return;
    if (!StoreTexture(*info, *record))
        return;
    if (ICanvas* canvas = CanvasManagerCL::GetInstance()->GetScreenCanvas())
        canvas->UpdataImageHashTable(GetImageDivID(id));
}

Engine::SpriteFrame* SpriteFrameManager::getCacheFrameById(uint32_t id, bool forTerrain) const
{
    const FrameMap& frames = forTerrain ? m_terrainFrames : m_frames;
    const auto found = frames.find(id);
    return found == frames.end() ? nullptr : found->second.Get();
}

void SpriteFrameManager::insertCacheFrameById(uint32_t id, Engine::RefPtr<Engine::SpriteFrame> frame)
{
    m_frames[id] = std::move(frame);
}

void SpriteFrameManager::UpdataGC(bool all)
{
    std::erase_if(m_terrainFrames,
                  [all](const auto& entry) { return all || entry.second->GetRefCount() <= kIdleTerrainFrameHolders; });
}

void SpriteFrameManager::removeFileAndPathCache(const std::string& path)
{
    // The engine resolves paths afresh every time, so there is only the file to remove.
    if (Engine::FileSystem::FileExists(path))
        Engine::FileSystem::RemoveFile(path);
}

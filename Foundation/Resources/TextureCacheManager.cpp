#include "Foundation/Resources/TextureCacheManager.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Resources/IResourceHost.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TextureCache.h"

Engine::RefPtr<TextureLoadEvent> TextureCacheManager::loadTextureAsync(int64_t id, TextureLoadEvent::Callback callback)
{
    if (id >= kIdsPerImageType)
        return nullptr;
    StartLoad(id);
    if (!callback)
        return nullptr;
    return m_events[id].emplace_back(Engine::MakeRef<TextureLoadEvent>(id, std::move(callback)));
}

void TextureCacheManager::StartLoad(int64_t id)
{
    const MPackDataServer* server = MPackDataServer::GetInstacne();
    const std::string path = server->GetTerrainImageFilePath(id);
    bool invalid = false;
    if (server->TerrainImageFileExsit(id, invalid)) {
        if (!m_decoding.insert(id).second)
            return;
        Engine::TextureCache::Get().LoadAsync(path, [id](Engine::Texture* texture) {
            if (TextureCacheManager* manager = PeekInstance())
                manager->addImageCallback(id, texture);
        });
        return;
    }

    if (invalid && !Engine::FileSystem::RemoveFile(path))
        RDLog("fail remove %s", path);
    const auto done = [id](const std::string&, bool success, bool) {
        IResourceHost::Get().DecreaseDownloadCount();
        if (TextureCacheManager* manager = PeekInstance())
            manager->OnDownloadEnded(id, success);
    };
    IResourceHost::Get().RequestDownload(MPackDataServer::GetTerrainRelativePath(id), id, done);
}

void TextureCacheManager::OnDownloadEnded(int64_t id, bool success)
{
    bool invalid = false;
    if (!success)
        RaiseEvents(id, nullptr);
    else if (MPackDataServer::GetInstacne()->TerrainImageFileExsit(id, invalid))
        loadTextureAsync(id, nullptr);
}

void TextureCacheManager::addImageCallback(int64_t id, Engine::Texture* texture)
{
    m_decoding.erase(id);
    RaiseEvents(id, texture);
}

void TextureCacheManager::RaiseEvents(int64_t id, Engine::Texture* texture)
{
    // Taken out first, since a callback may ask for the tile again.
    const auto entry = m_events.extract(id);
    if (!entry)
        return;
    for (const auto& event : entry.mapped()) {
        const bool isStillWanted = event->GetRefCount() > 1;
        if (isStillWanted)
            event->callback(id, texture);
    }
}

void TextureCacheManager::releaseAll()
{
    m_decoding.clear();
    m_events.clear();
}

void TextureCacheManager::releaseUnused(bool all)
{
    if (all)
        releaseAll();
}

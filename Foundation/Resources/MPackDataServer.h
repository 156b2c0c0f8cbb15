// Turns an image id into bytes: owns the hash index, knows where packs and map tiles lie, and reads texture blocks.
// Once InitResource has run, the lookups, the paths and GetTextureInfo are safe on any thread.
#pragma once

#include "Foundation/Core/StaticBufferAlloc.h"
#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Resources/MImageHashTable.h"
#include "Foundation/Resources/MTextureInfo.h"

#include <mutex>
#include <string_view>

class InputFile;

class MPackDataServer : public T_Singleton<MPackDataServer> {
public:
    /// The folder of the running map angle mode.
    static inline std::string RESOURCE_FLODER_NAME = "resource2";

    MPackDataServer();
    static MPackDataServer* GetInstacne() { return GetInstance(); }

    // The overlay, a server's own set of resources: its id and the folders of its indexes and packs. Empty for none.
    /// Sets all three. An id that is not one plain path component gives no overlay.
    static void SelectUserResource(std::string_view id);
    static std::string GetUserResourceID() { return USER_RESOURCE_ID; }
    static std::string GetUserResourceFolder() { return USERRESOURCE_FLODER_NAME; }
    static std::string GetUserResourceMMPKFolder() { return USERRESOURCE_MMPK_FLODER_NAME; }
    static void SetUserResourceID(std::string id) { USER_RESOURCE_ID = std::move(id); }
    static void SetUserResourceFolder(std::string folder) { USERRESOURCE_FLODER_NAME = std::move(folder); }
    static void SetUserResourceMMPKFolder(std::string folder) { USERRESOURCE_MMPK_FLODER_NAME = std::move(folder); }

    /// Builds the index from the files under `hashRoot`; the packs lie under `packRoot`. Select the overlay first.
    void InitResource(const std::string& hashRoot, const std::string& packRoot, const std::string& folder,
                      bool newAvatar);

    MImageHashTable* GetMImageHashTable() { return &m_hashTable; }
    TextureHashInfo* GetHashInfo(int64_t id) const { return m_hashTable.GetHashInfo(id); }
    /// The number of an image's pack file: by arithmetic for actor images, else from its record, or 0.
    int32_t GetMMPKFileID(int64_t id) const;

    /// Empty when the image is unknown, its pack missing or its block unreadable.
    RDSmartPtr<MTextureInfo> GetTextureInfo(int64_t id);

    // Empty for an image without a record.
    std::string GetFileRelativePath(int64_t id) const;
    std::string GetFileFullPath(int64_t id) const;

    static std::string GetTerrainRelativePath(int64_t id) { return GetMapTileRelativePath(id); }
    /// Empty when the id is no map tile's.
    std::string GetTerrainImageFilePath(int64_t id) const;
    /// Whether the tile is there and sound; `invalid` tells that it is there but fails its check. Main thread only.
    bool TerrainImageFileExsit(int64_t id, bool& invalid) const;

private:
    static inline std::string USER_RESOURCE_ID;
    static inline std::string USERRESOURCE_FLODER_NAME;
    static inline std::string USERRESOURCE_MMPK_FLODER_NAME;

    std::string GetShippedFolder(int type, int64_t id) const;
    std::string GetPackPath(const TextureHashInfo& record) const;
    RDSmartPtr<MTextureInfo> ReadRawPixels(const InputFile& file, const TextureHashInfo& record,
                                           const TextureBlockHead& head);

    std::string m_packRoot;
    std::string m_modeFolder;
    std::string m_overlayPackFolder;
    MImageHashTable m_hashTable;

    std::mutex m_scratchMutex;  // the worker and the main thread both read blocks
    StaticBufferAlloc m_inputScratch;
    StaticBufferAlloc m_outputScratch;
};

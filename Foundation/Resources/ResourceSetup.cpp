/*
 * Loads everything that textures depend on, and later trims or empties their caches.
 * SetUpResources fixes the angle mode and the overlay first, because the folders of the pack
 * lists, the division file and the index follow from them. CollectTextures and
 * ReleaseResourceCaches both treat the sprite frames before the textures they were made from.
 */
#include "Foundation/Resources/ResourceSetup.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Resources/IResourceHost.h"
#include "Foundation/Resources/MFileDivInfo.h"
#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/MapSpriteFrameManager.h"
#include "Foundation/Resources/SpriteFrameManager.h"
#include "Foundation/Resources/TextureCacheManager.h"
#include "Platform/Engine/TextureCache.h"

namespace {

struct AngleModeSettings {
    const char* folder;
    RDSize grid;
};

/// By MapAngleMode.
constexpr AngleModeSettings kAngleModes[] = {
    {"resource2", {64, 32}},
    {"resource3", {48, 32}},
    {"resource4", {60, 40}},
};

// The mode is used as an index into kAngleModes, so a value from the host that is not known
// becomes the default first. Folder and grid size come from the same row and so cannot disagree.
void ApplyAngleMode(int mode)
{
    if (mode != kAngleMode48 && mode != kAngleMode60)
        mode = kAngleModeDefault;
    MImageHashTable::m_IsGameAngle60 = mode;
    MPackDataServer::RESOURCE_FLODER_NAME = kAngleModes[mode].folder;
    DrawInfo::m_GridWidth = kAngleModes[mode].grid.width;
    DrawInfo::m_GridHeight = kAngleModes[mode].grid.height;
}

}  // namespace

void SetUpResources(const ResourceOptions& options)
{
    ApplyAngleMode(IResourceHost::Get().GetAngleMode());
    MPackDataServer::SelectUserResource(options.userResourceId);

    const std::string workPath = FileBase::GetInstance()->GetCurWorkPath();
    const std::string root = workPath + "res/";
    const std::string extraPath = IResourceHost::Get().GetExtraDataPath();
    const std::string& modeFolder = MPackDataServer::RESOURCE_FLODER_NAME;
    const std::string overlayFolder = MPackDataServer::GetUserResourceFolder();
    const bool hasOverlay = !overlayFolder.empty();

    // The loading screen needs them earlier, and may have read them already.
    if (FontSetting* fonts = FontSetting::GetInstance(); fonts->GetFontSetList().empty())
        fonts->LoadSetting(extraPath);

    MPKFileData* packLists = MPKFileData::GetInstance();
    packLists->LoadCommonResrouceTable(root, modeFolder);
    packLists->Load(root, modeFolder, options.newAvatar);
    // This second load comes after the shipped lists, so that its entries replace theirs where
    // both name the same file.
    if (hasOverlay && !extraPath.empty())
        packLists->Load(extraPath + "/", kCommonResourceFolder, options.newAvatar);

    // Just one division file is loaded: the overlay's if it has one, else the mode's. The two are
    // not merged.
    const bool overlayDivides = hasOverlay && RDIsFileExist(root + overlayFolder + "/" + MFileDivInfo::kFileName);
    MFileDivInfo::GetInstance()->LoadFile(root + (overlayDivides ? overlayFolder : modeFolder));

    // The indexes come with the resources; the packs are downloaded.
    MPackDataServer::GetInstacne()->InitResource(root, workPath + "downres/res/", modeFolder, options.newAvatar);
}

void CollectTextures(bool force)
{
    if (ICanvas* canvas = CanvasManagerCL::GetInstance()->GetScreenCanvas())
        canvas->ClearCache(force);
    SpriteFrameManager::GetInstance()->UpdataGC(false);
    MapSpriteFrameManager::GetInstance()->UpdataGC(false, force);
    TextureCacheManager::GetInstance()->releaseUnused(false);
    Engine::TextureCache::Get().RemoveUnused();
}

void ReleaseResourceCaches()
{
    SpriteFrameManager::GetInstance()->releaseCache();
    // This also cancels the map tiles' running loads, before releaseAll empties the cache that
    // they were requested from.
    MapSpriteFrameManager::GetInstance()->releaseCache();
    TextureCacheManager::GetInstance()->releaseAll();
}

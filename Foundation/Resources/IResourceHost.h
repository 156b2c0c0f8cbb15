// What the resource system needs of the game. The game installs its one implementation at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum MapAngleMode : int {
    kAngleModeDefault = 0,
    kAngleMode48 = 1,
    kAngleMode60 = 2,
};

class IResourceHost {
public:
    using DownloadCallback = std::function<void(const std::string& relativePath, bool success, bool allowed)>;

    /// The host is not owned. With none, the player is outside the world and every download is refused.
    static void Install(IResourceHost* host);
    static IResourceHost& Get();

    virtual ~IResourceHost() = default;

    /// A MapAngleMode.
    virtual int GetAngleMode() const = 0;
    /// Packs are read in the background only while the player is in the world.
    virtual bool IsInGame() const = 0;
    /// The root of the area's own files, without a trailing slash; empty when there is none.
    virtual std::string GetExtraDataPath() const = 0;

    /// Fetches a pack or map tile. `done` runs on the main thread, possibly before this returns.
    virtual void RequestDownload(const std::string& relativePath, int64_t imageId, DownloadCallback done) = 0;
    /// Every `done` calls this first: the downloader counts a download as running until then.
    virtual void DecreaseDownloadCount() = 0;
};

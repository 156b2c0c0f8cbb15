// Gives the resource system the game's status and its downloader.
#pragma once

#include "Foundation/Resources/IResourceHost.h"

class GameResourceHost final : public IResourceHost {
public:
    int GetAngleMode() const override;
    bool IsInGame() const override;
    std::string GetExtraDataPath() const override;
    void RequestDownload(const std::string& relativePath, int64_t imageId, DownloadCallback done) override;
    void DecreaseDownloadCount() override;
};

// The game as the resource system sees it, installed for as long as it lives. Downloads only queue up.
#pragma once

#include "Foundation/Resources/IResourceHost.h"

#include <deque>

class FakeResourceHost : public IResourceHost {
public:
    struct Download {
        std::string relativePath;
        int64_t imageId;
        DownloadCallback done;
    };

    FakeResourceHost() { Install(this); }
    ~FakeResourceHost() override { Install(nullptr); }

    int GetAngleMode() const override { return angleMode; }
    bool IsInGame() const override { return inGame; }
    std::string GetExtraDataPath() const override { return extraDataPath; }
    void RequestDownload(const std::string& relativePath, int64_t imageId, DownloadCallback done) override
    {
        downloads.push_back({relativePath, imageId, std::move(done)});
        ++runningDownloads;
    }
    void DecreaseDownloadCount() override { --runningDownloads; }

    /// Ends the oldest download; the test has put the file in place if it is to be there.
    void EndDownload(bool success)
    {
        const Download download = std::move(downloads.at(0));
        downloads.pop_front();
        download.done(download.relativePath, success, true);
    }

    int angleMode = kAngleModeDefault;
    bool inGame = false;
    std::string extraDataPath;
    std::deque<Download> downloads;
    int runningDownloads = 0;
};

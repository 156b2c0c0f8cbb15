/*
 * Holds the pointer to the installed host and falls back to a built-in one while it is null, so
 * Get has an object to return either way.
 */
#include "Foundation/Resources/IResourceHost.h"

namespace {

class AbsentHost final : public IResourceHost {
public:
    int GetAngleMode() const override { return kAngleModeDefault; }
    bool IsInGame() const override { return false; }
    std::string GetExtraDataPath() const override { return {}; }
    void RequestDownload(const std::string& relativePath, int64_t, DownloadCallback done) override
    {
        // Reports the refusal before returning, so the requester is not left waiting.
        done(relativePath, false, false);
    }
    void DecreaseDownloadCount() override {}
};

AbsentHost g_absentHost;
IResourceHost* g_host = nullptr;

}  // namespace

void IResourceHost::Install(IResourceHost* host)
{
    g_host = host;
}

IResourceHost& IResourceHost::Get()
{
    return g_host ? *g_host : g_absentHost;
}

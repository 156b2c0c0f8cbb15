// Fetches the texture packs, map tiles and sound banks that the client lacks, while the player plays: a request
// becomes a file download into the writable folder, the file is checked against the pack index, and the requester
// hears the result. At most five downloads run at once while the player is in the world; the rest wait.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Http/Client.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DownManager final : public T_Singleton<DownManager> {
public:
    /// (key, success, downloads allowed)
    using Callback = std::function<void(const std::string&, bool, bool)>;

    enum State : int { kNone = 0, kDownloading = 1, kFailed = 2, kPresent = 3 };

    static constexpr size_t kMaxRunning = 5;
    static constexpr int kTimeoutSeconds = 3;  ///< to connect, and for the longest silence of a transfer
    /// What a download may bring when the pack lists give no size (it fails its check then anyway), and a sound bank.
    static constexpr size_t kMaxUnlistedBytes = 16 << 20;
    static constexpr size_t kMaxBankBytes = 32 << 20;

    /// Whether downloads may run: set once loading has finished, then by the player.
    static inline bool ALLOW_DOWN = false;
    /// Which content base the next download uses; moves on after every failure.
    static inline int m_DownLoadSiteIndex = 0;
    /// The resource folder of the map angle mode.
    static inline std::string RES_PREFIX = "res/resource2/";

    static DownManager* getInstance() { return GetInstance(); }

    /// A pack or map tile by its path under the resource folder ("tex/..."), and its image id.
    void requestAddWithCallBack(const std::string& key, int64_t id, Callback callback);
    /// A sound bank under "res/Sound/".
    void requestAddBankWithCallBack(const std::string& key, Callback callback);
    /// Starts the first waiting request while fewer than five run.
    void Update();
    /// Kept for the requesters, who call it with their result; the manager counts its downloads itself.
    void DecreaseCount() {}

    bool isDownloadingRes() const { return !m_downloading.empty(); }
    size_t GetRunningCount() const { return m_running; }
    size_t GetWaitingCount() const { return m_waiting.size(); }

    bool IsUserResource(int64_t id) const;
    State GetDownLoadState(const std::string& key, const std::string& localPath) const;
    void setDownLoadState(const std::string& key, State state);
    std::string GetDownLoadFloder(int64_t id, bool user) const;
    /// The local file of a key, and through `id` the image id that its file name gives.
    std::string GetDownLoadResourceSavePath(const std::string& key, int64_t& id) const;

private:
    friend T_Singleton<DownManager>;
    DownManager();

    struct DownLoadCacheData {
        std::string key;
        int64_t id = 0;
        Callback callback;
    };

    std::string PickBase() const;
    void StartTask(const std::string& url, const std::string& localPath, const std::string& key, bool counted,
                   size_t maxBytes);
    void OnTaskEnded(const std::string& localPath, const Http::Response& response, bool counted);
    void OnTaskFinished(const std::string& localPath, const std::string& key);
    void OnTaskFailed(const std::string& localPath, const std::string& key, int64_t id);
    void CallBack(const std::string& key, bool success);

    std::string m_saveRoot;
    std::vector<std::string> m_bases;
    std::unique_ptr<Http::Client> m_downloader;
    std::set<std::string> m_downloading;
    std::map<std::string, std::string> m_storage;  ///< local path -> key
    std::map<std::string, std::vector<Callback>> m_callbacks;
    std::deque<DownLoadCacheData> m_waiting;
    size_t m_running = 0;
};

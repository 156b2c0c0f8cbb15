// Reads pack textures, at once or on its one worker thread, and hands them to the SpriteFrameManager.
// Every member is for the main thread.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Resources/MTextureInfo.h"
#include "Platform/Engine/Texture.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <unordered_set>
#include <vector>

class MPackDataServer;

class MPackDataGet : public T_Singleton<MPackDataGet> {
public:
    MPackDataGet();

    static Engine::PixelFormat GetPixelFormatType(const MTextureInfo& info);

    /// Does nothing while the record's pack file is being loaded.
    void GetTextureData(const TextureHashInfo& record, bool async);
    /// Hands over what the worker has finished; once per pass of the main scene's timer.
    void Update();
    /// Blocks until the worker has read every request, so that the next Update hands them all over.
    void WaitForReads();

    /// A pack whose read came back empty stays marked, so that it is not read again on every frame.
    bool FileLoading(int32_t packFileNo) const { return m_loadingFiles.contains(packFileNo); }
    void RemoveAllLoadingFile() { m_loadingFiles.clear(); }

private:
    struct Result {
        int64_t id;
        RDSmartPtr<MTextureInfo> info;
    };

    void loadImageFile(std::stop_token stop);

    MPackDataServer& m_server;
    std::unordered_set<int32_t> m_loadingFiles;

    std::mutex m_requestMutex;
    std::condition_variable_any m_requestsChanged;
    std::deque<int64_t> m_requests;  // the front is being read

    std::mutex m_resultMutex;
    std::vector<Result> m_results;
    std::atomic<bool> m_resultsReady = false;

    std::jthread m_worker;  // last, so that it is joined before the rest goes
};

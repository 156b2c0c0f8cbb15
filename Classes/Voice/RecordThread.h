// Voice messages: records a short clip from the microphone, encodes it as AMR-NB, uploads it to the voice service,
// fetches the clips of other players on demand, keeps them in a cache folder and plays them. Sound and Lua stay on
// the main thread; the transfers run on one worker thread, started when there is something to send or fetch and
// ended when both of its queues are empty. The worker also reads and decodes the clips, so that whatever a clip holds,
// the main thread only plays it. A job carries a copy of the settings that the worker reads, so the worker reads no
// member that the main thread writes. Recording, clips, playing and the transfers are each a source of their own.
#pragma once

#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/Log.h"
#include "Platform/Http/Client.h"
#include "Platform/Sound/Mixer.h"
#include "Platform/Sound/Recorder.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class CURLWrapper;

class RecordThread final : public T_Singleton<RecordThread> {
public:
    /// What every clip file, upload and download starts with.
    static constexpr std::string_view kClipMagic = "#!AMR\n";
    static constexpr int kSampleRate = 8000;
    static constexpr int kFrameSamples = 160;  ///< 20 ms
    static constexpr uint32_t kShortestClipMs = 800;
    /// No clip is longer: the longest that can be recorded takes a tenth of it.
    static constexpr size_t kMaxClipBytes = 1 << 20;

    ~RecordThread() override;

    /// Once, while loading: where clips are cached, the voice service and the zone. The folder and the base gain a
    /// closing "/"; an empty base takes the default of the keys settings.
    void Init(Sound::Mixer* mixer, std::string recordDirectory, std::string serverBase, std::string zone);

    /// Registers the Lua function under the recording tag; false without a microphone or while recording. Tells the
    /// player when there is no microphone to record with.
    bool StartRecord(const std::string& function);
    /// With `upload` and a clip of at least 800 ms, queues the clip for the voice service.
    bool StopRecord(bool upload);
    /// Stops without sending; the recording tag hears (false).
    void CancelRecord();
    /// Plays a cached clip, or fetches it first. The Lua function hears (1, true) at once while the clip is fetched,
    /// then (2, fetched); a cached clip is decoded first, and the function hears (0, played) once it plays. A clip
    /// that is being fetched or decoded is not asked for again.
    bool PlayRecord(const std::string& name, const std::string& function);
    bool StopPlayRecord();

    bool IsRecording() const { return m_recorder.IsRecording(); }
    bool IsPlayRecording() const { return m_playing; }
    /// Whether the worker has a transfer queued or under way.
    bool IsTransferring();
    int GetRecordDevices() const { return Sound::Recorder::DeviceCount(); }

    /// From the main scene's sound update: encodes what was recorded and hands results to Lua.
    void Update();
    /// Deletes every cached clip.
    void ClearRecordFiles();

    void StopMusic();
    void ResumeMusic();

    /// A clip name or key that may name a cache file and a download: not empty, not "." or "..", and no "/", "\" or
    /// control byte.
    static bool IsPlainClipName(std::string_view name);
    /// Whether the bytes are a clip as it was recorded: the magic, then whole frames up to the end, and no longer than
    /// kMaxClipBytes. A clip that lost its end, as a cut download does, is none.
    static bool IsWholeClip(std::string_view file);
    /// The 16-bit samples of an AMR-NB clip file, up to `maxSamples`; none for anything else.
    static std::vector<int16_t> DecodeClip(std::string_view file, size_t maxSamples);

    const std::string& GetRecordDirectory() const { return m_recordDirectory; }

private:
    friend T_Singleton<RecordThread>;
    RecordThread();

    using Bytes = std::vector<uint8_t>;

    /// What the worker needs to know of the voice settings, copied into each job on the main thread, where Init may
    /// change them.
    struct JobSettings {
        std::string recordDirectory;
        std::string serverBase;
        std::string zone;
        int maxRecordSeconds = 0;
    };

    struct UPLOADPACKET {
        JobSettings settings;
        std::shared_ptr<Bytes> clip;  ///< uploads only
        std::string name;             ///< downloads only: the clip's key
        bool cached = false;          ///< downloads only: the cache held the clip when it was asked for
        uint32_t durationMs = 0;      ///< uploads only
        // Taken on the main thread when the clip is queued: the world may change meanwhile.
        uint64_t playerId = 0;
        std::string playerName;  ///< GBK
    };

    /// What a transfer was. The Lua function of PlayRecord hears kCached or kDownload first of a clip's result.
    enum Kind : int { kCached = 0, kUpload = 1, kDownload = 2 };

    struct FINISHEDPACKET {
        std::string name;  ///< the key of an upload (empty when it failed), the name of a download
        bool success = false;
        Kind kind = kUpload;
        uint32_t durationMs = 0;
        std::shared_ptr<Sound::Pcm> sound;  ///< a download's clip, decoded and evened out
    };

    template <class... Args>
    static void CallTag(LuaScriptCallbackTag tag, const Args&... arguments)
    {
        try {
            CLuaScriptCallBack::GetInstance()->Call(tag, arguments...);
        } catch (const std::exception& error) {
            LogError("File:%s Function:%s Line:%d %s", __FILE__, __func__, __LINE__, error.what());
        }
    }

    JobSettings CopySettings() const { return {m_recordDirectory, m_serverBase, m_zone, m_maxRecordSeconds}; }
    void Clear();
    void AppendRawData(const std::vector<int16_t>& samples);
    void RecordingUpdate();
    void ResultsUpdate();
    /// Plays a decoded clip.
    bool Play(const std::string& name, const Sound::Pcm& sound);

    void StartThread();
    void Run();
    FINISHEDPACKET Upload(const UPLOADPACKET& packet) const;
    FINISHEDPACKET Download(const UPLOADPACKET& packet) const;
    /// The clip from the cache; nothing when the cache holds no whole clip under that name, which is then removed.
    static std::optional<std::string> ReadCachedClip(const JobSettings& settings, const std::string& name);
    /// The decoded clip, for the main thread to play.
    static std::shared_ptr<Sound::Pcm> Decode(const JobSettings& settings, std::string_view clip);
    void SynchronizeStart() { m_mutex.lock(); }
    void SynchronizeEnd() { m_mutex.unlock(); }
    bool TakeFinished(Kind kind, FINISHEDPACKET& out);
    /// Gives music back when nothing is recorded or played any more.
    void ResumeMusicWhenIdle();

    std::string m_recordDirectory;
    std::string m_serverBase;
    std::string m_zone;
    Sound::Mixer* m_mixer = nullptr;
    /// Made before this object, so that it is destroyed after it, when the worker has ended.
    CURLWrapper* m_http;

    Sound::Recorder m_recorder;
    void* m_encoder = nullptr;
    Sound::Handle m_playback = 0;

    std::deque<UPLOADPACKET> m_uploads;
    std::deque<UPLOADPACKET> m_downloads;
    std::vector<FINISHEDPACKET> m_finished;

    std::shared_ptr<Bytes> m_clip = std::make_shared<Bytes>();
    std::vector<int16_t> m_pending;  ///< recorded samples not yet encoded
    uint64_t m_recordedBytes = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_worker;
    bool m_workerRunning = false;
    bool m_stopping = false;
    mutable Http::StopSignal m_stopTransfers;  ///< ends the transfer under way

    bool m_playing = false;
    std::string m_playingName;
    bool m_musicStopped = false;
    /// The clips queued by PlayRecord and not yet reported, and whether each is fetched (else read from the cache).
    std::map<std::string, bool> m_inFlight;
    int m_maxRecordSeconds = 60;
};

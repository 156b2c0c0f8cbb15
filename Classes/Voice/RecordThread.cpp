#include "Classes/Voice/RecordThread.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/StringHelper.h"
#include "Foundation/Text/ZUrl.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <json/json.h>
#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace FileSystem = Engine::FileSystem;

namespace {

constexpr int kFrameSamples = 160;  // 20 ms
constexpr int kRecordBufferSeconds = 5;
constexpr int kReplyCodeOk = 200;
/// The voice service's answer to an upload is a line of JSON.
constexpr size_t kMaxReplyBytes = 64 << 10;
constexpr int kTextNoMicrophone = 11160;
/// The name of the form's part that carries an uploaded clip, which the voice service reads.
constexpr char kUploadPart[] = "somename";
/// The payload bytes of an AMR-NB frame, by its type.
constexpr int kFramePayload[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 6, 5, 5, 0, 0, 0, 0};

/// Takes the place of the normalizing effect: the loudest sample of a clip reaches this level.
constexpr float kNormalPeak = 0.9f * 32767;

size_t FrameSize(uint8_t header)
{
    return 1 + kFramePayload[(header >> 3) & 15];
}

std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void Normalize(std::vector<int16_t>& samples)
{
    int peak = 0;
    for (const int16_t sample : samples)
        peak = std::max(peak, std::abs(int{sample}));
    if (peak == 0)
        return;
    const float gain = kNormalPeak / static_cast<float>(peak);
    for (int16_t& sample : samples)
        sample = static_cast<int16_t>(std::clamp(std::lround(sample * gain), -32768L, 32767L));
}

template <class... Args>
void CallTag(LuaScriptCallbackTag tag, const Args&... arguments)
{
    try {
        CLuaScriptCallBack::GetInstance()->Call(tag, arguments...);
    } catch (const std::exception& error) {
        LogError("File:%s Function:%s Line:%d %s", __FILE__, __func__, __LINE__, error.what());
    }
}

}  // namespace

RecordThread::RecordThread() = default;

RecordThread::~RecordThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_stopTransfers.Stop();
    if (m_worker.joinable())
        m_worker.join();
    m_recorder.Stop();
    if (m_encoder)
        Encoder_Interface_exit(m_encoder);
    if (m_mixer && m_playback)
        m_mixer->Stop(m_playback);
    if (!m_recordDirectory.empty())
        ClearRecordFiles();
}

void RecordThread::Init(Sound::Mixer* mixer, std::string recordDirectory, std::string serverBase, std::string zone)
{
    m_mixer = mixer;
    m_recordDirectory = StringHelper::WithClosingSlash(std::move(recordDirectory));
    m_serverBase = StringHelper::WithClosingSlash(serverBase.empty() ? KeySettings::GetInstance()->m_voiceServiceUrl
                                                                     : std::move(serverBase));
    m_zone = std::move(zone);
    m_maxRecordSeconds = LuaAux::GetLuaGlobal("MaxRecordTime", 60);
    FileSystem::CreateDirectories(m_recordDirectory);
}

bool RecordThread::IsPlainClipName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::ranges::none_of(name, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

bool RecordThread::IsWholeClip(std::string_view file)
{
    if (file.size() > kMaxClipBytes || !file.starts_with(kClipMagic))
        return false;
    size_t at = kClipMagic.size();
    while (at < file.size())
        at += FrameSize(static_cast<uint8_t>(file[at]));
    return at == file.size();
}

std::vector<int16_t> RecordThread::DecodeClip(std::string_view file, size_t maxSamples)
{
    std::vector<int16_t> samples;
    if (file.size() <= kClipMagic.size() - 1 || !file.starts_with(kClipMagic))
        return samples;
    void* decoder = Decoder_Interface_init();
    if (!decoder)
        return samples;
    size_t at = kClipMagic.size();
    // A frame can be a single byte: what a clip may hold is bounded by its time, not by its size.
    while (at < file.size() && samples.size() + kFrameSamples <= maxSamples) {
        const size_t size = FrameSize(static_cast<uint8_t>(file[at]));
        if (at + size > file.size())
            break;
        int16_t frame[kFrameSamples] = {};
        Decoder_Interface_Decode(decoder, reinterpret_cast<const unsigned char*>(file.data() + at), frame, 0);
        samples.insert(samples.end(), std::begin(frame), std::end(frame));
        at += size;
    }
    Decoder_Interface_exit(decoder);
    return samples;
}

// Recording

void RecordThread::Clear()
{
    m_clip = std::make_shared<Bytes>();
    m_recordedBytes = 0;
    m_pending.clear();
}

bool RecordThread::StartRecord(const std::string& function)
{
    if (IsRecording())
        return false;
    if (GetRecordDevices() <= 0) {
        LogInfo("No microphone to record a voice message with");
        Tools::ShowDefaultMessageBox(MultiLanguageManager::GetInstance()->GetText(kTextNoMicrophone));
        return false;
    }
    Clear();
    m_clip->assign(kClipMagic.begin(), kClipMagic.end());
    if (m_encoder)
        Encoder_Interface_exit(m_encoder);
    m_encoder = Encoder_Interface_init(1);
    if (!m_encoder)
        return false;
    if (!m_recorder.Start(kSampleRate, kRecordBufferSeconds)) {
        LogInfo("The microphone does not open to record a voice message");
        Tools::ShowDefaultMessageBox(MultiLanguageManager::GetInstance()->GetText(kTextNoMicrophone));
        return false;
    }
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::VoiceRecord, "StartRecord", function);
    return true;
}

void RecordThread::AppendRawData(const std::vector<int16_t>& samples)
{
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    size_t used = 0;
    while (m_pending.size() - used >= kFrameSamples) {
        unsigned char frame[64];
        const int size = Encoder_Interface_Encode(m_encoder, MR122, &m_pending[used], frame, 0);
        if (size > 0)
            m_clip->insert(m_clip->end(), frame, frame + size);
        used += kFrameSamples;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<ptrdiff_t>(used));
}

void RecordThread::RecordingUpdate()
{
    if (!IsRecording())
        return;
    StopMusic();
    std::vector<int16_t> samples = m_recorder.TakeSamples();
    if (samples.empty())
        return;
    const uint64_t total = m_recordedBytes + samples.size() * sizeof(int16_t);
    const uint64_t limit = uint64_t{kSampleRate} * sizeof(int16_t) * m_maxRecordSeconds;
    // The clip ends at the longest time, which is as far as a clip is ever played.
    if (total > limit)
        samples.resize((limit - std::min(limit, m_recordedBytes)) / sizeof(int16_t));
    AppendRawData(samples);
    if (total > limit) {
        StopRecord(true);
        CallTag(LuaScriptCallbackTag::VoiceRecord, false);
        return;
    }
    m_recordedBytes = total;
}

bool RecordThread::StopRecord(bool upload)
{
    if (!IsRecording())
        return false;
    m_recorder.Stop();
    ResumeMusicWhenIdle();
    if (m_encoder)
        Encoder_Interface_exit(std::exchange(m_encoder, nullptr));
    const auto durationMs = static_cast<uint32_t>(static_cast<double>(m_recordedBytes) / kSampleRate * 0.5 * 1000);
    if (durationMs < kShortestClipMs || !upload)
        return false;

    UPLOADPACKET packet{.clip = std::exchange(m_clip, std::make_shared<Bytes>()), .durationMs = durationMs};
    GameSence* scene = GameSence::GetInstance();
    packet.playerId = scene->GetPlayerSelfID();
    if (const CPlayer* self = scene->GetSelfRole())
        packet.playerName = self->GetPlayerName();
    {
        const std::lock_guard lock(m_mutex);
        m_uploads.push_back(std::move(packet));
        StartThread();
    }
    m_wake.notify_one();
    return true;
}

void RecordThread::CancelRecord()
{
    if (!IsRecording())
        return;
    StopRecord(false);
    CallTag(LuaScriptCallbackTag::VoiceRecord, false);
}

// Playing

bool RecordThread::PlayRecord(const std::string& name, const std::string& function)
{
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::VoicePlay, "PlayRecord", function);
    // The name comes from another player's chat line: it must not reach outside the cache folder or the service.
    if (!IsPlainClipName(name)) {
        CallTag(LuaScriptCallbackTag::VoicePlay, 0, false);
        return false;
    }
    // A clip in the cache was written whole or not at all; the worker reads and decodes it, or fetches it.
    const auto [entry, added] = m_inFlight.try_emplace(name, !FileSystem::FileExists(m_recordDirectory + name));
    if (added) {
        {
            const std::lock_guard lock(m_mutex);
            m_downloads.push_back({.name = name, .cached = !entry->second});
            StartThread();
        }
        m_wake.notify_one();
    }
    if (entry->second)
        CallTag(LuaScriptCallbackTag::VoicePlay, 1, true);
    StopMusic();
    return true;
}

bool RecordThread::Play(const std::string& name, const Sound::Pcm& sound)
{
    if (!m_mixer)
        return false;
    if (m_playback && m_mixer->IsPlaying(m_playback))
        m_mixer->Stop(m_playback);
    m_playback = m_mixer->PlayPcm(sound, {.volume = 1});
    if (m_playback == 0)
        return false;
    StopMusic();
    m_playing = true;
    m_playingName = name;
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::VoicePlayFinished, "PlayRecordFinish",
                                                      "PlayRecordFinishCallback");
    return true;
}

bool RecordThread::StopPlayRecord()
{
    if (m_mixer && m_playback)
        m_mixer->Stop(std::exchange(m_playback, 0));
    m_playing = false;
    ResumeMusicWhenIdle();
    return true;
}

// Music

void RecordThread::StopMusic()
{
    CSoundManagerCL* sound = CSoundManagerCL::GetInstance();
    sound->m_musicMute = true;
    sound->m_effectMute = true;
    sound->UpdateVolume();
    m_musicStopped = true;
}

void RecordThread::ResumeMusic()
{
    CSoundManagerCL* sound = CSoundManagerCL::GetInstance();
    if (const GameAudioSetting* audio = GameSettingParse::GetInstance()->GetGameAudioSetting()) {
        sound->m_musicMute = audio->m_bBGMMute;
        sound->m_effectMute = audio->m_bSEMute;
    } else {
        sound->m_musicMute = false;
        sound->m_effectMute = false;
    }
    sound->UpdateVolume();
    m_musicStopped = false;
}

void RecordThread::ResumeMusicWhenIdle()
{
    if (m_musicStopped && !IsRecording() && !m_playing && m_inFlight.empty())
        ResumeMusic();
}

// The results

bool RecordThread::TakeFinished(Kind kind, FINISHEDPACKET& out)
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find(m_finished, kind, &FINISHEDPACKET::kind);
    if (found == m_finished.end())
        return false;
    out = std::move(*found);
    m_finished.erase(found);
    return true;
}

void RecordThread::Update()
{
    RecordingUpdate();
    ResultsUpdate();
}

void RecordThread::ResultsUpdate()
{
    FINISHEDPACKET result;
    if (TakeFinished(kUpload, result))
        CallTag(LuaScriptCallbackTag::VoiceRecord, result.success, result.name, result.durationMs);

    if (m_playing && !(m_mixer && m_mixer->IsPlaying(m_playback))) {
        CallTag(LuaScriptCallbackTag::VoicePlayFinished, m_playingName);
        m_playback = 0;
        m_playing = false;
        ResumeMusicWhenIdle();
        if (ChatWindow* chat = ChatWindow::Find())
            chat->PlayLastVoiceChat();
    }

    // A cached clip plays as soon as it is decoded, over whatever plays; a fetched one waits until nothing plays.
    if (TakeFinished(kCached, result) || (!m_playing && TakeFinished(kDownload, result))) {
        m_inFlight.erase(result.name);
        if (result.kind == kDownload)
            CallTag(LuaScriptCallbackTag::VoicePlay, int{kDownload}, result.success);
        const bool played = result.success && Play(result.name, *result.sound);
        if (result.kind == kCached)
            CallTag(LuaScriptCallbackTag::VoicePlay, int{kCached}, played);
        if (!played)
            ResumeMusicWhenIdle();
    }
}

void RecordThread::ClearRecordFiles()
{
    for (const std::string& name : FileSystem::ListDirectory(m_recordDirectory)) {
        if (!name.ends_with('/'))
            FileSystem::RemoveFile(m_recordDirectory + name);
    }
}

// The worker

/// Under the mutex.
void RecordThread::StartThread()
{
    if (m_workerRunning)
        return;
    if (m_worker.joinable())
        m_worker.join();  // it has passed its last test of the queues, so it is ending
    m_workerRunning = true;
    m_worker = std::thread(&RecordThread::Run, this);
}

void RecordThread::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping && (!m_uploads.empty() || !m_downloads.empty())) {
        if (!m_uploads.empty()) {
            const UPLOADPACKET packet = std::move(m_uploads.front());
            m_uploads.pop_front();
            lock.unlock();
            FINISHEDPACKET result = Upload(packet);
            lock.lock();
            m_finished.push_back(std::move(result));
        }
        if (!m_downloads.empty()) {
            const UPLOADPACKET packet = std::move(m_downloads.front());
            m_downloads.pop_front();
            lock.unlock();
            FINISHEDPACKET result = Download(packet);
            lock.lock();
            m_finished.push_back(std::move(result));
        }
    }
    // Ends under the same lock as its last look at the queues, so that a producer either finds it running or
    // starts a new one.
    m_workerRunning = false;
}

RecordThread::FINISHEDPACKET RecordThread::Upload(const UPLOADPACKET& packet) const
{
    const std::string_view clip = AsText(*packet.clip);
    const std::string md5 = MD5::HexOf(packet.playerName + std::string(clip), false);
    const std::string url = m_serverBase + "upload?zone=" + ZUrlEncode(m_zone) +
                            "&name=" + ZUrlEncode(packet.playerName) + "&guid=" + std::to_string(packet.playerId) +
                            "&md5=" + md5;
    FINISHEDPACKET result{.kind = kUpload, .durationMs = packet.durationMs};
    const Http::Response sent = m_http.PostFileNow(url, kUploadPart, clip, kMaxReplyBytes, &m_stopTransfers);
    if (!sent.succeeded) {
        LogInfo("The voice clip was not sent: %s", sent.error.c_str());
        return result;
    }
    const std::string& reply = sent.body;
    Json::Value answer;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(reply.data(), reply.data() + reply.size(), &answer, nullptr) || !answer.isObject())
        return result;
    const Json::Value& code = answer["code"];
    const Json::Value& key = answer["key"];
    if (!code.isInt() || code.asInt() != kReplyCodeOk || !key.isString() || !IsPlainClipName(key.asString()))
        return result;
    result.name = key.asString();
    result.success = true;
    if (!FileSystem::WriteFile(m_recordDirectory + result.name, clip))
        LogInfo("The sent voice clip is not kept in the cache");
    return result;
}

RecordThread::FINISHEDPACKET RecordThread::Download(const UPLOADPACKET& packet) const
{
    FINISHEDPACKET result{.name = packet.name, .kind = packet.cached ? kCached : kDownload};
    if (packet.cached) {
        if (const std::optional<std::string> clip = ReadCachedClip(packet.name)) {
            result.sound = Decode(*clip);
            result.success = true;
            return result;
        }
    }
    // Not in the cache, or no whole clip there any more: from the voice service.
    const Http::Response fetched =
        m_http.GetNow(m_serverBase + "download/" + ZUrlEncode(packet.name), kMaxClipBytes, &m_stopTransfers);
    if (!fetched.succeeded) {
        LogInfo("The voice clip %s was not fetched: %s", packet.name.c_str(), fetched.error.c_str());
        return result;
    }
    // Only a clip is a clip: an error page or a cut answer kept under its name would never be fetched again.
    const std::string_view clip = fetched.body;
    if (!IsWholeClip(clip)) {
        LogInfo("The voice clip %s that arrived is no whole clip", packet.name.c_str());
        return result;
    }
    if (!FileSystem::WriteFile(m_recordDirectory + packet.name, clip))
        LogInfo("The voice clip %s is not kept in the cache", packet.name.c_str());
    result.sound = Decode(clip);
    result.success = true;
    return result;
}

std::optional<std::string> RecordThread::ReadCachedClip(const std::string& name) const
{
    const std::string path = m_recordDirectory + name;
    const std::optional<FileSystem::FileVersion> version = FileSystem::GetFileVersion(path);
    std::optional<std::string> clip;
    if (version && version->size <= kMaxClipBytes)
        clip = FileSystem::ReadFile(path);
    if (clip && IsWholeClip(*clip))
        return clip;
    FileSystem::RemoveFile(path);
    return std::nullopt;
}

std::shared_ptr<Sound::Pcm> RecordThread::Decode(std::string_view clip) const
{
    const size_t longest = static_cast<size_t>(kSampleRate) * static_cast<size_t>(std::max(m_maxRecordSeconds, 0));
    auto sound = std::make_shared<Sound::Pcm>(Sound::Pcm{.rate = kSampleRate, .channels = 1});
    sound->samples = DecodeClip(clip, longest);
    Normalize(sound->samples);
    return sound;
}

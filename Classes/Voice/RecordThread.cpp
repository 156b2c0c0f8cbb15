// Recording a clip, muting the music meanwhile, and the lifetime of the voice feature.
#include "Classes/Voice/RecordThread.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Voice/CURLWrapper.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

namespace FileSystem = Engine::FileSystem;

namespace {

constexpr int kRecordBufferSeconds = 5;
constexpr int kTextNoMicrophone = 11160;

}  // namespace

RecordThread::RecordThread() : m_http(CURLWrapper::GetInstance()) {}

RecordThread::~RecordThread()
{
    {
        // Set under the mutex, so that a waiter that checks the flag under it cannot miss the
        // wake-up.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Without this the join could last until the transfer under way came to its own end.
    m_stopTransfers.Stop();
    if (m_worker.joinable())
        m_worker.join();
    m_recorder.Stop();
    if (m_encoder)
        Encoder_Interface_exit(m_encoder);
    if (m_mixer && m_playback)
        m_mixer->Stop(m_playback);
    // The worker has ended by now and can write no new clip into the folder. The name is empty if
    // Init never ran.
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
    // One is left over when an earlier start made an encoder but the microphone did not open.
    if (m_encoder)
        Encoder_Interface_exit(m_encoder);
    // The 1 turns on discontinuous transmission: silence is coded in smaller frames, so the clip's
    // size does not tell its duration.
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
    // 400 pending samples give two frames of 160, and the other 80 wait for the next call.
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
    // Comes before the check for samples, so the mute holds from the first update on, and is
    // renewed in each one in case the volume settings were applied meanwhile.
    StopMusic();
    std::vector<int16_t> samples = m_recorder.TakeSamples();
    if (samples.empty())
        return;
    const uint64_t total = m_recordedBytes + samples.size() * sizeof(int16_t);
    // At 60 seconds the limit is 960000 bytes. With 959000 recorded, 1000 new samples would make
    // 961000, so 500 are kept. The inner min keeps the unsigned difference from wrapping.
    const uint64_t limit = uint64_t{kSampleRate} * sizeof(int16_t) * m_maxRecordSeconds;
    // The clip ends at the longest time, which is as far as a clip is ever played.
    if (total > limit)
        samples.resize((limit - std::min(limit, m_recordedBytes)) / sizeof(int16_t));
    AppendRawData(samples);
    // What was kept counts, so that the duration sent is that of the clip.
    m_recordedBytes += samples.size() * sizeof(int16_t);
    // Only now, as StopRecord frees the encoder and gives the clip away. Reaching the limit
    // exactly does not stop yet; the next samples do, and none of them is kept.
    if (total > limit) {
        StopRecord(true);
        CallTag(LuaScriptCallbackTag::VoiceRecord, false);
    }
}

bool RecordThread::StopRecord(bool upload)
{
    if (!IsRecording())
        return false;
    // The recorder stops first, because ResumeMusicWhenIdle does nothing while IsRecording is
    // true.
    m_recorder.Stop();
    ResumeMusicWhenIdle();
    if (m_encoder)
        Encoder_Interface_exit(std::exchange(m_encoder, nullptr));
    // Two bytes a sample: 16000 bytes are 1000 ms, and 12800 are the least that is sent.
    const auto durationMs = static_cast<uint32_t>(static_cast<double>(m_recordedBytes) / kSampleRate * 0.5 * 1000);
    if (durationMs < kShortestClipMs || !upload)
        return false;

    // The packet takes the buffer and m_clip gets a new one, so the main thread no longer touches
    // what the worker reads.
    UPLOADPACKET packet{
        .settings = CopySettings(), .clip = std::exchange(m_clip, std::make_shared<Bytes>()), .durationMs = durationMs};
    GameSence* scene = GameSence::GetInstance();
    packet.playerId = scene->GetPlayerSelfID();
    if (const CPlayer* self = scene->GetSelfRole())
        packet.playerName = self->GetPlayerName();
    {
        // StartThread runs with the mutex held, so it must not lock it again.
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

void RecordThread::Update()
{
    RecordingUpdate();
    ResultsUpdate();
}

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
    // Goes back to the player's saved settings, not to the state before StopMusic, so a change
    // made while muted takes effect.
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
    // A clip in flight may play soon, so the music stays off between the request and the playing.
    if (m_musicStopped && !IsRecording() && !m_playing && m_inFlight.empty())
        ResumeMusic();
}

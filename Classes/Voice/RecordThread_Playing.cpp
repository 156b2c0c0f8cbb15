// Playing a clip: from the cache or the voice service, then through the mixer, and the results that reach Lua.
#include "Classes/Voice/RecordThread.h"

#include "Classes/Windows/Social/ChatWindow.h"
#include "Platform/Engine/FileSystem.h"

namespace FileSystem = Engine::FileSystem;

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
            m_downloads.push_back({.settings = CopySettings(), .name = name, .cached = !entry->second});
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

/*
 * Plays sounds under a tag, one at a time for each tag, from a file or from a web address. Both
 * ways end in PlayWav, which decodes the data and notes the mixer's handle by its tag; the mute
 * and volume settings reach the running sounds through those handles.
 */
#include "Classes/App/CSoundHelp.h"

#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/WebDeadlines.h"
#include "Foundation/Core/FileBase.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "Platform/Http/Client.h"

#include <algorithm>
#include <utility>

namespace {

/// A sound fetched by its address is played from memory, whole.
constexpr size_t kMaxSoundBytes = 16 << 20;

}  // namespace

CSoundHelp::CSoundHelp() = default;
CSoundHelp::~CSoundHelp() = default;

Sound::Mixer* CSoundHelp::GetSystem() const
{
    return CSoundManagerCL::GetInstance()->GetSystem();
}

void CSoundHelp::PlaySnd(const std::string& name, const std::string& tag, unsigned /*number*/)
{
    // Without a mixer nothing gets into m_byTag, so the other methods use the mixer unchecked.
    if (!GetSystem())
        return;
    if (!name.starts_with("http://") && !name.starts_with("https://")) {
        PlayWav(FileBase::GetInstance()->GetStringFromFile(name), tag);
        return;
    }
    if (!m_http) {
        m_http = std::make_unique<Http::Client>();
        m_http->SetSpeedFloor(WebDeadlines::kSound);
    }
    // The sound starts when the answer arrives, so of two fetches with one tag the later answer
    // replaces the earlier; a failed one stays silent.
    m_http->Get(
        name,
        [this, tag](const Http::Response& response) {
            if (response.succeeded)
                PlayWav(response.body, tag);
        },
        kMaxSoundBytes);
}

void CSoundHelp::StopAll()
{
    m_http.reset();
    for (const auto& [tag, handle] : std::exchange(m_byTag, {}))
        GetSystem()->Stop(handle);
}

void CSoundHelp::SetAllMute(bool mute)
{
    m_allMute = mute;
    UpdateVolume();
}

void CSoundHelp::SetSEMute(bool mute)
{
    m_effectMute = mute;
    UpdateVolume();
}

void CSoundHelp::SetDAMute(bool mute)
{
    m_voiceMute = mute;
    UpdateVolume();
}

void CSoundHelp::SetVolume(float volume)
{
    // Only stored here: running sounds take it over at the next UpdateVolume.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void CSoundHelp::UpdateVolume()
{
    for (const auto& [tag, handle] : m_byTag) {
        GetSystem()->SetVolume(handle, m_volume);
        GetSystem()->SetMuted(handle, IsMuted());
    }
}

void CSoundHelp::ApplySetting(const GameAudioSetting& setting)
{
    m_allMute = setting.m_bAllMute;
    m_effectMute = setting.m_bSEMute;
    // This flag works the other way round from the two above: true leaves m_voiceMute off.
    m_voiceMute = !setting.m_bMiniMute;
    SetVolume(setting.EffectVolume());
    UpdateVolume();
}

void CSoundHelp::PlayWav(std::string_view wav, const std::string& tag)
{
    // Data that cannot be decoded leaves the tag's running sound alone.
    const auto pcm = Sound::DecodeWav(wav);
    if (!pcm)
        return;
    Sound::Mixer* mixer = GetSystem();
    // Drops the handles of finished sounds, so that the map does not grow with every tag ever
    // used.
    std::erase_if(m_byTag, [mixer](const auto& entry) { return !mixer->IsPlaying(entry.second); });
    Sound::PlayOptions options;
    options.volume = m_volume;
    options.muted = IsMuted();
    mixer->Stop(m_byTag[tag]);
    m_byTag[tag] = mixer->PlayPcm(*pcm, options);
}

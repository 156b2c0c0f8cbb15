/*
 * Plays events from the loaded banks on one mixer and keeps a table from ids to mixer handles, by
 * which callers later query or stop a sound. Play chooses the event, the volume and the mute,
 * hands them to the mixer and books the handle through Remember. Changes of volume or mute are
 * stored first and then pushed to the booked sounds by UpdateVolume. Nothing can be booked before
 * Init has made the mixer, so code that has found an entry uses the mixer without a null check.
 */
#include "Classes/App/CSoundManagerCL.h"

#include "Foundation/Core/FileBase.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "Platform/Engine/FileSystem.h"

#include <algorithm>
#include <utility>

namespace {

std::string EventOf(const SoundPlayD& request, const Sound::Mixer& mixer)
{
    if (request.parameterName.empty())
        return request.name;
    // With name "step", parameter "ground" and value 2 this asks for "step/ground=2"; if the mixer
    // has no such event, plain "step" is played.
    const std::string variant = Format("%s/%s=%d", request.name, request.parameterName, request.parameterValue);
    return mixer.HasEvent(variant) ? variant : request.name;
}

}  // namespace

void CSoundManagerCL::Init(Sound::Mixer::Output output)
{
    if (m_mixer)
        return;
    m_mixer = std::make_unique<Sound::Mixer>(output);
    const std::string folder = FileBase::GetInstance()->GetCurWorkPath() + "res/Sound/";
    for (const std::string& name : Engine::FileSystem::ListDirectory(folder)) {
        if (name.ends_with(".bank"))
            m_mixer->LoadBank(folder + name);
    }
}

CSoundManagerCL::SoundId CSoundManagerCL::Play(const SoundPlayD& request, int volumeType)
{
    if (!m_mixer || request.name.empty())
        return 0;
    // The old music goes before the new event is tried, so it has ended even when that event fails
    // to start and 0 is returned.
    if (volumeType == kVolumeMusic)
        StopMusic();

    // A muted sound still plays, so that music is there when the mute is lifted.
    Sound::PlayOptions options;
    options.volume = VolumeOf(volumeType);
    options.muted = IsMuted(volumeType);
    options.loop = request.loop;
    if (request.kind != SoundPlayD::k2D)
        options.position = Sound::Position{request.x, request.y, 0};
    const Sound::Handle handle = m_mixer->PlayEvent(EventOf(request, *m_mixer), options);
    return handle ? Remember({handle, volumeType}) : 0;
}

CSoundManagerCL::SoundId CSoundManagerCL::Play2D(const std::string& name, int volumeType)
{
    return Play({.name = name, .loop = volumeType == kVolumeMusic}, volumeType);
}

bool CSoundManagerCL::IsPlaying(SoundId id) const
{
    const auto found = m_playing.find(id);
    return found != m_playing.end() && m_mixer->IsPlaying(found->second.handle);
}

void CSoundManagerCL::Stop(SoundId id)
{
    // For an unknown id, 0 included, extract yields an empty node, so the mixer is not touched
    // before Init.
    if (const auto sound = m_playing.extract(id))
        m_mixer->Stop(sound.mapped().handle);
}

void CSoundManagerCL::StopAll()
{
    // One by one: voice messages play on the same mixer.
    for (const auto& [id, sound] : std::exchange(m_playing, {}))
        m_mixer->Stop(sound.handle);
}

void CSoundManagerCL::SetListenerPosition(float x, float y)
{
    if (m_mixer)
        m_mixer->SetListener({x, y, 0});
}

void CSoundManagerCL::SetVolume(int volumeType, float volume)
{
    VolumeOf(volumeType) = std::clamp(volume, 0.0f, 1.0f);
    UpdateVolume();
}

void CSoundManagerCL::SetSndMgrMute(bool mute)
{
    m_allMute = mute;
    UpdateVolume();
}

void CSoundManagerCL::ApplySetting(const GameAudioSetting& setting)
{
    m_allMute = setting.m_bAllMute;
    m_musicMute = setting.m_bBGMMute;
    m_effectMute = setting.m_bSEMute;
    SetVolume(kVolumeMusic, setting.MusicVolume());
    SetVolume(kVolumeWorld, setting.EffectVolume());
    SetVolume(kVolumeInterface, setting.EffectVolume());
}

void CSoundManagerCL::UpdateVolume()
{
    for (const auto& [id, sound] : m_playing) {
        m_mixer->SetVolume(sound.handle, VolumeOf(sound.volumeType));
        m_mixer->SetMuted(sound.handle, IsMuted(sound.volumeType));
    }
}

float& CSoundManagerCL::VolumeOf(int volumeType)
{
    if (volumeType == kVolumeMusic)
        return m_musicVolume;
    // Type 4 still gets the world volume and 5 the interface volume; other numbers fall on either
    // side of the same comparison.
    return volumeType < kVolumeInterface ? m_worldVolume : m_interfaceVolume;
}

bool CSoundManagerCL::IsMuted(int volumeType) const
{
    return m_allMute || (volumeType == kVolumeMusic ? m_musicMute : m_effectMute);
}

void CSoundManagerCL::StopMusic()
{
    for (const auto& [id, sound] : m_playing) {
        if (sound.volumeType == kVolumeMusic)
            m_mixer->Stop(sound.handle);
    }
}

CSoundManagerCL::SoundId CSoundManagerCL::Remember(Playing sound)
{
    // StopMusic leaves its entries in the table; they go here, with the sounds that ended by
    // themselves, once the mixer no longer reports them as playing.
    std::erase_if(m_playing, [this](const auto& entry) { return !m_mixer->IsPlaying(entry.second.handle); });
    // Ids wrap around, and a looping sound can outlast a whole round.
    do {
        // After 65535 the increment gives 0, which means no sound, so the loop goes on to 1.
        ++m_lastId;
    } while (m_lastId == 0 || m_playing.contains(m_lastId));
    m_playing.emplace(m_lastId, sound);
    return m_lastId;
}

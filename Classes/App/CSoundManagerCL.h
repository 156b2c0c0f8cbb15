#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Sound/Mixer.h"

#include <map>
#include <memory>
#include <string>

class GameAudioSetting;

/// Volume types. 1 is the music; 2 to 4 share one effect volume and 5 to 7 another.
inline constexpr int kVolumeMusic = 1;
inline constexpr int kVolumeWorld = 2;
inline constexpr int kVolumeInterface = 5;

/// A request to play a sound event of the banks.
struct SoundPlayD {
    enum Kind { k3D = 1, k2D = 3, k3DWithParameter = 8 };

    Kind kind = k2D;
    std::string name;
    float x = 0;  // of a 3D sound, in map pixels
    float y = 0;
    bool loop = false;
    /// Chooses the variant "<name>/<parameter>=<value>" of the event, where a bank has one.
    std::string parameterName = "";
    int parameterValue = 0;
};

/// Plays the game's music and effects. Before Init, and without a sound device, nothing plays and every id is 0.
class CSoundManagerCL : public T_Singleton<CSoundManagerCL> {
public:
    /// Names a playing sound; scripts keep it in 16 bits. 0 is no sound.
    using SoundId = uint16_t;

    /// Opens the output and loads every bank of work path + "res/Sound/". Later calls do nothing.
    void Init(Sound::Mixer::Output output = Sound::Mixer::Output::Device);
    /// Null before Init.
    Sound::Mixer* GetSystem() const { return m_mixer.get(); }

    /// A sound of the music type replaces the current music.
    SoundId Play(const SoundPlayD& request, int volumeType);
    /// Music loops; an effect plays once.
    SoundId Play2D(const std::string& name, int volumeType);
    bool IsPlaying(SoundId id) const;
    void Stop(SoundId id);
    void StopAll();
    /// Where 3D sounds are heard from, in map pixels.
    void SetListenerPosition(float x, float y);

    /// Each of these takes effect at once.
    void SetVolume(int volumeType, float volume);
    void SetSndMgrMute(bool mute);
    void ApplySetting(const GameAudioSetting& setting);
    /// Makes changes of the fields below heard.
    void UpdateVolume();

    bool m_allMute = false;
    bool m_musicMute = false;
    bool m_effectMute = false;
    float m_musicVolume = 1;  // all three from 0 to 1
    float m_worldVolume = 1;
    float m_interfaceVolume = 1;

private:
    struct Playing {
        Sound::Handle handle;
        int volumeType;
    };

    float& VolumeOf(int volumeType);
    bool IsMuted(int volumeType) const;
    void StopMusic();
    SoundId Remember(Playing sound);

    std::unique_ptr<Sound::Mixer> m_mixer;
    std::map<SoundId, Playing> m_playing;
    SoundId m_lastId = 0;
};

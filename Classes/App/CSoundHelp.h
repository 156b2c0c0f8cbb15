#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Sound/Mixer.h"

#include <map>
#include <memory>
#include <string>

class GameAudioSetting;

namespace Http {
class Client;
}

/// Plays sound files, from the disk or the web, past the banks. Any of its three mutes silences them.
class CSoundHelp : public T_Singleton<CSoundHelp> {
public:
    CSoundHelp();
    ~CSoundHelp() override;

    /// The mixer of CSoundManagerCL, on which voice messages play too; null until that is initialised.
    Sound::Mixer* GetSystem() const;

    /// Plays a WAV file, named as the search paths know it or by an http or https address. It replaces the sound that
    /// was started under the same tag. Scripts pass a number as well, which means nothing.
    void PlaySnd(const std::string& name, const std::string& tag, unsigned number = 0);
    /// Also gives up the sounds that are still being fetched.
    void StopAll();

    /// The mutes take effect at once.
    void SetAllMute(bool mute);
    void SetSEMute(bool mute);
    /// The mute of voices.
    void SetDAMute(bool mute);
    /// From 0 to 1. Sounds that already play follow on UpdateVolume.
    void SetVolume(float volume);
    void UpdateVolume();
    void ApplySetting(const GameAudioSetting& setting);

private:
    void PlayWav(std::string_view wav, const std::string& tag);
    bool IsMuted() const { return m_allMute || m_effectMute || m_voiceMute; }

    std::map<std::string, Sound::Handle> m_byTag;
    std::unique_ptr<Http::Client> m_http;  // made for the first address
    float m_volume = 1;
    bool m_allMute = false;
    bool m_effectMute = false;
    bool m_voiceMute = false;
};

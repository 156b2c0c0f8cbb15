#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// What is muted, and how loud the rest is.
class GameAudioSetting final : public XmlConvBase {
public:
    GameAudioSetting() { InitClassInfo(); }
    void InitClassInfo() override;

    /// As the sound managers take them, from 0 to 1.
    float MusicVolume() const { return static_cast<float>(m_nBGMVol) / 100; }
    float EffectVolume() const { return static_cast<float>(m_nSEVol) / 100; }

    bool m_bAllMute = false;
    bool m_bBGMMute = false;
    bool m_bSEMute = false;
    bool m_bMiniMute = true;  // despite its name, true means that voices are heard
    int m_nBGMVol = 50;       // 0 to 100
    int m_nSEVol = 80;        // 0 to 100
};

// The system menu's sound window. Every change is heard at once, but only OK and Reset save; however else the window
// ends, the sound goes back to what is saved.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "GameData/Settings/GameAudioSetting.h"

class AudioSet final : public GameWnd {
public:
    AudioSet(const std::string& name, RDWnd2DBaseCL* parent);
    ~AudioSet() override;

    /// Takes the sound and the controls back to the saved setting.
    void ResetAudioSetting();

private:
    void BindSwitches();
    void BindVolumes();
    void ShowDraft();
    void OK_OnLButtonUp();
    void Cancle_OnLButtonUp();
    void Reset_OnLButtonUp();

    GameAudioSetting m_draft;
};

/*
 * Works on m_draft, a copy of the sound setting that the controls change and MakeHeard applies at
 * once. ResetAudioSetting runs the other way, from the saved setting into the draft, the sound and
 * the controls. The tables kSwitches and kVolumes tie each control to its field, and binding,
 * loading and showing all loop over them.
 */
#include "Classes/Windows/Settings/AudioSet.h"

#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "GameData/Settings/GameSettingParse.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"

namespace {

constexpr int kFullVolume = 100;
constexpr int kVolumeStep = 5;
constexpr int kResetMusicVolume = 80;
constexpr int kResetEffectVolume = 70;
constexpr int kButtonStates = 4;

constexpr struct {
    const char* name;
    bool GameAudioSetting::*field;
    bool inverted;  ///< The box says "on", the field "mute".
} kSwitches[] = {
    {"Check_AllMute", &GameAudioSetting::m_bAllMute, false},
    {"Check_BGMMute", &GameAudioSetting::m_bBGMMute, true},
    {"Check_SEMute", &GameAudioSetting::m_bSEMute, true},
    {"Check_MiniMute", &GameAudioSetting::m_bMiniMute, false},
};

// ResetAudioSetting copies just the fields named in this table and the one above, so a new field
// needs a row to get from the saved setting into the draft.
constexpr struct {
    const char* name;
    int GameAudioSetting::*field;
} kVolumes[] = {
    {"RangeBGMVol", &GameAudioSetting::m_nBGMVol},
    {"RangeSEVol", &GameAudioSetting::m_nSEVol},
};

// The window may outlive the managers when the application ends, hence no GetInstance in these two.

const GameAudioSetting* GetSaved()
{
    GameSettingParse* settings = GameSettingParse::PeekInstance();
    return settings ? settings->GetGameAudioSetting() : nullptr;
}

void MakeHeard(const GameAudioSetting& setting)
{
    if (auto* banks = CSoundManagerCL::PeekInstance())
        banks->ApplySetting(setting);
    if (auto* files = CSoundHelp::PeekInstance())
        files->ApplySetting(setting);
}

void MakeSlider(RDWnd2DScrollBarVCL& bar)
{
    bar.SetNoUpDownBtn();
    bar.UpdataScrollImage();
    if (RDWnd2DButtonCL* thumb = bar.GetThumbBtn()) {
        // State 0 keeps its image; states 1 to 3 are set to texture 0.
        for (int state = 1; state < kButtonStates; ++state)
            thumb->SetTexture(state, 0);
    }
    bar.SetRangeM(0, kFullVolume);
    bar.SetStep(kVolumeStep);
}

}  // namespace

AudioSet::AudioSet(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    BuildScript("AudioSet");
    BindSwitches();
    BindVolumes();
    OnTap("OK", &AudioSet::OK_OnLButtonUp);
    OnTap("Cancle", &AudioSet::Cancle_OnLButtonUp);
    OnTap("Close", &AudioSet::Cancle_OnLButtonUp);
    OnTap("Reset", &AudioSet::Reset_OnLButtonUp);
    // Comes after BindVolumes, so that the sliders have their range of 0 to 100 before positions
    // are set.
    ResetAudioSetting();
}

AudioSet::~AudioSet()
{
    if (const GameAudioSetting* saved = GetSaved())
        MakeHeard(*saved);
}

void AudioSet::BindSwitches()
{
    for (const auto& row : kSwitches) {
        // The row may be captured by reference because the table has static storage and outlives
        // the window.
        Bind(row.name, WndEvent::CheckChange, [this, &row] {
            // For an inverted row a ticked box gives true != true, so the mute field becomes
            // false; for a plain row it gives true != false, so the field becomes true. ShowDraft
            // uses the same comparison to get from field to box.
            if (const auto* check = Child<RDWnd2DCheckCL>(row.name))
                m_draft.*row.field = check->GetCheckM() != row.inverted;
            MakeHeard(m_draft);
        });
    }
}

void AudioSet::BindVolumes()
{
    for (const auto& row : kVolumes) {
        auto* bar = Child<RDWnd2DScrollBarVCL>(row.name);
        if (!bar)
            continue;
        MakeSlider(*bar);
        Bind(row.name, WndEvent::ScrollChange, [this, bar, &row] {
            m_draft.*row.field = bar->GetCurPos();
            MakeHeard(m_draft);
        });
    }
}

void AudioSet::ResetAudioSetting()
{
    if (const GameAudioSetting* saved = GetSaved()) {
        for (const auto& row : kSwitches)
            m_draft.*row.field = saved->*row.field;
        for (const auto& row : kVolumes)
            m_draft.*row.field = saved->*row.field;
        // The sliders are moved without an event in ShowDraft, so the restored volumes have to be
        // applied here.
        MakeHeard(m_draft);
    }
    ShowDraft();
}

void AudioSet::ShowDraft()
{
    for (const auto& row : kSwitches) {
        if (auto* check = Child<RDWnd2DCheckCL>(row.name))
            check->SetCheckM(m_draft.*row.field != row.inverted);
    }
    for (const auto& row : kVolumes) {
        if (auto* bar = Child<RDWnd2DScrollBarVCL>(row.name))
            bar->SetCurPosNoEvent(m_draft.*row.field);
    }
}

void AudioSet::OK_OnLButtonUp()
{
    // Saved before closing, since the destructor applies whatever is saved by then.
    GameSettingParse::GetInstance()->SaveGameAudioSetting(&m_draft);
    CloseM();
}

void AudioSet::Cancle_OnLButtonUp()
{
    ResetAudioSetting();
    CloseM();
}

void AudioSet::Reset_OnLButtonUp()
{
    // Apart from the two volumes, the fields keep the defaults of GameAudioSetting, so the
    // switches are reset too. This is saved at once, and a later cancel does not bring the former
    // values back.
    GameAudioSetting usual;
    usual.m_nBGMVol = kResetMusicVolume;
    usual.m_nSEVol = kResetEffectVolume;
    GameSettingParse::GetInstance()->SaveGameAudioSetting(&usual);
    ResetAudioSetting();
}

/*
 * Fills the basic page from the stored settings, and handles zoom, volume and the copying of the
 * account itself. The constructor builds the controls from the script first, since the later steps
 * look them up by name. Zoom goes to GameStatus and then to the scene. A volume goes through
 * SetVolume, which stores it and hands the audio settings to both sound classes. The account
 * controls are shown for one type of login and hidden for the others.
 */
#include "Classes/Windows/Settings/GameSettingBasic.h"

#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Device.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

// Ties the controls of one volume to its setting. The pointer to member lets the same code serve
// music and effects.
struct GameSettingBasic::Volume {
    const char* slider;
    const char* otherSlider;  ///< What some scripts call it.
    const char* edit;
    int GameAudioSetting::*field;
};

namespace {

constexpr int kFullPercent = 100;
constexpr int kMaxZoomPercent = 200;

constexpr char kAccountCaption[] = "PlatFormDesc";
constexpr char kAccountId[] = "PlatFormID";
constexpr char kCopyButton[] = "CopyInfoButton";
constexpr int kTextCopy = 340;
constexpr int kTextAccount = 341;
constexpr int kAccountZOrder = 100;
constexpr RDColor kAccountColor = 0xFFFCECBC;

std::string PercentText(int percent)
{
    return std::to_string(percent) + '%';
}

void SetVolume(int GameAudioSetting::*field, int percent)
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    GameAudioSetting* audio = settings.GetGameAudioSetting();
    // Without audio settings the change is dropped, and neither sound class is told.
    if (!audio)
        return;
    audio->*field = percent;
    settings.SaveGameAudioSetting();
    CSoundManagerCL::GetInstance()->ApplySetting(*audio);
    CSoundHelp::GetInstance()->ApplySetting(*audio);
}

/// Until the player has chosen, the scripts decide on a second joystick; a floating joystick never has one.
void SettleTwoRockers(GameBasicSetting& setting)
{
    // A stored choice of two joysticks together with a floating one therefore ends as off. The
    // result is written into the setting itself, so the check boxes show what really applies.
    const bool wanted = setting.m_SettedTwoRocker ? setting.IsOn(GameBasicSetting::kTwoRockers)
                                                  : LuaAux::GetLuaGlobal("ShowTwoRocker", false);
    setting.SetSwitch(GameBasicSetting::kTwoRockers, wanted && setting.IsOn(GameBasicSetting::kFixedRocker));
}

}  // namespace

GameSettingBasic::GameSettingBasic(const std::string& name, RDWnd2DBaseCL* parent) : SettingPage(name, parent)
{
    BuildFromScript(*this, "GameSettingBasic");
    ShowSwitches();
    BindZoom();
    ShowAccount();
    BindSound();
}

void GameSettingBasic::ShowSwitches()
{
    if (GameBasicSetting* setting = GameSettingParse::GetInstance()->GetGameBasicSetting()) {
        // Must come before the loop, which would otherwise show the joystick switch as it was
        // before it was settled.
        SettleTwoRockers(*setting);
        for (size_t i = 0; i < GameBasicSetting::kSwitchCount; ++i)
            ShowCheck(Numbered("Check", i), setting->IsOn(static_cast<int>(i)));
    }
    // This state comes from the scene, not from the stored switches. Being set after the loop, it
    // wins over anything the loop put into the same box.
    ShowCheck(Numbered("Check", GameBasicSetting::kMonsterHpText), GameSence::GetInstance()->GetShowMonsterHpText());

    RDWndBaseCL* autoSkill = FindChildM(Numbered("Check", GameBasicSetting::kWarriorAutoSkill));
    if (autoSkill && !GameStatus::GetInstance()->m_warriorAutoSkill)
        autoSkill->SetVisibleM(false);
}

void GameSettingBasic::BindZoom()
{
    const auto percent = static_cast<int>(GameStatus::GetInstance()->GetSceneScale() * kFullPercent);
    BindText("EditScale", std::to_string(percent), [this](const std::string& text) {
        const int typed = StringHelper::stringToInt(text);
        // Typing 250 gives 200: the field is rewritten and the scale becomes 2.0. Typing 15 gives
        // 100: the scale becomes 1.0, but the field still reads 15 until Enter puts the scale in
        // use back into it.
        const int wanted = std::clamp(typed, kFullPercent, kMaxZoomPercent);
        // Further digits only make a number above the range larger, so the field takes the most at once; one below
        // it may still be on its way, and is mended when it is entered.
        if (typed > kMaxZoomPercent)
            SetChildGbk("EditScale", std::to_string(wanted));
        GameStatus::GetInstance()->SetSceneScale(static_cast<float>(wanted) / kFullPercent);
        // The scene is told after GameStatus has the new scale, as the call itself carries no
        // value.
        GameSence::GetInstance()->SetSceneScale();
    });
    Bind("EditScale", WndEvent::EditKeyEnter, [this] {
        SetChildGbk("EditScale",
                    std::to_string(static_cast<int>(GameStatus::GetInstance()->GetSceneScale() * kFullPercent)));
    });
}

void GameSettingBasic::BindSound()
{
    const GameAudioSetting* audio = GameSettingParse::GetInstance()->GetGameAudioSetting();
    if (!audio)
        return;
    BindVolume({"SlideScale2", "SlideScaleBGM", "EditScale2", &GameAudioSetting::m_nBGMVol}, audio->m_nBGMVol);
    BindVolume({"SlideScale3", "SlideScaleEffVolume", "EditScale3", &GameAudioSetting::m_nSEVol}, audio->m_nSEVol);
    // The box means sound on, the setting means mute, so the value is inverted for the box and for
    // the script global alike.
    ShowCheck("Sound", !audio->m_bAllMute);
    LuaAux::SetLuaGlobal("GameSoundOn", !audio->m_bAllMute);
}

void GameSettingBasic::BindVolume(const Volume& volume, int percent)
{
    // A stored value outside 0 to 100 is only shown clamped; the setting itself changes when the
    // player moves the slider or types.
    percent = std::clamp(percent, 0, kFullPercent);
    // The handlers copy the Volume, because the caller passes a temporary that is gone by the time
    // they run.
    BindSlider(volume.slider, percent, [this, volume](int chosen) {
        SetChildGbk(volume.edit, PercentText(chosen));
        SetVolume(volume.field, chosen);
    });
    BindText(volume.edit, PercentText(percent), [this, volume](const std::string& text) {
        // Typing 130 sets the slider and the setting to 100 but leaves the field as typed. Both
        // slider names are tried, and a name that the script does not use is passed over.
        const int typed = std::clamp(StringHelper::stringToInt(text), 0, kFullPercent);
        ShowPercent(volume.slider, typed);
        ShowPercent(volume.otherSlider, typed);
        SetVolume(volume.field, typed);
    });
}

void GameSettingBasic::ShowAccount()
{
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    if (account && account->m_LastLoginAccoutType == AccountSetting::kWeChatLogin) {
        // A caption that the script already has keeps its own text, whereas the account id is
        // always replaced.
        ShowAccountField(kAccountCaption, 275, 100, Text(kTextAccount), false);
        ShowAccountField(kAccountId, 360, 400, GameStatus::GetInstance()->m_loginAccount, true);
        // The button is made only if the script has none, and before OnTap, which needs it to
        // exist.
        if (!FindChildM(kCopyButton))
            AddCopyButton();
        OnTap(kCopyButton, &GameSettingBasic::OnCopyWXinfo);
        return;
    }
    // The script may have placed these controls itself, so they are hidden for other logins, and
    // also when there is no account setting.
    for (const char* name : {kAccountCaption, kAccountId, kCopyButton}) {
        if (RDWndBaseCL* control = FindChildM(name))
            control->SetVisibleM(false);
    }
}

void GameSettingBasic::ShowAccountField(const std::string& name, int x, int width, const std::string& text,
                                        bool replacesText)
{
    constexpr int kTop = 65;
    constexpr int kHeight = 100;
    auto* field = FindChild<RDWnd2DEditCL>(name);
    if (!field) {
        field = new RDWnd2DEditCL(name, this, x, kTop, width, kHeight);
        field->AttachNode(kAccountZOrder);
        field->SetTextColor(kAccountColor);
        // A field made here has no text yet, so it takes the given one whatever the caller asked
        // for.
        replacesText = true;
    }
    if (replacesText)
        field->SetTextM(text);
    field->SetCanEdit(false);
    field->SetVisibleM(true);
}

void GameSettingBasic::AddCopyButton()
{
    constexpr uint32_t kImage = 1853800042;
    auto* button = new RDWnd2DButtonCL(kCopyButton, this, kImage, 650, 90, 80, 40, 0);
    button->AttachNode(kAccountZOrder);
    button->SetTextColorM(kAccountColor);
    SetControlUtf8(button, Text(kTextCopy));
}

void GameSettingBasic::OnCopyWXinfo()
{
    // Control texts are GBK here, while the clipboard is given UTF-8.
    Engine::SetClipboardText(StringHelper::convertGBKToUTF8(GetChildText(kAccountId), true));
}

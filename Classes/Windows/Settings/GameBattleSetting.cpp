/*
 * Shows the role's battle setting in the page's controls and saves each change as it is made. The
 * constructor reads the held data once, or the defaults when there is none. The handlers keep no
 * pointer to that data: each goes through Change, which fetches it again, edits one field and
 * saves.
 */
#include "Classes/Windows/Settings/GameBattleSetting.h"

#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"

namespace {

using Data = GameBattleSettingData;

/// For the boxes that have no title of their own.
constexpr WordingKey kTitles[Data::kSwitchCount] = {
    WordingKey("自动野蛮"),
    WordingKey("自动烈火"),
    WordingKey("持续流光护盾"),
    WordingKey("持续地煞镇魔咒"),
    WordingKey("自动隐身"),
    WordingKey("持续天罡护体咒"),
    WordingKey(""),
    WordingKey(""),
    WordingKey("智能月弧弯刀"),
    WordingKey("自动红绿毒"),
    WordingKey("自动太极玄清"),
};

constexpr int kFunctionKeys = 8;
constexpr uint32_t kLayoutListImage = 1901900038;

/// Edits the role's setting, if there is one, and saves it.
void Change(const std::function<void(Data&)>& edit)
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    // Without data the edit is dropped and nothing is saved, so on a page that shows the defaults
    // the controls have no lasting effect.
    if (Data* data = settings.GetGameBattleSettingData()) {
        edit(*data);
        settings.SaveGameBattleSettingData();
    }
}

}  // namespace

GameBattleSetting::GameBattleSetting(const std::string& name, RDWnd2DBaseCL* parent) : SettingPage(name, parent)
{
    const bool fromLayout = BuildFromLayoutOrScript(*this, "GameBattleSetting");
    const Data usual;
    const Data* held = GameSettingParse::GetInstance()->GetGameBattleSettingData();
    const Data& shown = held ? *held : usual;

    // The saved list may be shorter than the number of switches: with 8 saved values, switch 8
    // shows as off.
    for (size_t i = 0; i < Data::kSwitchCount; ++i)
        BindSwitch(i, i < shown.m_BattleSettingData.size() && shown.m_BattleSettingData[i], fromLayout);
    BindKey(shown.m_SelectIndex, fromLayout);
    if (FindChildM("Edit0"))
        BindNumber("Edit0", shown.m_DelayTime,
                   [](int delay) { Change([=](Data& data) { data.m_DelayTime = delay; }); });
}

void GameBattleSetting::BindSwitch(size_t index, bool on, bool fromLayout)
{
    const std::string name = Numbered("Check", index);
    auto* check = FindChild<RDWnd2DCheckCL>(name);
    if (!check)
        return;
    if (fromLayout)
        ColorTitle(name);
    if (check->GetTextM().empty())
        SetControlUtf8(check, Wording(kTitles[index]));
    BindCheck(name, on, [index](bool checked) {
        Change([=](Data& data) {
            // The list is grown before the write, or a short one would be indexed past its end.
            // The maximum keeps a longer list from being cut.
            data.m_BattleSettingData.resize(std::max(data.m_BattleSettingData.size(), Data::kSwitchCount));
            data.m_BattleSettingData[index] = checked;
        });
    });
}

void GameBattleSetting::BindKey(int selected, bool fromLayout)
{
    RDWnd2DComboBoxCL* keys =
        BindCombo("Combox0", [](int row) { Change([=](Data& data) { data.m_SelectIndex = row; }); });
    if (!keys)
        return;
    if (fromLayout)
        keys->SetListFillImage(kLayoutListImage, true);
    for (int key = 0; key < kFunctionKeys; ++key)
        keys->AddString(Numbered("F", key + 1), key);
    // Selected once the rows exist. The saved value is the row, counted from 0, so 2 shows F3.
    keys->SetCurSelect(selected);
}

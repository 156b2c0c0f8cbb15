/*
 * Shows the stored protection rows in numbered controls and passes changes on to the local player.
 * Nearly every control leads to UpdataPlayerProtectData, which reads the switches and intervals of
 * all rows back into the settings and then has the player load them. The mode box goes through
 * DataTypeCheckChange first, because the threshold texts depend on the mode. Nothing is written to
 * disk on the way; the destructor asks the store to save.
 */
#include "Classes/Windows/Settings/GameProtectSetting.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

using Data = GameProtectSettingData;

/// With every row present; null without a role.
Data* GetData()
{
    Data* data = GameSettingParse::GetInstance()->GetGameProtectSettingData();
    if (data)
        data->FillRows();
    return data;
}

}  // namespace

GameProtectSetting::GameProtectSetting(const std::string& name, RDWnd2DBaseCL* parent) : SettingPage(name, parent)
{
    BuildFromScript(*this, "GameProtectSetting");
    const Data* data = GetData();
    if (!data)
        return;
    BindCheck("DataType", data->m_UseHPRate, [this](bool) { DataTypeCheckChange(); });
    for (size_t row = 0; row < Data::kRowCount; ++row) {
        BindRow(*data, row);
        BindCandidates(*data, row);
    }
}

GameProtectSetting::~GameProtectSetting()
{
    // PeekInstance may give null, and then there is nothing left to save to.
    if (GameSettingParse* settings = GameSettingParse::PeekInstance())
        settings->SaveGameProtectSettingData();
}

void GameProtectSetting::BindRow(const Data& data, size_t row)
{
    // The handler ignores the new value and rereads the whole page. Its generic parameter lets it
    // serve the bool, text and number bindings alike.
    const auto update = [this](const auto&) { UpdataPlayerProtectData(); };
    BindCheck(Numbered("Check", row), data.m_CheckData[row], update);
    BindText(Numbered("HPEdit", row), ThresholdText(data, row), update);
    BindNumber(Numbered("DelayEdit", row), data.m_DelayTime[row], update);
}

std::string GameProtectSetting::ThresholdText(const Data& data, size_t row)
{
    // Rates and plain values are kept in separate arrays, so a change of mode shows the other
    // number and converts nothing.
    return std::to_string(data.m_UseHPRate ? data.m_HPRateData[row] : data.m_HPData[row]);
}

void GameProtectSetting::BindCandidates(const Data& data, size_t row)
{
    if (RDWnd2DComboBoxCL* combo = BindCombo(Numbered("Combox", row), [this](int) { UpdataPlayerProtectData(); }))
        AddCandidates(*combo, data, row);
}

/// An item that the table lacks gets no line, so each line's id is its place among the candidates.
void GameProtectSetting::AddCandidates(RDWnd2DComboBoxCL& combo, const Data& data, size_t row)
{
    const std::vector<int>& candidates = data.Candidates(row);
    int lines = 0;
    int chosenLine = 0;
    for (int place = 0; place < std::ssize(candidates); ++place) {
        const DATA::Item* item = DBManager::GetInstance()->GetItemData(static_cast<uint16_t>(candidates[place]));
        if (!item)
            continue;
        if (place == data.m_SelectDataIndex[row])
            chosenLine = lines;
        combo.AddString(std::string(TextOf(item->name)), place);
        ++lines;
    }
    combo.SetCurSelect(chosenLine);
}

void GameProtectSetting::DataTypeCheckChange()
{
    Data* data = GetData();
    if (!data)
        return;
    // The mode is flipped, not read from the box, so this must run exactly once for each change.
    // It comes before the texts, since ThresholdText looks at the mode.
    data->m_UseHPRate = !data->m_UseHPRate;
    for (size_t row = 0; row < Data::kRowCount; ++row)
        SetChildGbk(Numbered("HPEdit", row), ThresholdText(*data, row));
    UpdataPlayerProtectData();
}

void GameProtectSetting::UpdataPlayerProtectData()
{
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    // Without a player the settings stay untouched too, not just the player.
    Data* data = player ? GetData() : nullptr;
    if (!data)
        return;
    for (size_t row = 0; row < Data::kRowCount; ++row) {
        const auto* check = FindChild<RDWnd2DCheckCL>(Numbered("Check", row));
        // A row without a check box counts as switched off, while one without an interval field
        // keeps its stored interval.
        data->m_CheckData[row] = check && check->GetCheckM();
        if (const auto* delay = FindChild<RDWnd2DEditCL>(Numbered("DelayEdit", row)))
            data->m_DelayTime[row] = delay->GetInt();
    }
    player->LoadProtectSettingData();
}

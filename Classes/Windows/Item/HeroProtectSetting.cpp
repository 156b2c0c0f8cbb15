/*
 * Binds rows of controls to the hero's protection settings and carries edits back. A change in a
 * row ends in UpdataPlayerProtectData, which rereads the whole page, stores it in the settings and
 * then loads the hero's live rows from them. The percentage switch goes through
 * DataTypeCheckChange, which flips the mode and refills the thresholds before that same write.
 * m_refilling keeps fields that the code itself fills from starting the write again midway.
 */
#include "Classes/Windows/Item/HeroProtectSetting.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Settings/GameProtectSetting.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

using Data = GameProtectSettingData;

constexpr int kTextRateCut = 174;
constexpr int kMaxRate = 100;
constexpr char kHintName[] = "ProtectHint";
constexpr uint32_t kHealthListImage = 1901900039;
constexpr uint32_t kEscapeListImage = 1901900038;
constexpr size_t kFirstManaRow = 4;
constexpr size_t kFirstEscapeRow = 8;

/// With every row present; null without a role.
Data* GetData()
{
    Data* data = GameSettingParse::GetInstance()->GetHeroProtectSettingData();
    if (data)
        data->FillRows();
    return data;
}

/// A hero cannot flee: its last two rows guard its health and its mana.
int KindOfRow(size_t row)
{
    // Rows 0 to 3 guard health and 4 to 7 mana; of the last two, 8 guards health and 9 mana.
    if (row < kFirstManaRow)
        return ProtectData::kHealth;
    if (row < kFirstEscapeRow)
        return ProtectData::kMana;
    return row == kFirstEscapeRow ? ProtectData::kHealth : ProtectData::kMana;
}

}  // namespace

HeroProtectSetting::HeroProtectSetting(const std::string& name, RDWndBaseCL* parent) : SettingPage(name, parent)
{
    Build("HeroProtectSetting");
    const Data* data = GetData();
    if (!data)
        return;
    // The new state of the box is not passed on, as DataTypeCheckChange flips the stored mode
    // itself. Both start out equal and stay so as long as each change calls it once.
    BindCheck("DataType", data->m_UseHPRate, [this](bool) { DataTypeCheckChange(); });
    SetChildGbk("DataType", GbkWording("使用百分比"));
    for (size_t row = 0; row < Data::kRowCount; ++row) {
        BindRow(*data, row);
        BindCandidates(*data, row);
    }
}

HeroProtectSetting::~HeroProtectSetting()
{
    if (GameSettingParse* settings = GameSettingParse::PeekInstance())
        settings->SaveHeroProtectSettingData();
}

void HeroProtectSetting::BindRow(const Data& data, size_t row)
{
    const auto update = [this](const auto&) {
        if (!m_refilling)
            UpdataPlayerProtectData();
    };
    BindCheck(Numbered("Check", row), data.m_CheckData[row], update);
    BindText(Numbered("HPEdit", row), GameProtectSetting::ThresholdText(data, row), update);
    BindNumber(Numbered("DelayEdit", row), data.m_DelayTime[row], update);
}

void HeroProtectSetting::BindCandidates(const Data& data, size_t row)
{
    RDWnd2DComboBoxCL* combo = BindCombo(Numbered("Combox", row), [this](int) { UpdataPlayerProtectData(); });
    if (!combo)
        return;
    combo->SetListFillImage(row < kFirstEscapeRow ? kHealthListImage : kEscapeListImage, 1);
    GameProtectSetting::AddCandidates(*combo, data, row);
}

void HeroProtectSetting::DataTypeCheckChange()
{
    Data* data = GetData();
    if (!data)
        return;
    // The fields show the other list as it stands: what they held is not written back first.
    m_refilling = true;
    // Flipped first, because the write below picks its target list by the mode. With 500 stored as
    // an amount and 40 as a rate, switching to percentages shows 40 and leaves 500 stored.
    data->m_UseHPRate = !data->m_UseHPRate;
    for (size_t row = 0; row < Data::kRowCount; ++row)
        SetChildGbk(Numbered("HPEdit", row), GameProtectSetting::ThresholdText(*data, row));
    // A direct call is not held back by m_refilling, which only the bound handlers test.
    UpdataPlayerProtectData();
    m_refilling = false;
}

void HeroProtectSetting::UpdataPlayerProtectData()
{
    const RDSmartPtr<PlayerHeroCL> hero = GameSence::GetInstance()->GetPlayerHero();
    Data* data = hero ? GetData() : nullptr;
    // Without a hero nothing is written, not even into the settings.
    if (!data)
        return;
    bool rateCut = false;
    for (size_t row = 0; row < Data::kRowCount; ++row) {
        const auto* check = FindChild<RDWnd2DCheckCL>(Numbered("Check", row));
        // A missing switch counts as off, whereas a missing combo or field keeps the stored value.
        data->m_CheckData[row] = check && check->GetCheckM();
        if (const auto* combo = FindChild<RDWnd2DComboBoxCL>(Numbered("Combox", row))) {
            const auto place = static_cast<int>(combo->GetCurSelectID());
            if (place >= 0 && place < std::ssize(data->Candidates(row)))
                data->m_SelectDataIndex[row] = place;
        }
        if (auto* threshold = FindChild<RDWnd2DEditCL>(Numbered("HPEdit", row))) {
            int value = threshold->GetInt();
            // Only percentages have an upper limit: a rate of 150 becomes 100 in the field and in
            // the settings, while an amount of 150 stays.
            if (data->m_UseHPRate && value > kMaxRate) {
                value = kMaxRate;
                rateCut = true;
                m_refilling = true;
                threshold->SetInt(value);
                m_refilling = false;
            }
            (data->m_UseHPRate ? data->m_HPRateData : data->m_HPData)[row] = value;
        }
        if (const auto* delay = FindChild<RDWnd2DEditCL>(Numbered("DelayEdit", row)))
            data->m_DelayTime[row] = delay->GetInt();
        ProtectData& live = hero->GetProtectData()[row];
        // Has to follow the writes above, as it reads the row from the settings. A row that is off
        // stays off; otherwise its place decides the kind.
        live.Load(*data, row);
        if (live.kind != ProtectData::kOff)
            live.kind = KindOfRow(row);
    }
    // Asked after the loop, so one message covers all the rows that were cut.
    if (rateCut)
        MessageBoxCL::Show(Text(kTextRateCut), MessageBoxCL::kPlain, MessageBoxCL::kOkOnly, kHintName);
}

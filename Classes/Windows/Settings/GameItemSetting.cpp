/*
 * Binds the ground item switches and the level to the stored filter, and keeps this page's own
 * copy of the item list. A switch or the level is stored as soon as it changes. The list is
 * handled differently: changes to it stay in m_items until SaveSetting turns its flags into
 * m_CheckInfo and saves them.
 */
#include "Classes/Windows/Settings/GameItemSetting.h"

#include "Classes/App/GameStatus.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/ItemFlags.h"
#include "GameData/Settings/SettingHost.h"

namespace {

using Filter = GameItemSettingData;

constexpr std::pair<const char*, bool Filter::*> kSwitches[] = {
    {"CheckAuto", &Filter::m_Auto},   {"CheckGold", &Filter::m_Gold},       {"CheckMaterial", &Filter::m_Material},
    {"CheckOther", &Filter::m_Other}, {"CheckConsume", &Filter::m_Consume}, {"CheckWarrior", &Filter::m_Warrior},
    {"CheckMage", &Filter::m_Mage},   {"CheckTao", &Filter::m_Tao},
};

Filter& GetFilter()
{
    return *GameSettingParse::GetInstance()->GetGameItemSettingData();
}

template <class T>
void Save(T Filter::*field, const T& value)
{
    GetFilter().*field = value;
    GameSettingParse::GetInstance()->SaveGameItemSettingData();
}

void ShowAllNames(bool show)
{
    // The page takes the box's first state from GameStatus, so that value has to change together
    // with the stored one.
    GameStatus::GetInstance()->m_showAllItemNames = show;
    Save(&Filter::m_ShowAllItemName, show);
}

}  // namespace

GameItemSetting::GameItemSetting(const std::string& name, RDWnd2DBaseCL* parent) : SettingPage(name, parent)
{
    if (BuildFromLayoutOrScript(*this, "GameItemSetting")) {
        ColorTitle("Check0");
        ColorTitle("Check1");
    }
    BindCheck("Check1", GameStatus::GetInstance()->m_showAllItemNames, ShowAllNames);
    for (const auto& [control, field] : kSwitches)
        BindCheck(control, GetFilter().*field, [field](bool on) { Save(field, on); });
    BindText("EditLevel", GetFilter().m_Level, [](const std::string& level) { Save(&Filter::m_Level, level); });
}

std::vector<DefaultItemData>& GameItemSetting::OnInitList()
{
    // The defaults are copied first and the player's flags laid over them. This happens only while
    // the list is empty, so later calls keep changes that are not saved yet.
    if (m_items.empty()) {
        m_items = *GameSettingParse::GetInstance()->GetDefalultItemSettingData();
        ReadItemFlags(GetFilter().m_CheckInfo, m_items);
    }
    return m_items;
}

void GameItemSetting::SaveSetting()
{
    // OnInitList fills the list if nothing has asked for it yet; without that, the flags would be
    // written from an empty list.
    GetFilter().m_CheckInfo = WriteItemFlags(OnInitList());
    SettingHost::GetInstance()->OnGroundItemFlags(m_items);
    GameSettingParse::GetInstance()->SaveGameItemSettingData();
}

// The ground-item filter and the default item list that it follows.
#include "GameData/Settings/GameSettingParse.h"

#include "Foundation/Text/Format.h"
#include "GameData/Settings/ItemFlags.h"
#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingHost.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Platform/Engine/FileSystem.h"

namespace {

constexpr std::string_view kItemFile = "Config/GameItemSettingData.xml";

void ResetToDefaults(GameItemSettingData& setting, const std::vector<DefaultItemData>& items)
{
    setting.m_CheckInfo = WriteItemFlags(items);
    setting.m_PickAllItem = SettingHost::GetInstance()->GetScriptFlag("PickUpAllItem", true);
    setting.m_ShowAllItemName = SettingHost::GetInstance()->GetScriptFlag("ShowAllItemName", true);
}

}  // namespace

const std::vector<DefaultItemData>* GameSettingParse::GetDefalultItemSettingData()
{
    if (m_defaultItems)
        return &*m_defaultItems;
    // Held before it is filled, so a call without an item table keeps an empty list, which later
    // calls return.
    auto& items = m_defaultItems.emplace();
    if (const DATA::ItemConfig* table = DBManager::GetInstance()->GetItemConfig()) {
        for (const DATA::Item* item : table->records) {
            // Table order is kept, because the saved flags are matched by position; a change to
            // this filter shifts them.
            if (item->whetherShowinHack) {
                items.push_back({std::string(TextOf(item->name)), item->id, item->whetherPick, item->whetherShowinEarth,
                                 item->whetherAcuraTip});
            }
        }
    }
    return &items;
}

GameItemSettingData* GameSettingParse::GetGameItemSettingData()
{
    if (m_items)
        return m_items.get();
    // Has to be set before the save below, which calls this getter again and would otherwise
    // recurse without end.
    m_items = std::make_unique<GameItemSettingData>();
    // A copy, so that the saved flags do not overwrite the shared defaults.
    std::vector<DefaultItemData> items = *GetDefalultItemSettingData();
    // The entries carry no ids, so they only mean something for a list of the same length.
    if (m_items->Load(SettingFiles::InArea(kItemFile)) && m_items->m_CheckInfo.size() == items.size()) {
        ReadItemFlags(m_items->m_CheckInfo, items);
    } else {
        ResetToDefaults(*m_items, items);
        SaveGameItemSettingData();
    }
    SettingHost::GetInstance()->OnGroundItemFlags(items);
    // These two override what the file or the script gave, whenever the setting is first loaded;
    // the file takes them at the next save.
    m_items->m_Auto = true;
    m_items->m_PickAllItem = true;
    return m_items.get();
}

void GameSettingParse::SaveGameItemSettingData(const GameItemSettingData*)
{
    Engine::FileSystem::CreateDirectories(SettingFiles::InArea("Config"));
    // The getter loads the setting if none is held, so a save that comes first writes the file's
    // values or the defaults, not a blank object.
    GetGameItemSettingData()->Save(SettingFiles::InArea(kItemFile));
}

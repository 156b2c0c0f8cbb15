/*
 * Gives the slots their positions once, at construction, and later empties their contents without
 * removing any slot. ResetData covers the part that is filled again on entering the game; leaving
 * the game runs it too and then empties the role skills, shop, warehouses and stall.
 */
#include "Classes/DataMgr/GUIDataManager.h"

#include "Classes/Connection/CNetMgr.h"
#include "Network/Protocol/Messages/SkillMessages.h"

#include <ranges>

namespace {

void Number(auto&& slots, SiteRange positions)
{
    int position = positions.first;
    for (ItemGUIData& slot : slots)
        slot.m_nPos = position++;
}

// For windows whose slots have a fixed kind and count as filled from the start.
void NumberAndOpen(auto&& slots, SiteRange positions, ItemDataKind kind)
{
    Number(slots, positions);
    for (ItemGUIData& slot : slots) {
        slot.m_nKind = kind;
        slot.m_bFilled = true;
    }
}

void MakeSlots(RoleEquimentData& equipment)
{
    // Indexing the map creates the entry. Later clearing touches only the values, so the set of
    // sites stays complete.
    for (const SiteRange sites : {kEquipSites, kMoreEquipSites}) {
        for (int site = sites.first; site <= sites.Last(); ++site)
            equipment[site].m_nPos = site;
    }
}

void Clear(auto&& slots)
{
    for (ItemGUIData& slot : slots)
        slot.ClearData();
}

// Leaves the position, kind and filled mark alone, so a skill slot can be used again without being
// set up anew.
void ForgetSkills(std::span<ItemGUIDataCL> slots)
{
    for (ItemGUIData& slot : slots) {
        slot.m_nConfigID = 0;
        slot.m_nIconID = 0;
    }
}

void AddOnce(std::vector<int>& titles, int id)
{
    // Id 0 is no title, and a title that is already held keeps its place in the order.
    if (id != 0 && std::ranges::find(titles, id) == titles.end())
        titles.push_back(id);
}

}  // namespace

GUIDataManager::GUIDataManager()
{
    Number(m_skillBar, kSkillBarPositions);
    Number(m_package, kPackageSites);
    Number(m_heroPackage, kHeroPackageSites);
    Number(m_packTools, kPackToolSites);
    for (RoleEquimentData* equipment : {&m_roleEquipment, &m_heroEquipment, &m_targetEquipment})
        MakeSlots(*equipment);
    NumberAndOpen(m_roleSkills, kRoleSkillPositions, kItemDataSkill);
    NumberAndOpen(m_heroSkills, kHeroSkillPositions, kItemDataSkill);
    // The two spans share one array whose size is the sum of both counts, so they meet without
    // overlapping.
    NumberAndOpen(std::span(m_shop).first(kShopPositions.count), kShopPositions, kItemDataItem);
    NumberAndOpen(std::span(m_shop).last(kSecondHandPositions.count), kSecondHandPositions, kItemDataItem);
    NumberAndOpen(m_wareHouse, kWareHouseSites, kItemDataItem);
    NumberAndOpen(m_advWareHouse, kAdvWareHouseSites, kItemDataItem);
}

void GUIDataManager::AddTitle(int id)
{
    AddOnce(m_playerTitles, id);
}

void GUIDataManager::AddHeroTitle(int id)
{
    AddOnce(m_heroTitles, id);
}

void GUIDataManager::ResetData()
{
    // Slots of the bar lose their kind as well, while the hero's skill slots below keep the one
    // set at construction.
    ForgetSkills(m_skillBar);
    for (ItemGUIData& slot : m_skillBar)
        slot.m_nKind = 0;
    Clear(m_package);
    Clear(m_heroPackage);
    Clear(m_packTools);
    for (RoleEquimentData* equipment : {&m_roleEquipment, &m_heroEquipment, &m_targetEquipment})
        Clear(std::views::values(*equipment));
    Clear(m_trade);
    ForgetSkills(m_heroSkills);
}

void GUIDataManager::OnQuteGame(bool keepHotKeysUnsaved)
{
    if (!keepHotKeysUnsaved)
        SaveHotKeys();
    ResetData();
    ForgetSkills(m_roleSkills);
    Clear(m_shop);
    for (ItemGUIData& slot : m_shop)
        slot.m_bFilled = false;
    Clear(m_wareHouse);
    Clear(m_advWareHouse);
    Clear(m_stall);
    m_stallGoods.clear();
}

void GUIDataManager::SaveHotKeys() const
{
    auto request = MakeMessage<Proto::ShortcutSet>();
    // The 16-bit keys are sent as their raw bytes, so the host's byte order must be the one of the
    // message. The bit_cast compiles only while both sides have the same size.
    static_assert(std::endian::native == std::endian::little);
    request.hotKeys = std::bit_cast<decltype(request.hotKeys)>(m_hotKeys);
    CNetMgr::GetInstance()->SendPkg(request);
}

// Owns the slot models of the fixed item and skill windows, which outlive those windows.
// GameItemData fills most of them; the handlers and the windows fill the rest.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/StallRecords.h"

#include <array>
#include <map>
#include <vector>

using SkillBarData = std::array<ItemGUIDataCL, kSkillBarPositions.count>;
using PackData = std::array<ItemGUIDataCL, kPackageSites.count>;
using HeroPackData = std::array<ItemGUIDataCL, kHeroPackageSites.count>;
using PackToolData = std::array<ItemGUIDataCL, kPackToolSites.count>;
/// By site; it always holds exactly the 64 equipment sites.
using RoleEquimentData = std::map<int, ItemGUIDataCL>;
using RoleSkillData = std::array<ItemGUIDataCL, kRoleSkillPositions.count>;
using HeroSkillData = std::array<ItemGUIDataCL, kHeroSkillPositions.count>;
/// The shop's own goods, then the second-hand page.
using NpcShopData = std::array<NpcShopGUIDataCL, kShopPositions.count + kSecondHandPositions.count>;
using WareHouseData = std::array<ItemGUIDataCL, kWareHouseSites.count>;
using AdvWareHouseData = std::array<ItemGUIDataCL, kAdvWareHouseSites.count>;
using GameStallData = std::array<ItemGUIDataCL, kOwnStallPositions.count>;

inline constexpr int kTradeSlotsPerSide = 10;
/// The partner's side, then the player's own.
using ItemTradeData = std::array<ItemGUIDataCL, 2 * kTradeSlotsPerSide>;
using SkillHotKeyData = std::array<uint16_t, 16>;

/// One of the goods on the player's own stall.
struct StallItemData {
    uint64_t guid = 0;
    uint64_t price = 0;
    int32_t priceType = Proto::StallPriceType::kGold;
};

class GUIDataManager : public T_Singleton<GUIDataManager> {
public:
    GUIDataManager();

    SkillBarData& GetSkillBarData() { return m_skillBar; }
    PackData& GetPackageData() { return m_package; }
    HeroPackData& GetHeroPackageData() { return m_heroPackage; }
    PackToolData& GetPackToolData() { return m_packTools; }
    RoleEquimentData& GetRoleEquiment() { return m_roleEquipment; }
    RoleEquimentData& GetHeroEquiment() { return m_heroEquipment; }
    /// Of the player who is being inspected.
    RoleEquimentData& GetTarRoleEquiment() { return m_targetEquipment; }
    RoleSkillData& GetRoleSkillData() { return m_roleSkills; }
    HeroSkillData& GetHeroSkillData() { return m_heroSkills; }
    NpcShopData& GetNpcShopData() { return m_shop; }
    WareHouseData& GetWareHouseData() { return m_wareHouse; }
    AdvWareHouseData& GetAdvWareHouseData() { return m_advWareHouse; }
    GameStallData& GetGameStallData() { return m_stall; }
    SkillHotKeyData& GetSkillHotKeyData() { return m_hotKeys; }
    std::vector<StallItemData>& GetStallItemData() { return m_stallGoods; }
    ItemTradeData& GetItemTradeData() { return m_trade; }

    static constexpr int GetPackageOnePageSize() { return kPackagePageSize; }
    static constexpr int GetPageCount() { return kPackageSites.count / kPackagePageSize; }
    static constexpr int GetPackToolCount() { return kPackToolSites.count; }

    // Titles, in the order in which they were won. 0 is no title.
    std::vector<int>& GetPlayerTitles() { return m_playerTitles; }
    std::vector<int>& GetHeroTitles() { return m_heroTitles; }
    void AddTitle(int id);
    void DelTitle(int id) { std::erase(m_playerTitles, id); }
    void AddHeroTitle(int id);
    void DelHeroTitle(int id) { std::erase(m_heroTitles, id); }

    /// Empties what the server sends again on entering the game.
    void ResetData();
    /// Empties every slot. Unless `keepHotKeysUnsaved`, the server is given the hot keys first.
    void OnQuteGame(bool keepHotKeysUnsaved);
    /// Gives the server the skill hot keys.
    void SaveHotKeys() const;

private:
    SkillBarData m_skillBar;
    PackData m_package;
    HeroPackData m_heroPackage;
    PackToolData m_packTools;
    RoleEquimentData m_roleEquipment;
    RoleEquimentData m_heroEquipment;
    RoleSkillData m_roleSkills;
    HeroSkillData m_heroSkills;
    RoleEquimentData m_targetEquipment;
    NpcShopData m_shop;
    WareHouseData m_wareHouse;
    AdvWareHouseData m_advWareHouse;
    GameStallData m_stall;
    SkillHotKeyData m_hotKeys{};
    std::vector<StallItemData> m_stallGoods;
    ItemTradeData m_trade;
    std::vector<int> m_playerTitles;
    std::vector<int> m_heroTitles;
};

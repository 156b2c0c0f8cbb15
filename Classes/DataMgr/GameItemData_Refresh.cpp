// Rebuilds the slot models from the records, and tells the open windows.
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/EnhanceTransfer.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Item/HeroEquiment.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"

#include <ranges>

using Proto::ITEM_INFO;
using ItemList = GameItemData::ItemList;

namespace {

constexpr int kHungrySubType = 14;
constexpr int kUnwatchedSite = 6;  // what is worn there is meant to be used up
constexpr int kLowDurability = 1600;
constexpr int kLowDurabilityShare = 5;

// Copies of what the equip event needs, so that it can be sent after the walk over the records
// without holding on to any of them.
struct OnEquipEventData {
    std::string name;
    uint64_t guid;
    uint16_t itemId;
    uint16_t site;
};

uint32_t PlayersIcon(const DATA::Item& item)
{
    return GameItemData::UsetBigItemIcon ? item.tipsIcon : item.icon;
}

uint32_t HerosIcon(const DATA::Item& item)
{
    ICanvas* canvas = CanvasManagerCL::GetInstance()->GetScreenCanvas();
    // Falls back to the placeholder when there is no canvas yet or the canvas has no texture for
    // the icon.
    return canvas && canvas->GetTexture(item.icon) ? item.icon : kPlaceholderItemIcon;
}

/// The local player or the hero, either of whom may be missing.
struct Owner {
    // Null while the role is missing. Holds is then false for each item, so a rebuild leaves the
    // slots without items instead of failing.
    const CPlayer* role;
    uint32_t (*iconOf)(const DATA::Item&);

    static Owner Player() { return {GameSence::GetInstance()->GetSelfRole(), PlayersIcon}; }
    static Owner Hero() { return {GameSence::GetInstance()->GetHeroRole(), HerosIcon}; }

    bool Holds(const ITEM_INFO& item) const { return role && item.param1 == role->GetID(); }
    bool Wears(const ITEM_INFO& item) const { return Holds(item) && IsEquipSite(item.position); }

    /// False, and no change, for an item without a template.
    bool Fill(ItemGUIData& slot, const ITEM_INFO& item) const
    {
        const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(item.itemId);
        if (!itemTemplate)
            return false;
        // Opens the slot as well, so an item that lies beyond the open slots is still shown.
        slot.m_bFilled = true;
        slot.m_nIconID = iconOf(*itemTemplate);
        slot.m_nCount = item.amount;
        slot.m_nGUID = item.itemGuid;
        slot.m_nConfigID = item.itemId;
        slot.m_nPos = item.position;
        return true;
    }
};

/// Leaves out the item `hiddenGuid`, and answers how many it has placed.
int Rebuild(std::span<ItemGUIDataCL> slots, SiteRange sites, Owner owner, const ItemList& items,
            std::optional<uint64_t> hiddenGuid = {})
{
    // The slots are emptied first and then filled from the records, so an item that has moved or
    // gone leaves nothing behind.
    for (ItemGUIData& slot : slots)
        slot.ClearData();
    int placed = 0;
    for (const ITEM_INFO& item : items) {
        // The Contains test guards the index below, and `slots` must be at least as long as
        // `sites`. An empty `hiddenGuid` differs from each GUID, so nothing is left out then.
        if (owner.Holds(item) && sites.Contains(item.position) && item.itemGuid != hiddenGuid)
            placed += owner.Fill(slots[static_cast<size_t>(sites.IndexOf(item.position))], item);
    }
    return placed;
}

void OpenFirst(std::span<ItemGUIDataCL> slots, int count)
{
    // Opens the first `count` slots and closes the rest: a count of 40 opens indices 0 to 39. It
    // must run before Rebuild, since afterwards it would close slots that Fill has opened further
    // on.
    int index = 0;
    for (ItemGUIData& slot : slots)
        slot.m_bFilled = index++ < count;
}

uint64_t GetCarriedGuid()
{
    return MouseManagerCL::GetInstance()->GetMouseGUIItemData().m_nGUID;
}

bool IsWornOut(const ITEM_INFO& item)
{
    // The limit is a fifth of the maximum, but at least 1600. A maximum of 5000 gives 1000 and so
    // 1600; a maximum of 20000 gives 4000. Durability 0 does not count as about to break.
    const int limit = std::max(kLowDurability, item.maxDurability / kLowDurabilityShare);
    return item.position != kUnwatchedSite && item.durability > 0 && item.durability <= limit;
}

int CountInPackage(const ItemList& items, int itemId)
{
    const Owner player = Owner::Player();
    int count = 0;
    for (const ITEM_INFO& item : items) {
        // Adds up amounts, not records: stacks of 20 and 5 give 25. What lies in the warehouse is
        // left out, as it is outside the package sites.
        if (item.itemId == itemId && player.Holds(item) && kPackageSites.Contains(item.position))
            count += item.amount;
    }
    return count;
}

}  // namespace

void GameItemData::UpdataItemToUI()
{
    // The open package and the hero's open bag mark on each frame what other windows hold; without them the marks
    // would stay as they left them, and an item that a window held and let go would still read as in use elsewhere,
    // as in the merchant's list.
    if (!GetWnd<Package>())
        Package::LockHeldItems();
    if (!GetWnd<HeroPackage>())
        HeroPackage::LockHeldItems();
    // The marks above are brought up to date on each call, the slots below only after a change.
    if (!m_bGUIDataDirty)
        return;
    UpdataPackge();
    UpdataEquiment();
    UpdataSkillBar();
    UpdataWareHouse();
    UpdataAdvWareHouse();
    UpdataHeroPackge();
    UpdataHeroEquiment();
    // Cleared before the windows below are updated, so a change that one of them marks leads to
    // another pass at the next call.
    m_bGUIDataDirty = false;
    if (auto* refine = GetWnd<EquimentEnhance>())
        refine->UpdataProperty();
    if (auto* refine = GetWnd<EquimentEnhance2>())
        refine->UpdataProperty();
    if (auto* identify = GetWnd<EquimentIdentify>())
        identify->UpdataProperty();
    if (auto* transfer = GetWnd<EnhanceTransfer>())
        transfer->UpdataProperty();
    if (auto* sale = GetWnd<FixSellItemGUI>())
        sale->UpdateDataTOGUI();
}

void GameItemData::UpdataPackge()
{
    GUIDataManager& slots = *GUIDataManager::GetInstance();
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    if (player)
        OpenFirst(slots.GetPackageData(), player->GetPakageSiteCount());
    // The item carried on the mouse is hidden, so its slot looks empty meanwhile, and the stored
    // package size does not include it.
    m_nCurPakageSize = Rebuild(slots.GetPackageData(), kPackageSites, Owner::Player(), m_ItemList, GetCarriedGuid());
    Rebuild(slots.GetPackToolData(), kPackToolSites, Owner::Player(), m_ItemList, GetCarriedGuid());
    // The windows come after both rebuilds, so they read package and tool slots of the same state.
    if (auto* package = GetWnd<Package>())
        package->UpdateDataTOGUI();
    if (auto* trade = GetWnd<ItemExchange>())
        trade->UpdateDataTOGUI();
    if (auto* market = GetWnd<DealerWnd>())
        market->OnPackageChange();
    if (player)
        player->OnPackageChange();
}

void GameItemData::UpdataHeroPackge()
{
    HeroPackData& slots = GUIDataManager::GetInstance()->GetHeroPackageData();
    // Without a hero the open slots stay as they are, while Rebuild still empties them, because
    // nobody holds the items.
    if (const RDSmartPtr<PlayerHeroCL> hero = GameSence::GetInstance()->GetPlayerHero())
        OpenFirst(slots, hero->GetPakageSiteCount());
    m_nCurHeroPakageSize = Rebuild(slots, kHeroPackageSites, Owner::Hero(), m_ItemList, GetCarriedGuid());
    if (auto* package = GetWnd<HeroPackage>())
        package->UpdateDataTOGUI();
}

void GameItemData::UpdataWareHouse()
{
    // No hidden GUID is passed, so an item carried on the mouse keeps its place here, unlike in
    // the package.
    Rebuild(GUIDataManager::GetInstance()->GetWareHouseData(), kWareHouseSites, Owner::Player(), m_ItemList);
    if (auto* wareHouse = GetWnd<WareHouse>())
        wareHouse->UpdateDataTOGUI();
}

void GameItemData::UpdataAdvWareHouse()
{
    Rebuild(GUIDataManager::GetInstance()->GetAdvWareHouseData(), kAdvWareHouseSites, Owner::Player(), m_ItemList);
    if (auto* wareHouse = GetWnd<AdvWareHouse>())
        wareHouse->UpdateDataTOGUI();
}

void GameItemData::NoteIfWornOut(const ITEM_INFO& item)
{
    if (!IsWornOut(item))
        return;
    const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(item.itemId);
    // The name is copied as the record has it, in GBK. An item without a template is still noted,
    // with hasHunger false.
    m_BrokenEquimentList.push_back({item.itemGuid, item.itemName.Str(), item.durability, item.maxDurability,
                                    itemTemplate && itemTemplate->subType == kHungrySubType});
}

void GameItemData::UpdataEquiment()
{
    RoleEquimentData& slots = GUIDataManager::GetInstance()->GetRoleEquiment();
    // Remembers who sat where before the slots are cleared; comparing it with the new state below
    // yields the equip events.
    std::map<int, uint64_t> wornBefore;
    for (auto& [site, slot] : slots) {
        wornBefore[site] = slot.m_nGUID;
        slot.ClearData();
    }
    // The hero's step adds to this list without clearing it, so this step has to run before it.
    m_BrokenEquimentList.clear();

    const Owner player = Owner::Player();
    std::vector<OnEquipEventData> putOn;
    for (const ITEM_INFO& item : m_ItemList) {
        if (!player.Wears(item))
            continue;
        NoteIfWornOut(item);
        // Taking the old GUID out marks the site as dealt with. If A stays, nothing is reported;
        // if B replaces A, only B is put on; if the site is empty now, A remains and is reported
        // below as taken off. A site not seen before reads as 0, so its item counts as newly put
        // on.
        if (player.Fill(slots[item.position], item) && std::exchange(wornBefore[item.position], 0) != item.itemGuid)
            putOn.push_back({item.itemName.Str(), item.itemGuid, item.itemId, item.position});
    }

    // The events go out after the walk over m_ItemList, when the slots are complete, because a
    // script handler may call back into the item store.
    for (const uint64_t takenOff : std::views::values(wornBefore)) {
        if (takenOff != 0)
            OnGameLuaEvent(LuaEvent::ItemUnequipped, takenOff);
    }
    for (const auto& [name, guid, itemId, site] : putOn)
        OnGameLuaEvent(LuaEvent::ItemEquipped, StringHelper::convertGBKToUTF8(name, true), guid, itemId, site);
    if (RoleGUI* panel = GetWnd<RoleGUI>())
        panel->UpdateDataTOGUI();
}

void GameItemData::UpdataHeroEquiment()
{
    // Without a hero the slots and the panel are left untouched.
    if (GameSence::GetInstance()->GetPlayerHeroGUID() == 0)
        return;
    RoleEquimentData& slots = GUIDataManager::GetInstance()->GetHeroEquiment();
    for (ItemGUIData& slot : std::views::values(slots))
        slot.ClearData();

    const Owner hero = Owner::Hero();
    for (const ITEM_INFO& item : m_ItemList) {
        if (hero.Wears(item)) {
            // Adds to the notices that UpdataEquiment has begun, so one list serves both player
            // and hero.
            NoteIfWornOut(item);
            hero.Fill(slots[item.position], item);
        }
    }
    if (HeroGUI* panel = GetWnd<HeroGUI>()) {
        if (HeroEquiment* equipment = panel->GetHeroEquiment())
            equipment->UpdateDataTOGUI();
    }
}

void GameItemData::UpdataSkillBar()
{
    const DBManager& tables = *DBManager::GetInstance();
    SkillBarData& slots = GUIDataManager::GetInstance()->GetSkillBarData();
    for (size_t index = 0; index < slots.size(); ++index) {
        ItemGUIData& slot = slots[index];
        // Zeroed first, so a slot whose item or skill is not in the tables shows no icon and no
        // count instead of the old ones.
        slot.m_nIconID = 0;
        slot.m_nCount = 0;
        if (slot.m_nKind == kItemDataItem) {
            // m_nConfigID means an item template or a skill depending on m_nKind. An item that is
            // used up keeps its icon with a count of 0.
            slot.m_nCount = CountInPackage(m_ItemList, slot.m_nConfigID);
            if (const DATA::Item* item = tables.GetItemData(slot.m_nConfigID))
                slot.m_nIconID = PlayersIcon(*item);
        } else if (const DATA::Skill* skill = tables.GetSkillData(slot.m_nConfigID);
                   skill && slot.m_nKind == kItemDataSkill) {
            slot.m_nIconID = static_cast<uint32_t>(skill->icon);
            // A skill has no item GUID, so its place in the bar serves as one: the skill in the
            // fourth slot gets 3.
            slot.m_nGUID = index;
        }
    }
}

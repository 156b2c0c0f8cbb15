/*
 * Keeps the item records in two lists, one for what the local player and its hero own and one for
 * temporary records, and applies changes to the record with the matching GUID. A new record comes
 * in through AddItem, which picks the list by owner, or through AddTempItem. Storing a record also
 * enters its address in a registry, and removal takes it out again, so the two steps must stay
 * paired. Changes to own items set a dirty flag; the slot models are rebuilt later, so the
 * free-slot counts read here lag behind the records until then.
 */
#include "Classes/DataMgr/GameItemData.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/Core/RDWndBaseCL.h"

using Proto::ITEM_INFO;
using ItemList = GameItemData::ItemList;

namespace {

const DATA::Item* TemplateOf(const ITEM_INFO& item)
{
    return DBManager::GetInstance()->GetItemData(item.itemId);
}

/// A decoded record still holds earlier messages' bytes there.
template <size_t K>
void ZeroTail(Proto::Blob<K>& bytes, int length)
{
    // Clears from the stated length up to the capacity K: with K = 8 and a length of 3, bytes 3 to
    // 7 become zero.
    std::fill(bytes.data() + bytes.Bound(length), bytes.data() + K, uint8_t{0});
}

void ZeroTails(ITEM_INFO& item)
{
    ZeroTail(item.ext, item.extLength);
    ZeroTail(item.custom.data, item.custom.dataLength);
}

// A linear search. The pointer stays good while other records come and go, because std::list does
// not move its nodes.
ITEM_INFO* Find(ItemList& items, uint64_t guid)
{
    const auto found = std::ranges::find(items, guid, &ITEM_INFO::itemGuid);
    return found != items.end() ? &*found : nullptr;
}

void Put(ItemList& items, const ITEM_INFO& item)
{
    // A known record is overwritten in place, which keeps its address and its registry entry. A
    // new one is registered by the address of the stored copy, not of the caller's record.
    if (ITEM_INFO* known = Find(items, item.itemGuid))
        *known = item;
    else
        RegistryOf<ITEM_INFO>().Enter(&items.emplace_back(item));
}

void Remove(ItemList& items, uint64_t guid)
{
    const auto found = std::ranges::find(items, guid, &ITEM_INFO::itemGuid);
    if (found == items.end())
        return;
    // Has to come before the erase, which frees the node; the registry would otherwise keep an
    // address that no longer holds a record.
    RegistryOf<ITEM_INFO>().Erase(&*found);
    items.erase(found);
}

void RemoveAll(ItemList& items)
{
    for (const ITEM_INFO& item : items)
        RegistryOf<ITEM_INFO>().Erase(&item);
    items.clear();
}

void SetField(ITEM_INFO& item, uint32_t field, int32_t value)
{
    // The value is cast to the member's own type, so a narrower member keeps just the low bits:
    // 65537 written to a 16-bit member becomes 1.
    const auto set = [value]<class Field>(Field& member) { member = static_cast<Field>(value); };
    switch (field) {
    case kItemFieldSite:
        return set(item.position);
    case kItemFieldCount:
        return set(item.amount);
    case kItemFieldDurability:
        return set(item.durability);
    case kItemFieldMaxDurability:
        return set(item.maxDurability);
    case kItemFieldUseCount:
        return set(item.useCount);
    case kItemFieldBind:
        return set(item.bindState);
    case kItemFieldLife:
        return set(item.lifeTime);
    }
}

bool IsHeldBy(const CPlayer* role, const ITEM_INFO& item)
{
    return role && item.param1 == role->GetID();
}

bool IsPlayers(const ITEM_INFO& item)
{
    return IsHeldBy(GameSence::GetInstance()->GetSelfRole(), item);
}

int CountFreeSlots(std::span<const ItemGUIDataCL> slots)
{
    // m_bFilled means that the slot is open, not that it is occupied, hence the second test.
    const auto isFree = [](const ItemGUIData& slot) { return slot.m_bFilled && !slot.HasData(); };
    return static_cast<int>(std::ranges::count_if(slots, isFree));
}

}  // namespace

// Both script options are read once, here. The Lua globals must be set before this object is
// built, or the default false stays in force.
GameItemData::GameItemData() : m_bOverlapBindItem(LuaAux::GetLuaGlobal("OverlapBindItem", false))
{
    UsetBigItemIcon = LuaAux::GetLuaGlobal("UsetBigItemIcon", false);
}

GameItemData::~GameItemData()
{
    ResetData();
}

void GameItemData::AddItem(ITEM_INFO& item)
{
    ZeroTails(item);
    // Without the local player there is no ID to compare the owner with, so the record could not
    // be assigned to a list.
    GameSence& scene = *GameSence::GetInstance();
    if (!scene.GetSelfRole())
        return;

    if (IsPlayers(item) || IsHeldBy(scene.GetHeroRole(), item)) {
        // Stored before the arrival is announced, because script handlers may look the item up and
        // stacking searches m_ItemList.
        Put(m_ItemList, item);
        AddItemTime(m_ItemTimeMap, item);
        OnOwnItemArrived(item);
    } else {
        Put(m_TempItemList, item);
        AddItemTime(m_TempItemTimeMap, item);
    }
    InvalidateGUIData();
    OfferToWaitingCell(item);
    scene.CheckFlyItemToPackage(item.itemGuid);
}

void GameItemData::AddItemTime(TimeMap& times, const ITEM_INFO& item)
{
    // Items without a time limit get no entry. A limited item that is added again starts from the
    // current time.
    if (const DATA::Item* itemTemplate = TemplateOf(item); itemTemplate && itemTemplate->timeLimit != 0)
        times[item.itemGuid] = SystemUtil::getTime();
}

void GameItemData::OnOwnItemArrived(const ITEM_INFO& item)
{
    // What comes before the map is the saved package, and no news.
    const DATA::Item* itemTemplate = TemplateOf(item);
    if (!GameStatus::GetInstance()->m_mapEntered || !itemTemplate || !kPackageSites.Contains(item.position))
        return;

    const std::string name = StringHelper::convertGBKToUTF8(TextOf(itemTemplate->name), true);
    if (IsPlayers(item))
        OnGameLuaEvent(LuaEvent::ItemAdded, name, item.itemGuid, item.itemId, item.amount);
    else
        OnGameLuaEvent(LuaEvent::HeroItemAdded, name, item.itemGuid, item.itemId);

    const GameBasicSetting* options = GameSettingParse::GetInstance()->GetGameBasicSetting();
    // The mark is looked at, and used up, only while the option is on; the item joins a stack only
    // if it was marked when picked up.
    if (options && options->IsOn(GameBasicSetting::kAutoStackItems) && CheckItemOverlap(item.itemGuid))
        DoItemOverlap(&item);
}

void GameItemData::SetTipWaitItemCtrl(const RDWndBaseCL* cell)
{
    // An ID is kept instead of the pointer, since the cell may be destroyed before the item
    // arrives.
    m_tipWaitItemCtrlId = cell ? cell->GetGUIID() : 0;
}

void GameItemData::OfferToWaitingCell([[maybe_unused]] const ITEM_INFO& item)
{
    // The wait ends only when a live cell accepts the item. If it refuses, the ID is kept and the
    // next arrival is offered as well.
    RDItemCtrlCL* cell = WndHandle<RDItemCtrlCL>::FromId(m_tipWaitItemCtrlId).GetLive();
    if (!cell || !cell->SetItemInfoByID(item.itemGuid, item.param1, item.itemId))
        return;
    cell->RequestTip();
    cell->SetRenderTipUI(true);
    m_tipWaitItemCtrlId = 0;
}

void GameItemData::AddTempItem(ITEM_INFO& item)
{
    ZeroTails(item);
    Put(m_TempItemList, item);
    AddItemTime(m_TempItemTimeMap, item);
}

void GameItemData::DelTempItem(uint64_t guid)
{
    Remove(m_TempItemList, guid);
    m_TempItemTimeMap.erase(guid);
    InvalidateGUIData();
}

void GameItemData::OnUpdataItem(ITEM_INFO& item)
{
    ZeroTails(item);
    ITEM_INFO* stored = Find(m_ItemList, item.itemGuid);
    if (!stored)
        return;
    *stored = item;
    InvalidateGUIData();
    // The first workbench that waits for this item shows its result.
    if (auto* refine = GetWnd<EquimentEnhance>(); refine && refine->GetPendingGUID() == item.itemGuid)
        return refine->OnUpdataItem();
    if (auto* refine = GetWnd<EquimentEnhance2>(); refine && refine->GetPendingGUID() == item.itemGuid)
        return refine->OnUpdataItem();
    if (auto* identify = GetWnd<EquimentIdentify>(); identify && identify->GetPendingGUID() == item.itemGuid)
        identify->OnUpdataItem();
}

void GameItemData::ChangeItem(uint64_t guid, uint32_t field, int32_t value)
{
    if (ITEM_INFO* item = Find(m_ItemList, guid))
        SetField(*item, field, value);
    InvalidateGUIData();
}

void GameItemData::ChangeTempItem(uint64_t guid, uint32_t field, int32_t value)
{
    // Temporary records that carry the local player's ID are left as they are; the player's own
    // numbers change through ChangeItem.
    if (ITEM_INFO* item = Find(m_TempItemList, guid); item && !IsPlayers(*item))
        SetField(*item, field, value);
}

void GameItemData::OnReciveDelItem(uint64_t guid)
{
    if (Find(m_ItemList, guid)) {
        // The stall is told while the record still exists; Remove comes last because it frees the
        // record.
        DelItemInOtherField(guid);
        m_ItemTimeMap.erase(guid);
        Remove(m_ItemList, guid);
    }
    InvalidateGUIData();
}

void GameItemData::DelItemInOtherField(uint64_t guid)
{
    const CPlayerSelfCL* player = GameSence::GetInstance()->GetPlayerSelf().get();
    // Only the time between getting ready and opening the stall counts: ready is set, the stall
    // state is not yet.
    if (!player || !player->GetReadyToStall() || player->GetInStallState())
        return;
    if (auto* stall = GetWnd<GameStall>())
        stall->RemoveStallItem(guid);
}

void GameItemData::ResetData()
{
    // RemoveAll and not a plain clear, so that the registry lets go of each address before its
    // record is freed.
    RemoveAll(m_ItemList);
    RemoveAll(m_TempItemList);
    m_BrokenEquimentList.clear();
    m_ItemTimeMap.clear();
    m_UnPackTickMap.clear();
    m_HeroUnPackTickMap.clear();
    m_OverlapItemMap.clear();
    m_tipWaitItemCtrlId = 0;
}

void GameItemData::UpdataMallItemDataList(const Proto::MALL_ITEM_INFO* items, int count)
{
    // Cleared first, so a null pointer or a count of zero or less leaves an empty list instead of
    // the previous goods.
    m_MallItemList.clear();
    if (items && count > 0)
        m_MallItemList.assign(items, items + count);
}

ITEM_INFO* GameItemData::GetItemInfoByID(uint64_t guid)
{
    ITEM_INFO* own = Find(m_ItemList, guid);
    // When both lists hold the GUID, the own record wins.
    return own ? own : Find(m_TempItemList, guid);
}

ITEM_INFO* GameItemData::GetTempItemInfoByID(uint64_t guid)
{
    return Find(m_TempItemList, guid);
}

ITEM_INFO* GameItemData::GetEncodeItemInfoByIDNoTemp(uint64_t guid)
{
    return Find(m_ItemList, guid);
}

ITEM_INFO* GameItemData::GetItemInfoByIDNoTemp(uint64_t guid)
{
    const ITEM_INFO* item = Find(m_ItemList, guid);
    // Writing to the copy does not reach the store. The copies sit in a list, so a later call
    // leaves the pointers handed out earlier valid.
    return item ? &m_TempDecodeItemList.emplace_back(*item) : nullptr;
}

bool GameItemData::IsItemInfoExist(const ITEM_INFO* item)
{
    // Only the GUID is read and looked up again, so a copy of a stored record passes too.
    return item && GetItemInfoByID(item->itemGuid);
}

bool GameItemData::GetItemTime(uint64_t guid, uint32_t& time) const
{
    for (const TimeMap* times : {&m_ItemTimeMap, &m_TempItemTimeMap}) {
        if (const auto found = times->find(guid); found != times->end()) {
            time = found->second;
            return true;
        }
    }
    return false;
}

bool GameItemData::IsItemTimeOut(uint64_t guid)
{
    const ITEM_INFO* item = GetItemInfoByID(guid);
    const DATA::Item* itemTemplate = item ? TemplateOf(*item) : nullptr;
    if (!itemTemplate)
        return true;
    uint32_t arrival = 0;
    // Without a time limit the answer is false. With one, the item has run out when its lifeTime
    // is 0 or no arrival time was noted for it.
    return itemTemplate->timeLimit != 0 && (item->lifeTime == 0 || !GetItemTime(guid, arrival));
}

int GameItemData::GetPackSiteCount() const
{
    return CountFreeSlots(GUIDataManager::GetInstance()->GetPackageData());
}

int GameItemData::GetHeroPackSiteCount() const
{
    return CountFreeSlots(GUIDataManager::GetInstance()->GetHeroPackageData());
}

bool GameItemData::GetPackagePos(uint64_t itemId, int& page, int& slot) const
{
    for (const ITEM_INFO& item : m_ItemList) {
        if (item.itemId == itemId && kPackageSites.Contains(item.position)) {
            // The index within the package is split into page and slot, both from 0: with pages of
            // 30, index 65 would be page 2, slot 5.
            page = kPackageSites.IndexOf(item.position) / kPackagePageSize;
            slot = kPackageSites.IndexOf(item.position) % kPackagePageSize;
            return true;
        }
    }
    return false;
}

bool GameItemData::GetPackagePosByGuid(uint64_t guid, int& site) const
{
    const auto item = std::ranges::find(m_ItemList, guid, &ITEM_INFO::itemGuid);
    if (item == m_ItemList.end() || !kPackageSites.Contains(item->position))
        return false;
    site = item->position;
    return true;
}

uint64_t GameItemData::GetItemGUIDByPackagePos(int index) const
{
    const auto found = std::ranges::find_if(m_ItemList, [index](const ITEM_INFO& item) {
        // m_ItemList holds the hero's items too, so the site alone does not tell whose item it is.
        return kPackageSites.IndexOf(item.position) == index && IsPlayers(item);
    });
    return found != m_ItemList.end() ? found->itemGuid : 0;
}

bool GameItemData::ReachMaxStackNum(int itemId) const
{
    const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(itemId);
    // With a stack limit of 20, amounts of 20 and 20 give true, 20 and 15 give false. Having no
    // such item, or no template for it, also gives true.
    return !itemTemplate || std::ranges::none_of(m_ItemList, [&](const ITEM_INFO& item) {
        return item.itemId == itemId && item.amount < itemTemplate->stack && IsPlayers(item);
    });
}

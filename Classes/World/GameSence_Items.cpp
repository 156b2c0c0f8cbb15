// The scene's items on the ground.
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameStatus.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/ItemConfig.h"

namespace {

/// An item may leave the ground before it is reported in the package.
constexpr size_t kVanishedItemsKept = 16;
// Counted from the latest refusal, because InsertDirtyItem overwrites the tick.
constexpr uint32_t kDirtyItemRestMs = 10'000;

constexpr uint32_t kFirstMoneyId = 65531;
enum ItemType : uint8_t { kEquipment = 1, kConsumable = 2, kMaterial = 3 };

bool WantsEquipment(const GameItemSettingData& filter, const DATA::Item& item)
{
    // A job refuses the item only if its own switch is off; an item with any other job value goes
    // on to the level test. With a level text of "30", level 29 fails and level 30 passes.
    const bool refusedJob = (item.job == kJobWarrior && !filter.m_Warrior) ||
                            (item.job == kJobMage && !filter.m_Mage) || (item.job == kJobTaoist && !filter.m_Tao);
    return !refusedJob && item.level >= StringHelper::stringToInt(filter.m_Level);
}

bool WantsKindOf(const GameItemSettingData& filter, const SenceItem& lying)
{
    // Money is told by its template ID before any item data is read: 65531 and above obey m_Gold
    // alone, while 65530 is still judged by its type.
    if (lying.GetTemplateID() >= kFirstMoneyId)
        return filter.m_Gold;
    const DATA::Item* item = lying.GetItemData();
    // An item without data counts as type 0 and so falls to m_Other, like every type that has no
    // case here.
    switch (item ? item->type : 0) {
    case kEquipment:
        return WantsEquipment(filter, *item);
    case kConsumable:
        return filter.m_Consume;
    case kMaterial:
        return filter.m_Material;
    default:
        return filter.m_Other;
    }
}

}  // namespace

void GameSence::ItemAppear(RDSmartPtr<SenceItem> item)
{
    // Read before the pointer is moved into the list. A GUID that is already lying there is
    // replaced, and its old picture is hidden first, since the list no longer leads to it.
    const uint64_t guid = item->GetID();
    if (const auto earlier = m_items.Take(guid))
        earlier->Hide();
    m_items.Add(guid, std::move(item));
}

void GameSence::ItemDisappear(uint64_t guid)
{
    const auto item = m_items.Take(guid);
    if (!item)
        return;
    item->Hide();
    // The refusal ends with the item, so the same GUID starts afresh if it appears again.
    m_dirtyItemTicks.erase(guid);
    // Only its picture and its place are wanted, not its nodes.
    m_vanishedItems.push_back(MakeSmart<SenceItem>(guid, item->GetTemplateID(), item->GetGridPos()));
    if (m_vanishedItems.size() > kVanishedItemsKept)
        m_vanishedItems.pop_front();
}

RDSmartPtr<SenceItem> GameSence::GetSenceItem(uint64_t guid) const
{
    return m_items.Find(guid);
}

RDSmartPtr<SenceItem> GameSence::GetNearestSenceItem(int range, bool toPickUp) const
{
    if (!m_self)
        return nullptr;
    SenceItem* nearest = nullptr;
    for (const auto& item : m_items.All()) {
        const int distance = GameUtilty::GetGridDis(m_self->GetCurPosition(), item->GetGridPos());
        if (distance <= range && (!toPickUp || FilterUnAutoPickupItem(*item))) {
            nearest = item.get();
            // Later items must be strictly nearer, so the first in the list wins a tie. With range
            // 5, an item at distance 3 lowers the limit to 2, and another at 3 is passed over.
            range = distance - 1;
        }
    }
    return nearest;
}

RDSmartPtr<SenceItem> GameSence::PickSenceItem(RDPoint pixel) const
{
    // The latest lies on top.
    const auto& items = m_items.All();
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item->IsRectIn(pixel.x, pixel.y); });
    return found == items.rend() ? nullptr : *found;
}

bool GameSence::FilterUnAutoPickupItem(const SenceItem& item) const
{
    if (GameStatus::GetInstance()->m_noAutoPickup || !item.IsAutoPickUp())
        return false;
    const GameItemSettingData& filter = *GameSettingParse::GetInstance()->GetGameItemSettingData();
    if (!filter.m_Auto || !WantsKindOf(filter, item))
        return false;
    const auto refused = m_dirtyItemTicks.find(item.GetID());
    // An item refused at tick 5000 is still left alone at 14999 and wanted again at 15000. The
    // entry itself stays until the item disappears.
    return refused == m_dirtyItemTicks.end() || RDGetTickCount() - refused->second >= kDirtyItemRestMs;
}

void GameSence::InsertDirtyItem(uint64_t guid)
{
    // Only a lying item is noted, because ItemDisappear returns early for an unknown GUID and
    // would not erase its entry.
    if (m_items.Find(guid))
        m_dirtyItemTicks[guid] = RDGetTickCount();
}

void GameSence::CheckFlyItemToPackage(uint64_t guid)
{
    RDSmartPtr<SenceItem> item = m_items.Find(guid);
    if (const auto vanished = std::ranges::find(m_vanishedItems, guid, &SenceItem::GetID);
        vanished != m_vanishedItems.end()) {
        // The vanished copy takes precedence over a lying item and is removed, so that one copy
        // flies once. The pointer is taken first because erasing invalidates the iterator.
        item = *vanished;
        m_vanishedItems.erase(vanished);
    }
    if (item)
        FlyItemToPlayer(*item);
}

/*
 * Asks for item moves and answers questions about items from their data and the item table. The
 * moves are requests: the slots shown are not changed here. MoveItemToEmptySlot picks a place and
 * leaves the sending to MoveItemToRole, while MoveItemToPakage goes through GameItemData.
 */
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"

namespace {

constexpr int kTextPackageFull = 186;
constexpr int kNearlyBrokenShare = 10;

bool IsHighLevelItem(int itemId)
{
    // An entry can be present and false, so finding the id is not enough.
    const auto found = SenceItem::m_HighLevelItemMap.find(itemId);
    return found != SenceItem::m_HighLevelItemMap.end() && found->second;
}

bool HasBonus(const Proto::ITEM_INFO& item)
{
    return std::ranges::any_of(ItemData::Of(item).quality, [](ItemData::Property bonus) { return bonus.value != 0; });
}

BrokenHintData MakeHint(const EquimentDurabilityNotice& notice)
{
    const std::string format = notice.hasHunger ? GbkWording("%s 饥饿度 %d / %d") : "%s %d / %d";
    // The limit is a whole number and belongs to the red side: of a maximum of 55 it is 5, so 5 is
    // red and 6 yellow. GetYelloRedStatus uses other limits.
    const bool nearlyBroken = notice.durability <= notice.maxDurability / kNearlyBrokenShare;
    return {Format(format, notice.name, notice.durability, notice.maxDurability), notice.durability,
            RDColor::COLORTABLE[nearlyBroken ? RDColor::kPureRed : RDColor::kYellow]};
}

}  // namespace

bool Tools::MoveItemToPakage(const ItemGUIData* item)
{
    // Refused without a word to the player; only a full package is reported.
    if (!item || item->m_nKind != kItemDataItem || !item->HasData())
        return false;
    const PackData& package = GUIDataManager::GetInstance()->GetPackageData();
    const auto free =
        std::ranges::find_if(package, [](const ItemGUIData& slot) { return slot.m_bFilled && !slot.HasData(); });
    if (free == package.end()) {
        AddTempSystemInfo(Text(kTextPackageFull));
        return false;
    }
    // The target is the slot's own position, not its index in the package.
    GameItemData::MoveItem(item->m_nGUID, free->m_nPos);
    return true;
}

void Tools::MoveItemToRole(uint64_t itemGuid, uint64_t fromRoleId, uint64_t toRoleId, int packageIndex)
{
    auto request = MakeMessage<Proto::DummyItemMove>();
    request.fromRoleId = fromRoleId;
    request.toRoleId = toRoleId;
    // Callers pass an index within the package; it becomes a site only here, so a site must not be
    // passed in.
    request.toSlot = static_cast<uint16_t>(kPackageSites.SiteOf(packageIndex));
    request.itemId = itemGuid;
    CNetMgr::GetInstance()->SendPkg(request);
}

bool Tools::MoveItemToEmptySlot(uint64_t itemGuid, uint64_t fromRoleId, uint64_t toRoleId,
                                std::span<const ItemGUIDataCL> package)
{
    // A closed cell is no room, empty or not.
    const auto empty =
        std::ranges::find_if(package, [](const ItemGUIData& slot) { return slot.m_bFilled && !slot.HasData(); });
    // No message here, unlike MoveItemToPakage: telling the player is left to the caller.
    if (empty == package.end())
        return false;
    // The distance from the start serves as the package index, so the span must begin at the
    // package's first slot.
    MoveItemToRole(itemGuid, fromRoleId, toRoleId, static_cast<int>(empty - package.begin()));
    return true;
}

void Tools::UpdateItemGUIDataIconArray(ItemGUIDataCL* slots, int count)
{
    ICanvas* canvas = CanvasManagerCL::GetInstance()->GetScreenCanvas();
    // The count is tested before the cast below, which would turn a negative one into a huge size.
    if (!canvas || !slots || count <= 0)
        return;
    for (ItemGUIData& slot : std::span(slots, static_cast<size_t>(count))) {
        if (slot.m_nIconID != kPlaceholderItemIcon)
            continue;
        const DATA::Item* item = DBManager::GetInstance()->GetItemData(slot.m_nConfigID);
        // While the texture is not there the slot keeps the placeholder, and so a later call tries
        // it again.
        if (item && canvas->GetTexture(item->icon))
            slot.m_nIconID = item->icon;
    }
}

std::string Tools::GetSellInfo(uint64_t itemGuid)
{
    const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetItemInfoByID(itemGuid);
    const DATA::Item* itemTemplate = item ? DBManager::GetInstance()->GetItemData(item->itemId) : nullptr;
    // An unknown item gives the same empty answer as one that needs no question.
    if (!itemTemplate)
        return {};
    // This question goes first, so a valuable piece of equipment with a bonus gets it and not the
    // one below.
    if (itemTemplate->tipSell || IsHighLevelItem(item->itemId))
        return Wording("此为贵重物品，你确定出售吗？");
    if (itemTemplate->type == ItemData::kEquipmentType && HasBonus(*item))
        return Wording("此为极品装备，你确定出售吗？");
    return {};
}

std::vector<BrokenHintData> Tools::GetBrokenHintStringList()
{
    std::vector<BrokenHintData> hints;
    std::ranges::transform(GameItemData::GetInstance()->GetBrokenEquimentList(), std::back_inserter(hints), MakeHint);
    return hints;
}

Tools::WearStatus Tools::GetYelloRedStatus(const EquimentDurabilityNotice& piece)
{
    // Sturdy pieces are judged by the share that is left, the others by fixed marks.
    constexpr int kSturdyAbove = 8000;
    const bool sturdy = piece.maxDurability > kSturdyAbove;
    // With a maximum of 10000, below 1000 is red and below 2000 yellow. A maximum of exactly 8000
    // still uses the fixed marks: up to 1000 red, 1001 to 1600 yellow.
    const int redBelow = sturdy ? piece.maxDurability / 10 : 1001;
    const int yellowBelow = sturdy ? piece.maxDurability / 5 : 1601;
    // Red is tested first, because a red piece lies below the yellow mark as well.
    return piece.durability < redBelow ? kWearRed : piece.durability < yellowBelow ? kWearYellow : kWearNone;
}

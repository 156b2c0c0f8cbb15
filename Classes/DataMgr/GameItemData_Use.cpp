// Using items, opening bundles, throwing away, and stacking what is picked up.
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ItemMessages.h"

using Proto::ITEM_INFO;

namespace {

constexpr int kTextNoRoomToUnpack = 342;
constexpr int kTextNoHeroRoomToUnpack = 343;
constexpr int kTextNotInPackage = 344;
constexpr int kTextDestroyBoundItem = 345;
constexpr int kTextCannotBeDropped = 346;

constexpr uint32_t kUnpackInterval = 1000;
constexpr uint32_t kUnpackWarningInterval = 1500;
constexpr uint32_t kOverlapMarkLife = 10000;

const DATA::Item* FindTemplate(int itemId)
{
    return DBManager::GetInstance()->GetItemData(itemId);
}

const ItemGUIData* FindInSlots(std::span<const ItemGUIDataCL> slots, int itemId)
{
    // Searches the slot models, not the records, so the result is as old as the last refresh. The
    // pointer leads into the slots themselves and must be used before they are rebuilt.
    const auto found = std::ranges::find_if(slots, [itemId](const ItemGUIData& slot) {
        return slot.m_bFilled && slot.GUIDInvalidata() && slot.m_nConfigID == itemId;
    });
    return found != slots.end() ? &*found : nullptr;
}

void WarnOfNoRoom(int textNumber, uint32_t& lastWarningTick)
{
    // `lastWarningTick` belongs to the caller, so the player's and the hero's warnings do not
    // silence each other. After a warning at 5000, the next can appear from 6501 on.
    if (RDGetTickCount() - lastWarningTick <= kUnpackWarningInterval)
        return;
    lastWarningTick = RDGetTickCount();
    Tools::AddTempSystemInfo(Text(textNumber));
}

void Drop(uint64_t guid, const DATA::Item* itemTemplate)
{
    // The request goes out even without a template; only the sound and the script event need one.
    GameItemData::DropItem(guid);
    if (!itemTemplate)
        return;
    if (CPlayer* player = GameSence::GetInstance()->GetSelfRole(); player && guid != 0)
        player->PlayItemSound(kItemSoundPutDown, itemTemplate);
    // Last, since a script may reload the tables.
    OnGameLuaEvent(LuaEvent::ItemDropped, StringHelper::convertGBKToUTF8(TextOf(itemTemplate->name), true), guid, guid);
}

}  // namespace

bool GameItemData::UseItemByItemID(int itemId)
{
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return false;
    // The search stops at the earliest matching record, and the package test looks at that one
    // alone.
    const auto first = std::ranges::find_if(
        m_ItemList, [&](const ITEM_INFO& item) { return item.itemId == itemId && item.param1 == player->GetID(); });
    if (first == m_ItemList.end() || !kPackageSites.Contains(first->position))
        return false;
    player->UseItem(first->itemGuid);
    return true;
}

void GameItemData::UseItemByItemGUIID(uint64_t guid)
{
    // The item is looked up by GUID among the own records, so a temporary one is not used.
    const ITEM_INFO* item = GetEncodeItemInfoByIDNoTemp(guid);
    if (!item || !kPackageSites.Contains(item->position))
        return;
    const GameSence& scene = *GameSence::GetInstance();
    // The owner decides who acts: an item with the hero's ID is used by the hero, any other by the
    // local player.
    if (const RDSmartPtr<PlayerHeroCL> hero = scene.GetPlayerHero(); hero && item->param1 == hero->GetID())
        hero->UseItem(guid);
    else if (const RDSmartPtr<CPlayerSelfCL> player = scene.GetPlayerSelf())
        player->UseItem(guid);
}

int GameItemData::UNPackItemByItemID(int itemId)
{
    return OpenBundle(itemId, false);
}

int GameItemData::HeroUNPackItemByItemID(int itemId)
{
    return OpenBundle(itemId, true);
}

int GameItemData::OpenBundle(int itemId, bool ofHero)
{
    // Player and hero have separate intervals for the same item. A template not tried before
    // starts from tick 0.
    uint32_t& lastTry = (ofHero ? m_HeroUnPackTickMap : m_UnPackTickMap)[itemId];
    if (RDGetTickCount() - lastTry <= kUnpackInterval)
        return 0;
    // Noted before the checks below, so a try that fails also counts: after one at 5000, calls up
    // to 6000 return 0 at once.
    lastTry = RDGetTickCount();

    const int freeSlots = ofHero ? GetHeroPackSiteCount() : GetPackSiteCount();
    const DATA::Item* wanted = FindTemplate(itemId);
    if (freeSlots == 0 || !wanted)
        return 0;
    GUIDataManager& slots = *GUIDataManager::GetInstance();
    // `itemId` is the item wanted, not the bundle: its template names the bundle to look for in
    // bundleDstId, and in `bundle` the number of free slots that opening needs.
    const ItemGUIData* bundle = ofHero ? FindInSlots(slots.GetHeroPackageData(), wanted->bundleDstId)
                                       : FindInSlots(slots.GetPackageData(), wanted->bundleDstId);
    if (!bundle)
        return 0;

    // With 3 free slots and a need of 5 the player is warned and nothing is opened, yet the answer
    // is 1 because the bundle exists. With no free slot at all the answer was already 0 above,
    // without a warning.
    if (freeSlots < wanted->bundle) {
        WarnOfNoRoom(ofHero ? kTextNoHeroRoomToUnpack : kTextNoRoomToUnpack,
                     ofHero ? m_lastHeroUnPackWarnTick : m_lastUnPackWarnTick);
        return 1;
    }
    const GameSence& scene = *GameSence::GetInstance();
    CPlayerSelfCL* role = ofHero ? scene.GetPlayerHero().get() : scene.GetPlayerSelf().get();
    if (!role)
        return 0;
    role->UseItem(bundle->m_nGUID);
    return 1;
}

void GameItemData::OnReqItem(uint64_t guid)
{
    // The order of the tests matters: an item that is both bound and not dropable gets the
    // refusal, not the question about destroying it.
    if (const ITEM_INFO* item = GetEncodeItemInfoByIDNoTemp(guid)) {
        const DATA::Item* itemTemplate = FindTemplate(item->itemId);
        if (!kPackageSites.Contains(item->position)) {
            MessageBoxCL::Show(Text(kTextNotInPackage), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
            InvalidateGUIData();
        } else if (itemTemplate && !itemTemplate->dropable) {
            MessageBoxCL::Show(Text(kTextCannotBeDropped));
            InvalidateGUIData();
            return;
        } else if (item->bindState != 0) {
            // The box is given the GUID and not the record, which may be removed while the
            // question is open.
            MessageBoxCL::Show(Text(kTextDestroyBoundItem), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel)
                ->SetMessageBoxType(MessageBoxCL::kDestroyItem, guid);
        } else {
            Drop(guid, itemTemplate);
        }
    }
    UpdataItemToUI();
}

void GameItemData::DropStaleOverlapMarks()
{
    // A mark aged exactly 10000 ms still counts, one of 10001 ms is dropped. Sweeping on each add
    // and each check keeps marks of items that did not arrive from piling up.
    std::erase_if(m_OverlapItemMap, [](const auto& mark) { return RDGetTickCount() - mark.second > kOverlapMarkLife; });
}

void GameItemData::AddItemOverlap(uint64_t guid)
{
    DropStaleOverlapMarks();
    m_OverlapItemMap[guid] = RDGetTickCount();
}

bool GameItemData::CheckItemOverlap(uint64_t guid)
{
    DropStaleOverlapMarks();
    // Looking uses up the mark, so a second call for the same item is false unless it is marked
    // again.
    return m_OverlapItemMap.erase(guid) != 0;
}

void GameItemData::DoItemOverlap(const ITEM_INFO* item)
{
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    const DATA::Item* itemTemplate = item ? FindTemplate(item->itemId) : nullptr;
    // A template with a stack limit of 1 or less cannot be piled up, so no partner is sought.
    if (!player || !itemTemplate || itemTemplate->stack <= 1 || !kPackageSites.Contains(item->position))
        return;

    const auto stack = std::ranges::find_if(m_ItemList, [&](const ITEM_INFO& other) {
        // A partner is another record of the same template and owner inside the package. A bound
        // one is accepted only if the scripts have switched on OverlapBindItem.
        return other.itemGuid != item->itemGuid && other.itemId == item->itemId && other.param1 == item->param1 &&
               kPackageSites.Contains(other.position) && (other.bindState == 0 || m_bOverlapBindItem);
    });
    if (stack == m_ItemList.end())
        return;
    // Stacking is asked for as a move onto the partner's site; amounts and sites in the records
    // are not changed here.
    MoveItem(item->itemGuid, stack->position, player.get());
}

Proto::ItemMove GameItemData::MoveItemRequest(uint64_t guid, int site)
{
    auto request = MakeMessage<Proto::ItemMove>();
    request.itemGuid = guid;
    // The message carries the site in 16 bits, so callers must stay below 65536, which would turn
    // into 0.
    request.position = static_cast<uint16_t>(site);
    return request;
}

void GameItemData::MoveItem(uint64_t guid, int site, CPlayerSelf* sender)
{
    const Proto::ItemMove request = MoveItemRequest(guid, site);
    if (sender)
        sender->SendPkg(request);
    else
        CNetMgr::GetInstance()->SendPkg(request);
}

int GameItemData::MoveWarehouseGold(bool take, int64_t gold)
{
    // The direction is told by the message type, not by the sign of `gold`, which is sent just as
    // it was given.
    if (take) {
        auto request = MakeMessage<Proto::GoldTake>();
        request.gold = gold;
        return CNetMgr::GetInstance()->SendPkg(request);
    }
    auto request = MakeMessage<Proto::GoldDeposit>();
    request.gold = gold;
    return CNetMgr::GetInstance()->SendPkg(request);
}

void GameItemData::DropItem(uint64_t guid)
{
    // Only sends the request; the record stays in the store until it is removed by a separate
    // call, such as OnReciveDelItem.
    auto request = MakeMessage<Proto::ItemDrop>();
    request.itemGuid = guid;
    CNetMgr::GetInstance()->SendPkg(request);
}

void GameItemData::AskForItemTip(uint64_t ownerGuid, uint64_t guid)
{
    // The answer is not awaited here. AddItem offers arriving records to the cell that was set
    // with SetTipWaitItemCtrl.
    auto request = MakeMessage<Proto::ItemTip>();
    request.ownerId = ownerGuid;
    request.itemGuid = guid;
    CNetMgr::GetInstance()->SendPkg(request);
}

void GameItemData::ArrangeItems(uint8_t container, CPlayerSelf* sender)
{
    // Only the request is sent; the records keep their sites until a change to them is applied.
    auto request = MakeMessage<Proto::ItemArrange>();
    request.arrangeType = container;
    if (sender)
        sender->SendPkg(request);
    else
        CNetMgr::GetInstance()->SendPkg(request);
}

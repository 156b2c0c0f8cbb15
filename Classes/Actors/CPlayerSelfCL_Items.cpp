// Picking items up, using them, and the protection that uses them by itself.
#include "Classes/Actors/CPlayerSelfCL.h"

#include "Classes/Actors/SenceItem.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"

namespace {

constexpr int kTextItemForbidden = 2103;

}  // namespace

void CPlayerSelfCL::SetAutoPickUpItem(bool on)
{
    m_autoPickUp = on;
    // Also gives up an item that PickUpItem asked for and that is still being fetched.
    if (!on)
        m_wantedItem = 0;
}

void CPlayerSelfCL::OnItemAppear(const RDSmartPtr<SenceItem>& item)
{
    // Ends the pause between searches, so the next FindWork can go for the new item without
    // waiting.
    if (item->IsAutoPickUp())
        m_untilSearch.Stop();
}

void CPlayerSelfCL::OnItemDisAppear(uint64_t guid)
{
    if (m_wantedItem == guid)
        m_wantedItem = 0;
}

// Gives false only when the item is no longer in the scene. Otherwise the call has done its work,
// be it a step, the pick-up or giving up an item that cannot be reached.
bool CPlayerSelfCL::FetchWantedItem()
{
    GameSence* scene = GameSence::GetInstance();
    const RDSmartPtr<SenceItem> item = scene->GetSenceItem(m_wantedItem);
    if (!item)
        return false;
    const Progress progress = StepTowards(item->GetGridPos(), 0, true);
    if (progress == Progress::Stepped)
        return true;
    // Should it stay on the ground, it is not tried again at once.
    scene->InsertDirtyItem(std::exchange(m_wantedItem, 0));
    // Any result but a step has already cleared m_wantedItem and marked the item; the request goes
    // out only if the player stands on it.
    if (progress == Progress::Arrived)
        DoPickUpItem(*item);
    return true;
}

void CPlayerSelfCL::DoPickUpItem(const SenceItem& item)
{
    // The guid is noted in the store before the request, which is sent without naming the item.
    GameItemData::GetInstance()->AddItemOverlap(item.GetID());
    SendPkg(MakeMessage<Proto::ItemPickUp>());
}

bool CPlayerSelfCL::MayUseItem(const DATA::Item& item)
{
    // The wish for a tip holds for one check: it is used up here even if the item turns out to be
    // allowed.
    const bool showTip = std::exchange(m_showForbidItemTip, false);
    if (const DATA::Map* map = GetCurrentMapData(); map && MapForbids(*map, item)) {
        if (showTip)
            Tell(kTextItemForbidden);
        return false;
    }
    // An item without a skill has no cooldown to wait for and may be used.
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(item.skillId);
    return !skill || m_cooldowns.IsReady(*skill);
}

bool CPlayerSelfCL::UseItem(uint64_t guid)
{
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(guid);
    const DATA::Item* item = record ? DBManager::GetInstance()->GetItemData(record->itemId) : nullptr;
    // MayUseItem comes last because it uses up the tip flag; a dead player or an unknown item
    // leaves the flag set.
    if (!IsAlive() || !item || !MayUseItem(*item))
        return false;
    PlayItemSound(kItemSoundUse, item);
    auto request = MakeMessage<Proto::ItemApply>();
    request.itemGuid = guid;
    SendPkg(request);
    return true;
}

void CPlayerSelfCL::UseItemOfTemplate(int itemId)
{
    GameItemData& store = *GameItemData::GetInstance();
    // The store is searched for this template, with param1 equal to the own ID and a position
    // inside the package.
    const auto found = std::ranges::find_if(store.GetItemList(), [&](const Proto::ITEM_INFO& item) {
        return item.itemId == itemId && item.param1 == GetID() && kPackageSites.Contains(item.position);
    });
    if (found != store.GetItemList().end())
        UseItem(found->itemGuid);
    else if (IsPlayerSelf())
        store.UNPackItemByItemID(itemId);
    else
        store.HeroUNPackItemByItemID(itemId);
}

void CPlayerSelfCL::LoadProtectSettingData()
{
    LoadProtection(GameSettingParse::GetInstance()->GetGameProtectSettingData());
}

void CPlayerSelfCL::LoadProtection(const GameProtectSettingData* settings)
{
    // Without settings the rows keep what they had.
    if (!settings)
        return;
    for (size_t row = 0; row < m_protection.size(); ++row)
        m_protection[row].Load(*settings, row);
}

void CPlayerSelfCL::RunProtection()
{
    for (ProtectData& row : m_protection) {
        if (!IsAlive() || !row.IsDue(GetRoleProperty()))
            continue;
        // The rest begins before the remaining checks, so a row that is held back by a safe zone,
        // a forbidding map or a cooldown also waits out its interval before it is looked at again.
        row.rest.Start(row.interval);
        const TerrainPoint cell = GetServerPos();
        // In a safe zone there is nothing to escape from, and the item is saved.
        if (row.kind == ProtectData::kEscape && GameSence::GetInstance()->InSafeZone(cell.x, cell.y))
            continue;
        const DATA::Item* item = DBManager::GetInstance()->GetItemData(row.itemId);
        if (item && MayUseItem(*item))
            UseItemOfTemplate(item->id);
    }
}

// Items, the quick bar, hot keys and titles.
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/Windows/Hud/SkillBar2.h"
#include "Classes/Windows/Item/PlayerTitle.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/RoleSkill.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"

namespace {

// Writes the server's messages about items, the quick bar, hot keys and titles into two shared
// stores, GameItemData and GUIDataManager. The store is changed first, and then those who show the
// data are told: the scripts by a Lua event, or a window directly. Windows are looked up at each
// message and may be closed, in which case the stored data alone is updated. The repair price is
// different, as it goes straight to its window.
GameItemData& Store()
{
    return *GameItemData::GetInstance();
}

// The store is told first and the scripts after it; a batch raises one event for each guid.
void DestroyItem(uint64_t guid)
{
    Store().OnReciveDelItem(guid);
    OnGameLuaEvent(LuaEvent::ItemDestroyed, guid);
}

// Does nothing unless the role window exists and has its title page.
void RefreshTitlePage()
{
    const RoleGUI* panel = GetWnd<RoleGUI>();
    if (PlayerTitle* titles = panel ? panel->GetPlayerTitle() : nullptr)
        titles->TitleDataUpdata();
}

}  // namespace

void NetDataGS::OnRecv_ItemAddAck(Proto::ItemAddAck& message)
{
    Store().AddItem(message.item);
}

void NetDataGS::OnRecv_ItemTipNtf(Proto::ItemTipNtf& message)
{
    Store().AddItem(message.item);
}

void NetDataGS::OnRecv_ItemDestroyAck(Proto::ItemDestroyAck& message)
{
    DestroyItem(message.itemGuid);
}

void NetDataGS::OnRecv_ItemBatchDestroyNtf(Proto::ItemBatchDestroyNtf& message)
{
    for (const uint64_t guid : message.itemIds.View(message.itemCount))
        DestroyItem(guid);
}

void NetDataGS::OnRecv_ItemSplit(Proto::ItemSplit& message)
{
    // A split of an item that the store does not hold is ignored as a whole, so neither the count
    // nor the site is touched.
    if (!Store().GetItemInfoByID(message.itemGuid))
        return;
    Store().ChangeItem(message.itemGuid, kItemFieldCount, message.amount);
    Store().ChangeItem(message.itemGuid, kItemFieldSite, message.position);
}

void NetDataGS::OnRecv_ItemAttrNtf(Proto::ItemAttrNtf& message)
{
    // There is no lookup before this, unlike for a split or a bind, and the event is raised
    // whatever ChangeItem finds.
    Store().ChangeItem(message.itemGuid, message.propertyId, message.value);
    OnGameLuaEvent(LuaEvent::ItemAttrChanged, message.itemGuid);
}

void NetDataGS::OnRecv_ItemUpdateNtf(Proto::ItemUpdateNtf& message)
{
    Store().OnUpdataItem(message.item);
    OnGameLuaEvent(LuaEvent::ItemUpdated, message.item.itemGuid);
}

void NetDataGS::OnRecv_ItemBind(Proto::ItemBind& message)
{
    // Binding writes a fixed 1; this handler does not unbind.
    if (Store().GetItemInfoByID(message.itemGuid))
        Store().ChangeItem(message.itemGuid, kItemFieldBind, 1);
}

void NetDataGS::OnRecv_ItemCustomNtf(Proto::ItemCustomNtf& message)
{
    Proto::ITEM_INFO* item = Store().GetItemInfoByID(message.itemId);
    if (!item)
        return;
    // The whole block is zeroed so that a shorter text leaves nothing of the old one behind: when
    // 8 bytes replace 20, bytes 8 to 19 would otherwise keep their old content.
    std::memset(&item->custom, 0, sizeof item->custom);
    item->custom.data.Assign(item->custom.dataLength, message.customData.data.Chars(message.customData.dataLength));
}

void NetDataGS::OnRecv_ItemRepairQueryNtf(Proto::ItemRepairQueryNtf& message)
{
    // Without the open window the price is dropped.
    if (auto* repair = GetWnd<FixSellItemGUI>())
        repair->SetItemData(message.price);
}

void NetDataGS::OnRecv_QuickBarSetNtf(Proto::QuickBarSetNtf& message)
{
    SkillBarData& slots = GUIDataManager::GetInstance()->GetSkillBarData();
    // The names bind to the entry's fields by position, so their order must follow the declaration
    // of the entry.
    for (const auto& [kind, index, id, value] : message.entries.View(message.entryCount)) {
        // A bad index costs only its own entry, and the rest still apply. With 10 slots, index 9
        // would be the last one accepted.
        if (index >= slots.size())
            continue;
        ItemGUIData& slot = slots[index];
        slot.m_nKind = kind;
        slot.m_nConfigID = id;
        slot.m_nGUID = value;
        slot.m_bFilled = true;
    }
    Store().UpdataSkillBar();  // the icons and counts

    // Both bars read from the slots, so they are refreshed once, after the whole message is in.
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    if (SkillBar* bar = hud ? hud->GetSkillBar() : nullptr)
        bar->UpdataGUIFromData();
    if (SkillBar2* bar = hud ? hud->GetSkillBar2() : nullptr)
        bar->UpdataGUIFromData();
}

void NetDataGS::OnRecv_ShortcutNtf(Proto::ShortcutNtf& message)
{
    // The bits are taken over unchanged. The two types must have the same size and be trivially
    // copyable, or this does not compile.
    GUIDataManager::GetInstance()->GetSkillHotKeyData() = std::bit_cast<SkillHotKeyData>(message.hotKeys);
    const RoleGUI* panel = GetWnd<RoleGUI>();
    if (RoleSkill* skills = panel ? panel->GetRoleSkill() : nullptr)
        skills->UpdataSkillHotKey();
}

void NetDataGS::OnRecv_TitleAddAck(Proto::TitleAddAck& message)
{
    // All titles go in before the page is refreshed, so it is refreshed once for the whole
    // message.
    for (const Proto::TITLE_INFO& title : message.titles.View(message.titleCount))
        GUIDataManager::GetInstance()->AddTitle(title.param1);
    RefreshTitlePage();
}

void NetDataGS::OnRecv_TitleRemove(Proto::TitleRemove& message)
{
    GUIDataManager::GetInstance()->DelTitle(message.titleId);
    RefreshTitlePage();
}

void NetDataGS::OnRecv_TitleRemoveAck(Proto::TitleRemoveAck& message)
{
    GUIDataManager::GetInstance()->DelTitle(message.titleId);
}

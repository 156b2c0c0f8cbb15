/*
 * Hands a package item to the window in front according to its kind: from 101 upwards a script
 * event carries the item's handle, the sale window is called directly, and the rest go through the
 * common item window base.
 */
#include "Classes/Windows/Item/PackageMouseRButtonUPCtrl.h"

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"

void PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp(uint64_t guid)
{
    int site = 0;
    if (!GameItemData::GetInstance()->GetPackagePosByGuid(guid, site) || !kPackageSites.Contains(site))
        return;
    // The site number is turned into an index into the package records; the range test above keeps
    // that index inside them.
    ItemGUIData& item = GUIDataManager::GetInstance()->GetPackageData()[kPackageSites.IndexOf(site)];
    if (!item.m_bLocked)
        SendToFrontWindow(item);
}

void PackageMouseRButtonUPCtrl::SendToFrontWindow(ItemGUIData& item)
{
    constexpr int kFirstScriptKind = 101;
    const int kind = GUIFormManager::GetInstance()->GetCurItemWindow();
    if (kind >= kFirstScriptKind)
        OnGameLuaEvent(LuaEvent::ItemSentToWindow, kind, item.GetHandle());
    else if (auto* sale = kind == kItemWndFixSell ? GetWnd<FixSellItemGUI>() : nullptr)
        sale->MoveItemIn(&item);  // an item window without the routing base
    else if (ItemWindowBase* window = ItemWindowBase::FindItemWindow(kind))
        window->MoveItemIn(&item);
}

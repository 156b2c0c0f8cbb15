/*
 * Shows the hero's bag and turns clicks on its cells into moves, chat links, splits and
 * enhancements. The cells work on the records of GUIDataManager's hero package, into which this
 * window writes the kind, the open flag and the lock. DBL_DOLBtn hands a click to one of three
 * handlers by the pointer's status; the normal one lifts an item into MouseManagerCL's carried
 * data or puts the carried one down. UpDatedataM renews the locks on items that other windows
 * hold, and closes the bag once the hero is gone.
 */
#include "Classes/Windows/Item/HeroPackage.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CProtocolMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/ItemSplitDlg.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"

namespace {

/// The hero's first three package pages count; the other two are the player's business.
constexpr int kOpenPageCount = 3;
constexpr int kTextAskMergeBinds = 175;
constexpr RDPoint kSplitDialogPlace{300, 300};

// The shared records themselves, not a copy: whatever is written here is what the other windows
// read.
HeroPackData& Records()
{
    return GUIDataManager::GetInstance()->GetHeroPackageData();
}

bool IsEnhancementStone(const DATA::Item* item)
{
    constexpr uint8_t kMaterial = 4;
    return item && item->type == kMaterial && (item->subType == 14 || item->subType == 15);
}

/// Dropped onto a stack of its own kind, a bound stack binds the unbound one with it: the player is asked first.
bool MergeBinds(const Proto::ITEM_INFO& carried, const ItemGUIData& target)
{
    const Proto::ITEM_INFO* onto =
        target.m_nGUID != 0 ? GameItemData::GetInstance()->GetItemInfoByID(target.m_nGUID) : nullptr;
    const DATA::Item* kind = DBManager::GetInstance()->GetItemData(carried.itemId);
    // True only if exactly one of the two stacks is bound. An unbound stack carried onto a bound
    // one of the same item asks; two bound ones do not, nor does an item that cannot stack or an
    // empty target cell.
    return onto && kind && kind->stack > 1 && onto->itemId == carried.itemId &&
           (onto->bindState != 0) != (carried.bindState != 0);
}

/// Whatever the pointer carried is put down, where it lay before or where it went.
void PutDownCarried()
{
    MouseManagerCL& pointer = *MouseManagerCL::GetInstance();
    // The pointer is handed its own data, so the data may be cleared only after this call.
    pointer.PutMouseGUIItem(&pointer.GetMouseGUIItemData());
    pointer.GetMouseGUIItemData().ClearData();
}

/// A hero item carried onto another of the hero's cells moves there over the hero's connection.
void MoveWithinBag(const Proto::ITEM_INFO& carried, const ItemGUIData& target, int site, PlayerHeroCL& hero)
{
    // Goes out at once if nothing would become bound, or if this kind of question is not to be
    // shown.
    if (!MergeBinds(carried, target) || !MessageBoxCL::GetNeedShow(MessageBoxCL::kOtherRequest)) {
        GameItemData::MoveItem(carried.itemGuid, site, &hero);
        return;
    }
    // The question carries the move as the hero sends it, wrapped.
    const Proto::ItemMove move = GameItemData::MoveItemRequest(carried.itemGuid, site);
    // If no package could be built, nothing is asked and nothing is sent.
    if (const Proto::DummyPackage* wrapped = CProtocolMgr::GetInstance()->BuildDummyPkg(move, 0))
        MessageBoxCL::AskToSend(Text(kTextAskMergeBinds), *wrapped, MessageBoxCL::kOtherRequest);
}

}  // namespace

// Registers for notices, builds the controls, binds the cells and marks their records. The entry
// as an open item window comes last, when the bag is ready for use.
HeroPackage::HeroPackage(const std::string& name) : GameWnd(name), ItemWindowBase(kItemWndHeroPackage, this)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    Build("HeroPackage");
    AddFlagsM(kWndTopOnActivate);
    IgnoreTouches("GUI_2");
    CloseOnTap("Close");
    OnTap("SettlePackage", &HeroPackage::SettlePackage_OnLButtonUp);
    MakeLabel("PageEdit");
    SetChildGbk("PageEdit", "1 / 2");
    OnActivePage(0);
    for (int index = 0; index < kCellCount; ++index) {
        Records()[index].m_nKind = kItemDataHeroItem;
        // Open for the time being: UpdataHeroProperty below closes the cells beyond the hero's
        // slots. Without a hero they all stay open.
        Records()[index].m_bFilled = true;
        if (RDItemCtrlCL* cell = GetItemCtrl(index)) {
            const std::string cellName = Format("Item%d", index);
            OnTap(cellName, &HeroPackage::PackItem_OnLButtonUp);
            Bind(cellName, WndEvent::RButtonUp, &HeroPackage::PackItem_OnRButtonUp);
            // PackItem_OnLButtonUp and PackItem_OnRButtonUp read this number back to find the
            // cell.
            cell->SetWndParam(index);
            cell->SetRBtnUse(false);
            cell->SetDBLBtnUse(true);
        }
    }
    UpdataHeroProperty();
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndHeroPackage);
}

void HeroPackage::CloseM()
{
    // Not left to the destructor: by then the next bag may be open, and would lose its kind.
    if (IsLiveM() && !IsClosing())
        GUIFormManager::GetInstance()->CloseItemWindow(kItemWndHeroPackage);
    GameWnd::CloseM();
}

// Null when the script has no such cell or the control is of another class, so callers test the
// result.
RDItemCtrlCL* HeroPackage::GetItemCtrl(int cell) const
{
    return FindChild<RDItemCtrlCL>(Format("Item%d", cell));
}

void HeroPackage::OnActivePage(int page)
{
    // The bag has a single page, and any other number is ignored.
    if (page != 0)
        return;
    // Stores the new page and compares the one before it in one step, so the cells are filled
    // again only on a real change.
    if (std::exchange(m_curPage, page) != page)
        ShowCells();
    // Pages count from 0 but are shown from 1: page 0 reads "1 / 1".
    SetChildGbk("PageEdit", Format("%d / %d", page + 1, 1));
}

void HeroPackage::ShowCells()
{
    for (int index = 0; index < kCellCount; ++index) {
        // Set even when the cell's control is missing, since the record is used without it too.
        Records()[index].m_nKind = kItemDataHeroItem;
        if (RDItemCtrlCL* cell = GetItemCtrl(index)) {
            cell->SetItemInfo(&Records()[index]);
            Tools::UpdateRefineAnimate(cell);
        }
    }
}

void HeroPackage::UpdateDataTOGUI()
{
    // A bag without its hero has nothing to show; the return keeps the closing window from being
    // filled again.
    if (!GameSence::GetInstance()->GetHeroRole()) {
        CloseM();
        return;
    }
    ShowCells();
    UpdataHeroProperty();
    OnActivePage(m_curPage);
}

void HeroPackage::UpdataHeroProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!hero)
        return;
    // The slot counts of the pages lie next to each other among the attributes and are added up.
    // Counts of 10, 5 and 0 open cells 0 to 14 and close the rest.
    int open = 0;
    for (int page = 0; page < kOpenPageCount; ++page)
        open += hero->GetRoleProperty().attributes[static_cast<int>(RoleAttr::FirstPackageSlotCount) + page];
    for (int index = 0; index < kCellCount; ++index)
        Records()[index].m_bFilled = index < open;
}

void HeroPackage::PackItem_OnLButtonUp(EventDataD& event)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // While items are being moved to the player, a plain tap does the same as a right click.
    if (player && player->itemMoveMode == CPlayerSelf::kMoveToPlayer) {
        PackItem_OnRButtonUp(event);
        return;
    }
    if (RDItemCtrlCL* cell = event.m_pWnd ? GetItemCtrl(static_cast<int>(event.m_pWnd->GetWndParam())) : nullptr)
        Tools::UpdateRefineAnimate(cell);
}

void HeroPackage::PackItem_OnRButtonUp(EventDataD& event)
{
    RDItemCtrlCL* cell = event.m_pWnd ? GetItemCtrl(static_cast<int>(event.m_pWnd->GetWndParam())) : nullptr;
    ItemGUIData* item = cell ? cell->GetGUIInfo() : nullptr;
    // An item implies a cell, so the lock can be asked for without another test. A locked item is
    // held by some window and must stay where it is.
    if (!item || cell->IsItemLock())
        return;
    const GameSence& scene = *GameSence::GetInstance();
    const auto player = scene.GetPlayerSelf();
    // Outside the move mode the click uses the item, and only while this bag is the current item
    // window. A missing player also ends in this branch, so the code after it can rely on having
    // one.
    if (!player || player->itemMoveMode != CPlayerSelf::kMoveToPlayer) {
        if (GUIFormManager::GetInstance()->GetCurItemWindow() != kItemWndHeroPackage)
            return;
        // A stone is not used at once: its id is remembered on the pointer, and
        // DORBtnEnhanceStatus later applies it to the cell clicked next.
        if (item->m_nGUID != 0 && IsEnhancementStone(DBManager::GetInstance()->GetItemData(item->m_nConfigID)))
            MouseManagerCL::GetInstance()->SetMouseEnhanceEquipGUID(item->m_nGUID);
        else
            cell->DoRBtnUP();
        return;
    }
    // A full package ends the move silently.
    if (item->m_nGUID != 0)
        Tools::MoveItemToEmptySlot(item->m_nGUID, scene.GetPlayerHeroGUID(), player->GetID(),
                                   GUIDataManager::GetInstance()->GetPackageData());
}

void HeroPackage::SettlePackage_OnLButtonUp()
{
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    // The request goes out through the hero's object, so without one there is nothing to send it
    // with.
    if (!hero)
        return;
    // The server sorts; the cells refresh when its item notices arrive.
    GameItemData::ArrangeItems(Proto::ItemArrange::kPackage, hero.get());
}

void HeroPackage::DBL_DOLBtn(EventDataD event)
{
    if (!event.m_pWnd)
        return;
    // The cell is found by comparing the window's name with Item0, Item1 and so on; a window of
    // any other name does nothing.
    for (int index = 0; index < GUIDataManager::GetPackageOnePageSize(); ++index) {
        if (event.m_pWnd->GetIDM() != Format("Item%d", index))
            continue;
        const RDItemCtrlCL* cell = GetItemCtrl(index);
        // Split and enhance have handlers of their own; any other status counts as a normal click.
        switch (MouseManagerCL::GetInstance()->GetMouseStatus()) {
        case MouseManagerCL::kStatusSplit:
            DORBtnSplitStatus(index, cell);
            break;
        case MouseManagerCL::kStatusEnhance:
            DORBtnEnhanceStatus(index, cell);
            break;
        default:
            DORBtnNormalStatus(index, cell);
            break;
        }
        return;
    }
}

void HeroPackage::DORBtnNormalStatus(int index, const RDItemCtrlCL* cell)
{
    const ItemGUIData* item = cell ? cell->GetGUIInfo() : nullptr;
    if (!item)
        return;
    MouseManagerCL& pointer = *MouseManagerCL::GetInstance();
    // A reference to the pointer's own data, not a copy: the assignment further down puts the item
    // on the pointer, and the address passed on outlives this call.
    ItemGUIDataCL& carried = pointer.GetMouseGUIItemData();
    if (!carried.HasData() || !carried.GUIDInvalidata()) {
        // A click on an item: it goes into the chat line being written, or onto the pointer.
        if (!item->HasData() || !item->GUIDInvalidata() || cell->IsItemLock())
            return;
        // A visible chat window comes first: it gets the link, and the item is not lifted.
        if (ChatWindow* chat = ChatWindow::Find(); chat && chat->GetVisibleM()) {
            chat->AddItemLinkToChatWindow(item->m_nGUID);
            return;
        }
        carried = *item;
        pointer.SetMouseGUIItem(&carried);
        return;
    }
    const GameSence& scene = *GameSence::GetInstance();
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(carried.m_nGUID);
    const auto hero = scene.GetPlayerHero();
    const auto player = scene.GetPlayerSelf();
    // A closed cell takes nothing, and the item stays on the pointer.
    if (!record || !hero || !player || !item->m_bFilled) {
        // Without a record the carried item no longer exists for the client, so the pointer lets
        // go of it.
        if (!record)
            PutDownCarried();
        return;
    }
    // A move within the bag names the site, whereas the move from the player's package below takes
    // the cell's index.
    const int site = kHeroPackageSites.SiteOf(index);
    // param1 tells the owner. The hero's item moves within the bag, the player's goes across to
    // the hero, and an item of anyone else is merely put down.
    if (record->param1 == scene.GetPlayerHeroGUID()) {
        // Dropping an item on the cell it came from sends nothing.
        if (record->itemGuid != item->m_nGUID)
            MoveWithinBag(*record, *item, site, *hero);
    } else if (record->param1 == player->GetID()) {
        Tools::MoveItemToRole(record->itemGuid, player->GetID(), scene.GetPlayerHeroGUID(), index);
    }
    // Also done when MoveWithinBag has only asked the player: the pointer does not wait for the
    // answer.
    PutDownCarried();
}

void HeroPackage::DORBtnSplitStatus(int, const RDItemCtrlCL* cell)
{
    const ItemGUIData* item = cell ? cell->GetGUIInfo() : nullptr;
    if (!item)
        return;
    // OpenFor may give no dialog, and then there is none to place.
    if (ItemSplitDlg* dialog = ItemSplitDlg::OpenFor(*item))
        dialog->SetPosM(kSplitDialogPlace.x, kSplitDialogPlace.y);
}

void HeroPackage::DORBtnEnhanceStatus(int, const RDItemCtrlCL* cell)
{
    const uint64_t chosen = MouseManagerCL::GetInstance()->GetMouseEnhanceEquipGUID();
    const ItemGUIData* item = cell ? cell->GetGUIInfo() : nullptr;
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    // Needs an item chosen earlier and a different one in the clicked cell; an item is never
    // applied to itself.
    if (chosen == 0 || !item || item->m_nGUID == 0 || item->m_nGUID == chosen || !hero)
        return;
    auto request = MakeMessage<Proto::ItemApplyOnTarget>();
    // The chosen item is the one applied, the item in the clicked cell its target.
    request.itemGuid = chosen;
    request.targetGuid = item->m_nGUID;
    hero->SendPkg(request);
}

int HeroPackage::NoUseSiteIndex()
{
    for (int index = 0; index < kCellCount; ++index) {
        // A free cell is both open and empty: one beyond the hero's slots holds no item either,
        // but must not be offered.
        if (Records()[index].m_bFilled && Records()[index].m_nGUID == 0)
            return index;
    }
    return -1;
}

int HeroPackage::MoveItemIn(ItemGUIData* item)
{
    const int index = FreeIndexFor(item);
    // Tested before the item is touched, since the move below reads its id.
    if (index == -1)
        return kMoveRefused;
    const GameSence& scene = *GameSence::GetInstance();
    Tools::MoveItemToRole(item->m_nGUID, scene.GetPlayerSelfID(), scene.GetPlayerHeroGUID(), index);
    // Says that the move was requested; its outcome is not looked at here.
    return kMoveTaken;
}

void HeroPackage::LockItem(uint64_t itemId, bool lock)
{
    const auto record = std::ranges::find(Records(), itemId, &ItemGUIData::m_nGUID);
    // An empty cell has id 0 too, so without this test a request for 0, as from a sale with no
    // item in it, would lock the first empty cell.
    if (itemId != 0 && record != Records().end())
        record->m_bLocked = lock;
}

void HeroPackage::UpDatedataM()
{
    // Checked here as well as in UpdateDataTOGUI, so the bag also closes when no item notice
    // follows the hero's leaving.
    if (!GameSence::GetInstance()->GetHeroRole()) {
        CloseM();
        return;
    }
    LockHeldItems();
    GameWnd::UpDatedataM();
}

/// From scratch, so that an item is free as soon as its holder lets go.
void HeroPackage::LockHeldItems()
{
    for (ItemGUIData& record : Records())
        record.m_bLocked = false;
    if (auto* sale = GetWnd<FixSellItemGUI>())
        LockItem(sale->GetFixSellItem()->m_nGUID, true);
    // Runs through all window kinds between the two, both included, so a kind added in between
    // would be asked for its items as well.
    for (int kind = kItemWndEquimentEnhance; kind <= kItemWndEquimentEnhance2; ++kind) {
        const ItemWindowBase* window = ItemWindowBase::FindItemWindow(kind);
        // A kind that has no window open counts as holding nothing.
        for (const uint64_t guid : window ? window->GetHeldItems() : std::vector<uint64_t>())
            LockItem(guid, true);
    }
    // Works on a copy of the list, because a script function called in the loop could open or
    // close an item window and so change the list being walked.
    for (const auto& [kind, function] : std::list(GUIFormManager::GetInstance()->GetItemwWindowList())) {
        std::list<uint64_t> held;
        // A window without a script function adds no locks.
        if (!function.empty())
            LuaHelp::GetItemGUIDByLuaFunc(kind, function, held);
        for (const uint64_t guid : held)
            LockItem(guid, true);
    }
}

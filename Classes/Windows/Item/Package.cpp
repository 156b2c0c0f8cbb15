/*
 * Shows the package records, which live in GUIDataManager and are shared with other windows,
 * through a set of cell controls. UpdataRoleProperty reads the page sizes from the role into
 * m_pages, and FillCells finds each cell's record through those sizes, so they must be current
 * before the cells are filled. A right click sends the item to the item window in front, or uses
 * it when that window is the package itself. On each update the locks are rebuilt from what the
 * stall, trade, sale and other item windows hold, and a locked item ignores the right click.
 */
#include "Classes/Windows/Item/Package.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/ExtPakageDlg.h"
#include "Classes/Windows/Item/ItemDrag.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Item/PackageMouseRButtonUPCtrl.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWndView.h"

namespace {

constexpr char kPagedView[] = "PakageView";
constexpr char kStallWindow[] = "GameStall";
constexpr int kExtensionZOrder = 1000;

constexpr std::pair<const char*, RoleExtAttr> kMoneyFields[] = {
    {"YinLiang", RoleExtAttr::Gold},
    {"BindYinLiang", RoleExtAttr::BoundGold},
    {"YuanBao", RoleExtAttr::Ingot},
    {"BindYuanBao", RoleExtAttr::BoundIngot},
};

PackData& Records()
{
    return GUIDataManager::GetInstance()->GetPackageData();
}

/// Compared unsigned: a negative number gives the limit too.
int AtMost(int value, int limit)
{
    // With a limit of 40, a value of 25 stays 25, while -1 converts to 4294967295 and so gives 40.
    return static_cast<int>(std::min<uint32_t>(value, limit));
}

std::string PageButtonName(int page)
{
    return Format("Page%d", page);
}

bool IsEnhancementStone(const DATA::Item* item)
{
    // A null item is accepted and counts as no stone, so the caller can pass a table lookup
    // straight in.
    constexpr uint8_t kMaterial = 4;
    return item && item->type == kMaterial && (item->subType == 14 || item->subType == 15);
}

}  // namespace

Package::Package(const std::string& name)
    : GameWnd(name), m_cellCount(AtMost(LuaAux::GetLuaGlobal("PakagePageSize", kPackagePageSize), kPackageSites.count))
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    BuildScript();
    AddFlagsM(kWndTopOnActivate);
    BindControls();
    PrepareCells();
    // The page has to be chosen before the update below: at the initial page -1 a single-page
    // layout would ask for negative indices, and every cell would show as closed.
    OnActivePage(0);
    UpdateDataTOGUI();
    // A window that was open before the bag, such as the warehouse, still takes the items used in the bag. The
    // equipment pages take none: with them the bag uses its items.
    GUIFormManager& windows = *GUIFormManager::GetInstance();
    // Noted before the package's own kind is opened, so that the earlier window can be put back in
    // front afterwards.
    const int receiving = windows.GetCurItemWindow();
    windows.OpenItemWindow(kItemWndPackage);
    if (receiving != kItemWndNone && receiving != kItemWndRoleEquiment && receiving != kItemWndHeroEquiment)
        windows.ActiveItemWindow(receiving);
}

void Package::BindControls()
{
    CloseOnTap("Close");
    OnTap("SettlePackage", &Package::RearrangePackage);
    OnTap("Baitan", &Package::AskToStall);
    OnTap("ExtPackage", &Package::ToggleExtensionDialog);
    for (int page = 0; page < kPageCount; ++page)
        OnTap(PageButtonName(page), [this, page] { OnActivePage(page); });
    for (const auto& [field, attribute] : kMoneyFields) {
        MakeLabel(field);
        SetChildGbk(field, "0");
    }
}

void Package::PrepareCells()
{
    for (int index = 0; index < m_cellCount; ++index) {
        // A provisional state for the first display; once there is a role, PackagePages::Read sets
        // this flag anew from the page sizes.
        Records()[index].m_bFilled = true;
        if (RDItemCtrlCL* cell = GetItemCtrl(index)) {
            cell->SetEventM(WndEvent::LButtonUp, [this, cell](EventDataD& event) { Cell_OnLButtonUp(*cell, event); });
            cell->SetWndParam(index);
            cell->SetRBtnUse(false);
            cell->SetDBLBtnUse(true);
        }
    }
}

void Package::CloseM()
{
    // Not left to the destructor: by then the next package may be open, and would lose its kind.
    if (IsLiveM() && !IsClosing()) {
        // The condition keeps this to a live window that is not yet closing, so a repeated call
        // during closing neither removes the kind again nor sends the event twice.
        GUIFormManager::GetInstance()->CloseItemWindow(kItemWndPackage);
        OnGameLuaEvent(LuaEvent::PackageClosed);
    }
    GameWnd::CloseM();
}

RDItemCtrlCL* Package::GetItemCtrl(int cell) const
{
    // The cells sit inside the paged view where the layout has one, and directly in the window
    // otherwise.
    const RDWndBaseCL* view = FindChildM(kPagedView);
    return FindControl<RDItemCtrlCL>(view ? view : this, Format("Item%d", cell));
}

void PackagePages::Read(const SRoleProp& role)
{
    total = kPackagePageSize;
    for (int page = 0; page < kPageCount; ++page) {
        // The role keeps the page sizes as consecutive attributes, so the page number is added to
        // the first one's index.
        const int size = role.attributes[static_cast<int>(RoleAttr::FirstPackageSlotCount) + page];
        sizes[page] = AtMost(size, kPackagePageSize);
        if (page > 0)
            total += sizes[page];
        // Runs over the whole page and not just its open part, so that records beyond the size are
        // closed again if a page shrinks.
        for (int cell = 0; cell < kPackagePageSize; ++cell)
            Records()[page * kPackagePageSize + cell].m_bFilled = cell < sizes[page];
    }
}

int PackagePages::ToDataIndex(int shownIndex) const
{
    // Takes off each page's open cells until the rest falls inside a page. With a page size of 40
    // and sizes 30 and 40, shown index 35 leaves 5 after the first page and gives 40 + 5 = 45. A
    // negative index never enters the loop and gives -1.
    for (int page = 0; page < kPageCount && shownIndex >= 0; ++page) {
        if (shownIndex < sizes[page])
            return page * kPackagePageSize + shownIndex;
        shownIndex -= sizes[page];
    }
    return -1;
}

ItemGUIData* PackagePages::FindRecord(int shownIndex) const
{
    const int index = ToDataIndex(shownIndex);
    return index >= 0 ? &Records()[index] : nullptr;
}

void Package::UpdateDataTOGUI()
{
    // The sizes come first because FillCells relies on them. This call fills the cells only when a
    // size has changed, so the explicit fill that follows is needed for items that changed within
    // the same sizes.
    UpdataRoleProperty();
    FillCells();
    if (auto* extension = FindChild<ExtPakageDlg>(ExtPakageDlg::kName))
        extension->UpdateDataTOGUI();
}

void Package::FillCells()
{
    // With any other number of cells, all pages lie side by side in the view.
    const int first = m_cellCount == kPackagePageSize ? m_curPage * kPackagePageSize : 0;
    for (int index = 0; index < m_cellCount; ++index) {
        if (RDItemCtrlCL* cell = GetItemCtrl(index)) {
            // Past the open slots there is no record, and the cell is given the common closed slot
            // instead, so it does not go on showing an item from the page before.
            ItemGUIData* record = FindRecord(first + index);
            cell->SetItemInfo(record ? record : &m_closedSlot);
            Tools::UpdateRefineAnimate(cell);
        }
    }
}

void Package::UpdataRoleProperty()
{
    // Kept for the comparison at the end: a change of money or weight alone then does not refill
    // the cells. Without a role the sizes stay as they were and nothing is refilled.
    const auto sizesBefore = m_pages.sizes;
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole()) {
        m_pages.Read(player->GetRoleProperty());
        ShowMoneyAndWeight(player->GetRoleProperty());
    }
    // A page's button shows if the page starts below the total. With a page size of 40 and sizes
    // 40, 40 and 5 the total is 85, so pages 0, 1 and 2 show (80 < 85) and page 3 does not (120).
    for (int page = 0; page < kPageCount; ++page)
        SetChildVisible(PageButtonName(page), page * kPackagePageSize < m_pages.total);
    if (m_pages.sizes != sizesBefore)
        FillCells();
}

void Package::ShowMoneyAndWeight(const SRoleProp& role)
{
    for (const auto& [field, attribute] : kMoneyFields)
        SetChildGbk(field, Format("%lld", role[attribute]));

    const auto limit = static_cast<float>(role[RoleAttr::MaxWeight]);
    // A load of 150 with a limit of 200 gives 0.75. An overloaded player gets a full bar, and a
    // limit of 0 gives an empty one instead of a division by zero.
    const float load = limit > 0 ? std::clamp(static_cast<float>(role[RoleAttr::Weight]) / limit, 0.0f, 1.0f) : 0;
    if (auto* bar = Child<RDWnd2DImageCL>("PackageWeight"))
        bar->SetDrawRect(0, load, 0, 1);
}

int Package::DoActivePage(int page)
{
    // UpdataRoleProperty hides the buttons of pages that are not open, so a button's visibility
    // decides whether its page may be turned to.
    const RDWndBaseCL* button = FindChildM(PageButtonName(page));
    if (!button || !button->GetVisibleM())
        return 0;
    OnActivePage(page);
    return 1;
}

void Package::OnActivePage(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    // Stores the new page and compares the old one in a single step. The initial -1 makes the
    // first call count as a change, while choosing the current page again refills nothing and only
    // sets the buttons.
    if (std::exchange(m_curPage, page) != page)
        FillCells();
    for (int other = 0; other < kPageCount; ++other) {
        if (auto* button = Child<RDWnd2DButtonCL>(PageButtonName(other))) {
            button->SetIsActivePageBtn(other == page);
            // The current tab overlaps the frame and its neighbours.
            button->GetNode()->SetZOrder(other == page ? 2 : 1);
        }
    }
}

void Package::PackItem_OnRButtonUp(EventDataD& event)
{
    RDItemCtrlCL* cell = event.m_pWnd ? GetItemCtrl(static_cast<int>(event.m_pWnd->GetWndParam())) : nullptr;
    ItemGUIData* item = cell ? cell->GetGUIInfo() : nullptr;
    if (!item || cell->IsItemLock())
        return;
    // The window in front is asked first, so an enhancement stone can still be moved into another
    // window. Only with the package itself in front does a stone go to the mouse, and any other
    // item to the cell's own action.
    if (GUIFormManager::GetInstance()->GetCurItemWindow() != kItemWndPackage)
        PackageMouseRButtonUPCtrl::SendToFrontWindow(*item);
    else if (IsEnhancementStone(DBManager::GetInstance()->GetItemData(item->m_nConfigID)))
        MouseManagerCL::GetInstance()->SetMouseEnhanceEquipGUID(item->m_nGUID);
    else
        cell->DoRBtnUP();
}

/// A cell dragged out of the bag and let go over another item window puts its item there.
void Package::Cell_OnLButtonUp(const RDItemCtrlCL& cell, const EventDataD& event)
{
    const RDRect place = cell.GetWindowRectM();
    // The event's position counts from the cell's corner: a cell at left 300 and an x of -120 give
    // 180, which can be compared with the window's rectangle. A release inside the bag does
    // nothing here.
    const RDPoint at{place.left + event.m_nX, place.top + event.m_nY};
    if (!GetWindowRectM().Contains(at.x, at.y))
        ItemDrag::DropPackageItem(cell, *this, at);
}

void Package::UpDatedataM()
{
    LockHeldItems();
    UpdatePageDots(*this);
    GameWnd::UpDatedataM();
}

void Package::LockItem(uint64_t guid, bool lock)
{
    // GUID 0 means no item; without the test below, an empty trade or sale slot could match an
    // empty record and lock it. A GUID that is not in the package changes nothing.
    const auto record = std::ranges::find(Records(), guid, &ItemGUIData::m_nGUID);
    if (guid != 0 && record != Records().end())
        record->m_bLocked = lock;
}

/// From scratch, so that an item is free as soon as its holder lets go.
void Package::LockHeldItems()
{
    for (ItemGUIData& record : Records())
        record.m_bLocked = false;

    GUIDataManager* slots = GUIDataManager::GetInstance();
    GUIFormManager* windows = GUIFormManager::GetInstance();
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    // Either condition is enough: goods stay locked while the stall runs with its window closed,
    // and also while the window is open before the stall has started.
    if ((player && player->GetInStallState()) || windows->Find(kStallWindow)) {
        for (const StallItemData& goods : slots->GetStallItemData())
            LockItem(goods.guid, true);
    }
    for (const ItemGUIData& traded : slots->GetItemTradeData())
        LockItem(traded.m_nGUID, true);
    if (auto* sale = GetWnd<FixSellItemGUI>())
        LockItem(sale->GetFixSellItem()->m_nGUID, true);

    // Native windows report what they hold through GetHeldItems; a kind with no window open
    // contributes an empty list.
    for (int kind = kItemWndWareHouse; kind <= kItemWndLastNative; ++kind) {
        const ItemWindowBase* window = ItemWindowBase::FindItemWindow(kind);
        for (const uint64_t guid : window ? window->GetHeldItems() : std::vector<uint64_t>())
            LockItem(guid, true);
    }
    // Walks a copy of the list, because the script function called for each window could itself
    // open or close item windows and change the original.
    for (const auto& [kind, function] : std::list(windows->GetItemwWindowList())) {
        std::list<uint64_t> held;
        if (!function.empty())
            LuaHelp::GetItemGUIDByLuaFunc(kind, function, held);
        for (const uint64_t guid : held)
            LockItem(guid, true);
    }
}

/// The view keeps its page count, and each dot its two images, as user values.
void Package::UpdatePageDots(const RDWndBaseCL& holder)
{
    const auto* view = holder.FindChild<RDWndView>(kPagedView);
    // The page count is a free user value, so it is capped at the number of package slots; without
    // a paged view there are no dots to set.
    const int dots = view ? std::min(view->GetUserData(0), kPackageSites.count) : 0;
    for (int page = 0; page < dots; ++page) {
        if (RDWnd2DBaseCL* dot = holder.FindChild(Format("PageImage%d", page)))
            dot->SetImageID(dot->GetUserData(page == view->GetCurPageXIndex() ? 1 : 0));
    }
}

void Package::ToggleExtensionDialog()
{
    // A dialog that is found but no longer live does not count as open, and a new one is made.
    if (RDWndBaseCL* open = FindChildM(ExtPakageDlg::kName); open && open->IsLiveM())
        open->CloseM();
    else
        (new ExtPakageDlg(ExtPakageDlg::kName, this))->AttachNode(kExtensionZOrder);
}

void Package::RearrangePackage()
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return;
    // The server sorts; the cells refresh when its item notices arrive.
    GameItemData::ArrangeItems(Proto::ItemArrange::kPackage);
}

void Package::AskToStall()
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // A player already in the stall state gets the window at once. Otherwise only the request is
    // sent, and no window opens here.
    if (player && player->GetInStallState())
        ReadyToStall();
    else if (player)
        player->SendPkg(MakeMessage<Proto::TradeStallReady>());
}

void Package::ReadyToStall()
{
    // A stall window that is already open is kept and only rid of its sold goods.
    if (auto* stall = GetWnd<GameStall>())
        stall->ClearSoldOutItem();
    else
        ShowWnd<GameStall>();
}

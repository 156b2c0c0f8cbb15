/*
 * Shows both sides of a player-to-player trade and turns taps into requests. Putting in, taking
 * back, gold, locks and confirmation go out through CTradeP2PDataMgr, and the window changes its
 * slots, amounts and lock state when the matching notice comes in through ItemExchangeArrange,
 * SetPlayerGold, Lock, CanConfirm or Confirm. The slots of both sides live in one array kept by
 * GUIDataManager, so the constructor and the destructor both clear it. Temporary item records back
 * the shown items and are dropped when an item or the window goes. UpDatedataM ends the trade when
 * the partner is gone, not alive or too far away.
 */
#include "Classes/Windows/Trade/ItemExchange.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWndView.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <utility>

namespace {

constexpr int kPromptNoGold = 1503;
constexpr int kTextNoAmount = 10001;
constexpr int kPromptTooFar = 100072;
constexpr int kPromptNotAlive = 100145;
constexpr int kPromptLocked = 100149;
constexpr int kPromptPartnerGone = 100159;

constexpr int kTextLock = 154;
constexpr int kTextAskCancel = 11240;
constexpr int kTextUnlock = 155;

// Each backslash steps down one level of child windows, so the money field is a child of the money
// panel. The names, spelling included, have to match those in the layout.
constexpr char kFrame[] = "GUI_2";
constexpr char kPackageHolder[] = "PackageItemBg";
constexpr char kPackageView[] = "PackageItemBg\\PakageView";
constexpr char kMoneyPanel[] = "InputMoneyWnd";
constexpr char kMoneyEdit[] = "InputMoneyWnd\\WndInputMoney";
constexpr char kMoneyOk[] = "InputMoneyWnd\\InputMoneyOK";
/// The package's name for the gold field.
constexpr char kCarriedGold[] = "YinLiang";

/// Where the partner's items lie in the item store while the trade shows them.
constexpr uint16_t kPartnerItemSite = 1;
// Both sides share one array: the partner's slot 3 is index 3, the player's own slot 3 is
// kSelfFirst + 3. Code that is given a side's index has to add the side's start first.
constexpr size_t kPartnerFirst = 0;
constexpr size_t kSelfFirst = kTradeSlotsPerSide;

ItemTradeData& Slots()
{
    return GUIDataManager::GetInstance()->GetItemTradeData();
}

bool IsSelf(uint64_t role)
{
    return role == GameSence::GetInstance()->GetPlayerSelfID();
}

// Package cells are named from Item0, while the trade slots are named from TargetItem1 and
// SelfItem1.
std::string PackageCellPath(int cell)
{
    return Format("%s\\Item%d", kPackageView, cell);
}

// The window parameter keeps the zero-based index within a side, so SelfItem4 carries 3; TakeBack
// finds the slot by it.
void PrepareCell(RDItemCtrlCL* cell, int index, ItemGUIData& slot)
{
    if (!cell)
        return;
    cell->SetWndParam(static_cast<uint32_t>(index));
    cell->SetRBtnUse(false);
    cell->SetDBLBtnUse(false);
    cell->SetItemInfo(&slot);
}

}  // namespace

ItemExchange::ItemExchange(const std::string& name)
    : GameWnd(name), ItemWindowBase(kItemWndItemExchange, this), m_cellCount(kPackagePageSize)
{
    PlayOpenAndCloseSounds();
    BuildScript();
    // Read once the script has run, which may set it. Unlike the package, the copy takes any number.
    m_cellCount = LuaAux::GetLuaGlobal("PakagePageSize", kPackagePageSize);
    const auto cancel = [] { CTradeP2PDataMgr::GetInstance()->InterruptTradeP2P(); };
    // The veil lies behind the whole window: only a tap beside the window's frame is one on the veil.
    OnTap("ItemExchangeBG", [this](const EventDataD& event) {
        if (!IsOnFrame(event))
            AskToCancel();
    });
    // Both buttons ask the trade manager to break off the trade instead of closing the window
    // directly.
    OnTap("Close", cancel);
    OnTap("ExchangeCancel", cancel);
    OnTap("ExchangeOk", [this] { ConfirmTrade(); });
    OnTap("SelfLock", [this] { ToggleLock(); });
    OnTap(kMoneyOk, [this] { OfferGold(); });
    Bind(kMoneyEdit, WndEvent::EditKeyEnter, [this] { OfferGold(); });
    IgnoreTouches("TargetLock");
    SetChildEnable("TargetLock", false);
    // The partner's lock is lit while it is enabled, that is while the partner has locked.
    if (auto* partnerLock = Child<RDWnd2DButtonCL>("TargetLock")) {
        const uint32_t lit = partnerLock->GetImageID() + RDWnd2DButtonCL::kActive;
        partnerLock->SetTexture(RDWnd2DButtonCL::kNormal, lit);
        partnerLock->SetTexture(RDWnd2DButtonCL::kDown, lit);
    }
    for (const char* label : {"SelfGold", "TargetGold", "EditTargetName", kCarriedGold})
        MakeLabel(label);

    // The array outlives the window, so whatever lies in it is cleared first. m_bFilled is set
    // after ClearData, here as in ItemExchangeArrange, because NoUseSiteIndex counts a slot as
    // free only with the flag set and no data in it.
    for (int index = 0; index < kSlots; ++index) {
        ItemGUIDataCL& partner = Slots()[kPartnerFirst + static_cast<size_t>(index)];
        ItemGUIDataCL& own = Slots()[kSelfFirst + static_cast<size_t>(index)];
        partner.ClearData();
        own.ClearData();
        partner.m_bFilled = own.m_bFilled = true;
        PrepareCell(Child<RDItemCtrlCL>(Format("TargetItem%d", index + 1)), index, partner);
        const std::string path = Format("SelfItem%d", index + 1);
        PrepareCell(Child<RDItemCtrlCL>(path), index, own);
        Bind(path, WndEvent::LButtonUp, &ItemExchange::TakeBack);
    }
    SetChildGbk("SelfGold", "0");
    SetChildGbk("TargetGold", "0");
    SetChildUtf8("SelfLock", Text(kTextLock));

    PreparePackageCells();
    // Moves m_curPage from -1 to 0 before UpdateDataTOGUI fills the cells. With -1, a fill by
    // single pages would start at record -40.
    OnActivePage(0);
    UpdateDataTOGUI();
    // Stays off until CanConfirm enables it.
    SetChildEnable("ExchangeOk", false);
    // It ends by itself when the partner confirms last: the taps that the player still sends to it go nowhere.
    SetGuardsPlaceWhenGone(true);
    // The package, when the player opens it too, hands its tapped items on to this window.
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndItemExchange);
}

/// The view keeps its page count as its user value 0; each page holds forty cells.
void ItemExchange::PreparePackageCells()
{
    const auto* view = Child<RDWndView>(kPackageView);
    // Despite its name, this counts pages: 2 pages bind Item0 to Item79. The clamp keeps a
    // layout's page count from going below zero or beyond what the package's sites can fill;
    // without the view nothing is bound.
    const int cells = view ? std::clamp(view->GetUserData(0), 0, kPackageSites.count / kPackagePageSize) : 0;
    for (int index = 0; index < cells * kPackagePageSize; ++index) {
        const std::string path = PackageCellPath(index);
        if (auto* cell = Child<RDItemCtrlCL>(path)) {
            cell->SetWndParam(static_cast<uint32_t>(index));
            cell->SetRBtnUse(false);
            cell->SetDBLBtnUse(false);
            Bind(path, WndEvent::LButtonUp, &ItemExchange::PutIn);
        }
    }
}

RDItemCtrlCL* ItemExchange::GetPackageCell(int cell) const
{
    const RDWndBaseCL* view = FindControl(this, kPackageView);
    return view ? view->FindChild<RDItemCtrlCL>(Format("Item%d", cell)) : nullptr;
}

void ItemExchange::UpdateDataTOGUI()
{
    UpdataRoleProperty();
    FillPackageCells();
}

// Without an own player the sizes and the gold shown last stay as they are.
void ItemExchange::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    m_pages.Read(role);
    // As under the package, the gold that the player carries, and so may offer.
    SetChildGbk(kCarriedGold, Format("%lld", static_cast<long long>(role[RoleExtAttr::Gold])));
}

// A page out of range is ignored, and the page already shown is not filled again. While the bag
// sizes are still unread the page is just remembered, and the next UpdateDataTOGUI fills it.
void ItemExchange::OnActivePage(int page)
{
    if (page < 0 || page >= PackagePages::kPageCount)
        return;
    if (std::exchange(m_curPage, page) != page && m_pages.total != 0)
        FillPackageCells();
}

void ItemExchange::FillPackageCells()
{
    // With forty cells, page 2 starts at record 80. With any other number the cells run through
    // the pages from record 0.
    const int first = m_cellCount == kPackagePageSize ? m_curPage * kPackagePageSize : 0;
    // Only the cells that the view holds; a larger number of cells a page finds no more.
    for (int index = 0; index < m_cellCount; ++index) {
        RDItemCtrlCL* cell = GetPackageCell(index);
        if (!cell)
            break;
        // With 60 records in total, page 1 shows records 40 to 59 in its first twenty cells; the
        // other twenty share m_closedSlot, so no cell keeps a record of the page before.
        ItemGUIData* record = first + index < m_pages.total ? m_pages.FindRecord(first + index) : nullptr;
        cell->SetItemInfo(record ? record : &m_closedSlot);
        Tools::UpdateRefineAnimate(cell);
    }
}

/// A cell shows its package record itself, so the record names the item.
void ItemExchange::PutIn(EventDataD& event)
{
    const auto* cell = dynamic_cast<RDItemCtrlCL*>(event.m_pWnd);
    const ItemGUIData* item = cell ? cell->GetItemData() : nullptr;
    // A finger that turned the pages lets go of a cell too.
    if (const auto* view = Child<RDWndView>(kPackageView); view && !view->IsAtRest())
        return;
    // A marked item is held already, by this trade or another window.
    if (!item || item->m_nGUID == 0 || item->m_bLocked)
        return;
    if (m_selfLocked) {
        Tools::ShowMessage(kPromptLocked);
        return;
    }
    // The item is only asked for here. Its slot fills when the server's notice reaches
    // ItemExchangeArrange.
    CTradeP2PDataMgr::SendArrange(Proto::TradeP2PArrange::kPutIn, item->m_nGUID);
}

// Every manager is peeked at before its part of the cleanup, since the window may be destroyed
// when some of them no longer exist.
ItemExchange::~ItemExchange()
{
    if (GameItemData* items = GameItemData::PeekInstance()) {
        // Own items have a temporary record only if AddTradeTempItem made one, hence the list. The
        // partner's are found through their slots, so this has to run before the loop below clears
        // the slots.
        for (const uint64_t guid : m_tempItems)
            items->DelTempItem(guid);
        for (size_t index = kPartnerFirst; index < kPartnerFirst + kSlots; ++index) {
            if (Slots()[index].HasData())
                items->DelTempItem(Slots()[index].m_nGUID);
        }
        items->InvalidateGUIData();
    }
    if (GUIDataManager* data = GUIDataManager::PeekInstance()) {
        for (ItemGUIDataCL& slot : data->GetItemTradeData())
            slot.ClearData();
    }
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndItemExchange);
}

// Until this is called m_partner is 0: UpDatedataM then skips its checks on the partner.
void ItemExchange::SetTarPlayerInfo(uint64_t partner, const std::string& gbkName)
{
    m_partner = partner;
    SetChildGbk("EditTargetName", gbkName);
}

// Applies the server's notice to one side's slots. A notice that names neither the player nor the
// current partner is dropped. Taking back empties the slot with that guid; any other arrange type
// counts as putting in and takes the side's first slot without data.
void ItemExchange::ItemExchangeArrange(const Proto::TradeP2PArrangeNtf& notice)
{
    const bool self = IsSelf(notice.playerId);
    if (!self && notice.playerId != m_partner)
        return;
    const size_t first = self ? kSelfFirst : kPartnerFirst;
    GameItemData& items = *GameItemData::GetInstance();

    if (notice.arrangeType == Proto::TradeP2PArrange::kTakeBack) {
        for (size_t index = first; index < first + kSlots; ++index) {
            if (!Slots()[index].HasData() || Slots()[index].m_nGUID != notice.itemGuid)
                continue;
            // Own and partner items are released differently: DelTradeTempItem also strikes the
            // guid from m_tempItems, where partner items are not listed.
            if (self)
                DelTradeTempItem(notice.itemGuid);
            else
                items.DelTempItem(notice.itemGuid);
            Slots()[index].ClearData();
            Slots()[index].m_bFilled = true;
            break;
        }
        items.InvalidateGUIData();
        return;
    }

    Proto::ITEM_INFO info{};
    const auto shipped = notice.item.View(notice.itemCount);
    // A partner's item is not in the local store, so its record has to come with the notice; it is
    // stored under kPartnerItemSite in place of its position in the partner's bag. An own item is
    // looked up by guid instead.
    if (!self && !shipped.empty()) {
        info = shipped.front();
        info.position = kPartnerItemSite;
        items.AddTempItem(info);
    } else if (self) {
        const Proto::ITEM_INFO* own = items.GetItemInfoByID(notice.itemGuid);
        if (!own)
            return;
        info = *own;
        uint32_t since = 0;
        // An item with limited time gets a temporary record with the time that is left. If 600
        // seconds were stored 90,500 ms ago, elapsed is 90 and 510 remain; the comparison stops
        // the unsigned subtraction at 0 once the time is up.
        if (info.lifeTime != 0 && items.GetItemTime(info.itemGuid, since)) {
            const uint32_t elapsed = (RDGetTickCount() - since) / 1000;
            info.lifeTime = info.lifeTime > elapsed ? info.lifeTime - elapsed : 0;
            AddTradeTempItem(info);
        }
    } else {
        // A partner's notice without an item record has nothing to show.
        return;
    }

    const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(info.itemId);
    if (!itemTemplate)
        return;
    for (size_t index = first; index < first + kSlots; ++index) {
        ItemGUIDataCL& slot = Slots()[index];
        if (slot.HasData())
            continue;
        slot.m_bFilled = true;
        slot.m_nKind = kItemDataItem;
        // An item without an icon of its own still shows as something the player can see in the
        // slot.
        slot.m_nIconID = itemTemplate->icon != 0 ? itemTemplate->icon : kPlaceholderItemIcon;
        slot.m_nCount = info.amount;
        slot.m_nGUID = info.itemGuid;
        slot.m_nPos = info.position;
        slot.m_nConfigID = info.itemId;
        if (self)
            MouseManagerCL::GetInstance()->PutMouseGUIItem(&slot);
        break;
    }
    items.InvalidateGUIData();
}

void ItemExchange::SetPlayerGold(uint64_t role, int64_t amount)
{
    // Any role other than the player's own is taken for the partner.
    SetChildGbk(IsSelf(role) ? "SelfGold" : "TargetGold", Format("%lld", static_cast<long long>(amount)));
}

void ItemExchange::Lock(uint64_t role, bool locked)
{
    if (IsSelf(role)) {
        // The server's answer is what changes the own lock, and it also frees the button that
        // ToggleLock blocked. The label names what the next tap does, so it offers to unlock while
        // the side is locked.
        m_selfLocked = locked;
        m_lockAsked = false;
        SetChildUtf8("SelfLock", Text(locked ? kTextUnlock : kTextLock));
        return;
    }
    SetChildEnable("TargetLock", locked);
}

void ItemExchange::CanConfirm(bool enabled)
{
    SetChildEnable("ExchangeOk", enabled);
}

void ItemExchange::Confirm(uint64_t role, bool)
{
    // The own confirmation turns the button off until CanConfirm enables it again; the partner's
    // leaves it alone.
    if (IsSelf(role))
        SetChildEnable("ExchangeOk", false);
}

// Returns an index within the own side, not within the shared array: with own slots 0 and 1 taken
// the result is 2. Items that are asked for but not yet confirmed by a notice do not count as
// taken.
int ItemExchange::NoUseSiteIndex()
{
    for (int index = 0; index < kSlots; ++index) {
        const ItemGUIDataCL& slot = Slots()[kSelfFirst + static_cast<size_t>(index)];
        if (slot.m_bFilled && !slot.HasData())
            return index;
    }
    return -1;
}

// Lists the own side only; the partner's items are not in the player's bag and need no mark there.
std::vector<uint64_t> ItemExchange::GetHeldItems() const
{
    std::vector<uint64_t> held;
    for (size_t index = kSelfFirst; index < kSelfFirst + kSlots; ++index) {
        if (Slots()[index].HasData())
            held.push_back(Slots()[index].m_nGUID);
    }
    return held;
}

// The result is 0 when the locked side has already shown its prompt, kMoveRefused when there is no
// free index for the item, and kMoveTaken once the request is sent, which is before the server has
// answered.
int ItemExchange::MoveItemIn(ItemGUIData* item)
{
    if (m_selfLocked) {
        Tools::ShowMessage(kPromptLocked);
        return 0;
    }
    if (FreeIndexFor(item) == -1)
        return kMoveRefused;
    CTradeP2PDataMgr::SendArrange(Proto::TradeP2PArrange::kPutIn, item->m_nGUID);
    return kMoveTaken;
}

void ItemExchange::TakeBack(EventDataD& event)
{
    // An event without a window gets kSlots, one past the last index, and so ends at the range
    // check.
    const uint32_t index = event.m_pWnd ? event.m_pWnd->GetWndParam() : kSlots;
    if (index >= static_cast<uint32_t>(kSlots))
        return;
    const ItemGUIDataCL& slot = Slots()[kSelfFirst + index];
    if (!slot.HasData())
        return;
    if (m_selfLocked) {
        Tools::ShowMessage(kPromptLocked);
        return;
    }
    CTradeP2PDataMgr::SendArrange(Proto::TradeP2PArrange::kTakeBack, slot.m_nGUID);
}

// Checks for an empty field first, then the lock, then the amount, so the player sees one prompt
// at a time. The panel stays open after a refusal, so the amount can be corrected.
void ItemExchange::OfferGold()
{
    const std::string text = GetChildText(kMoneyEdit);
    if (text.empty()) {
        Tools::ShowTypeMessage(Tools::kMessageBox, GbkText(kTextNoAmount));  // over the window, where it is read
        return;
    }
    if (m_selfLocked) {
        Tools::ShowMessage(kPromptLocked);
        return;
    }
    // The amount has to fit into 32 bits although the carried gold is a 64-bit number; text that
    // does not parse is refused like too large an offer. With 500 carried, 500 goes out and 501
    // does not. Without an own player carried is 0, which lets just an offer of 0 through.
    const std::optional<int32_t> amount = StringHelper::ParseNumber<int32_t>(text);
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    const int64_t carried = player ? player->GetRoleProperty()[RoleExtAttr::Gold] : 0;
    // A negative offer would take gold from the partner.
    if (!amount || *amount < 0 || carried < *amount) {
        Tools::ShowMessage(kPromptNoGold);
        return;
    }
    CTradeP2PDataMgr::SendGold(*amount);
    // The offer shows in "SelfGold" once the server takes it.
    SetChildVisible(kMoneyPanel, false);
}

bool ItemExchange::IsOnFrame(const EventDataD& event) const
{
    const RDWnd2DBaseCL* veil = event.m_pWnd ? event.m_pWnd->As2D() : nullptr;
    const RDWnd2DBaseCL* frame = Child(kFrame);
    if (!veil || !frame)
        return false;
    // The event counts from the veil's corner, the frame's rectangle from the screen's. With the
    // veil at (10, 20), a tap at (300, 100) is tested as (310, 120).
    const RDRect from = veil->GetWindowRectM();
    return frame->GetWindowRectM().Contains(from.left + event.m_nX, from.top + event.m_nY);
}

void ItemExchange::AskToCancel()
{
    // One question at a time: the box in front takes the taps and keys meanwhile.
    if (m_cancelQuestion.GetLive())
        return;
    // The handle is kept so that the next call can tell whether this box is still open. The trade
    // is broken off only from the box's callback.
    m_cancelQuestion = WndHandle<>(
        GameWnd::Confirm(Text(kTextAskCancel), [] { CTradeP2PDataMgr::GetInstance()->InterruptTradeP2P(); }));
}

void ItemExchange::CloseByEscapeM()
{
    // The money panel in front closes first, offering nothing, as its close button does; the trade goes on.
    if (RDWndBaseCL* panel = Child(kMoneyPanel); panel && panel->GetVisibleM()) {
        panel->SetVisibleM(false);
        return;
    }
    AskToCancel();
}

void ItemExchange::ToggleLock()
{
    // A tap while the answer to the last one is on its way would undo, unseen, what the player has not yet seen done.
    if (std::exchange(m_lockAsked, true))
        return;
    // Sends the opposite of the state last reported by the server; m_selfLocked itself stays
    // unchanged until Lock is called.
    CTradeP2PDataMgr::SendLock(m_selfLocked ? 0 : 1);
}

void ItemExchange::ConfirmTrade()
{
    if (!m_selfLocked) {
        Tools::ShowMessage(kPromptLocked);
        return;
    }
    CTradeP2PDataMgr::SendConfirm();
}

// Adding a guid twice leaves one entry in the list, while the item store is handed the newer
// record each time.
void ItemExchange::AddTradeTempItem(const Proto::ITEM_INFO& info)
{
    if (std::ranges::find(m_tempItems, info.itemGuid) == m_tempItems.end())
        m_tempItems.push_back(info.itemGuid);
    Proto::ITEM_INFO copy = info;
    GameItemData::GetInstance()->AddTempItem(copy);
}

// Leaves the list as well as the store, so the destructor does not delete the same record again.
void ItemExchange::DelTradeTempItem(uint64_t guid)
{
    std::erase(m_tempItems, guid);
    GameItemData::GetInstance()->DelTempItem(guid);
}

void ItemExchange::UpDatedataM()
{
    Tools::UpdateItemGUIDataIconArray(Slots().data(), static_cast<int>(Slots().size()));
    // The checks run from the broadest to the narrowest and the first hit wins: a partner who is
    // no longer there is reported as gone, not as dead or distant. A negative distance counts as
    // too far, and without a partner the distance is 0, so a window still waiting for
    // SetTarPlayerInfo stays open.
    int prompt = 0;
    if (m_partner != 0 && !GameSence::GetInstance()->GetOtherPlayer(m_partner))
        prompt = kPromptPartnerGone;
    else if (m_partner != 0 && !Tools::IsTarAndSelfAlive(m_partner))
        prompt = kPromptNotAlive;
    else if (const int distance = m_partner != 0 ? Tools::GetPlayerGridDisToSelf(m_partner) : 0;
             distance < 0 || distance > CTradeP2PDataMgr::kMaxDistance)
        prompt = kPromptTooFar;
    if (prompt != 0) {
        Tools::ShowMessage(prompt);
        CTradeP2PDataMgr::GetInstance()->InterruptTradeP2P();
        return;
    }
    // The package marks what the trade holds while it is open; without it the copy does.
    if (!GetWnd<Package>())
        Package::LockHeldItems();
    if (const RDWndBaseCL* holder = FindChildM(kPackageHolder))
        Package::UpdatePageDots(*holder);
    GameWnd::UpDatedataM();
}

int ItemExchange::OnActiveM(bool active)
{
    // Runs on gaining focus only; losing it leaves this window registered as it was.
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndItemExchange);
    return GameWnd::OnActiveM(active);
}

/*
 * Shows two lists in one grid of forty cells and turns taps into purchase requests. Both lists
 * share one slot model and one price array: indices 0 to 479 belong to the normal goods, and the
 * forty from 480 on hold the second-hand page on show. m_nShopMode decides which range the setters
 * and SlotOfCell use, so SetTaobaoInfo has to switch the mode before that page's prices are set.
 * Choosing a cell fills the details and resets the amount to 1. Normal purchases go out through
 * SendBuy, while second-hand ones have a message of their own in BuyOne.
 */
#include "Classes/Windows/Trade/NpcShop.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/ShopConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>

namespace {

constexpr char kList[] = "ItemList";
constexpr char kSlider[] = "slide";
constexpr char kAmount[] = "amount";
constexpr int kTextNothingChosen = 125;
constexpr uint32_t kSelectedCellImage = 1901040008;
constexpr uint32_t kPageLabelFlags = 0x400000;
// The reach of the slider and the plus button. A larger typed amount stops the slider here but is
// not itself cut.
constexpr int kMaxAmount = 100;
constexpr char kEmptyNotice[] = "EmptyNotice";
constexpr int kTextNoGoods = 11101;
constexpr int kTextNoSecondHand = 11102;

// The slots belong to the data manager and not to the window, which is why the destructor empties
// the second-hand range itself.
NpcShopData& Slots()
{
    return GUIDataManager::GetInstance()->GetNpcShopData();
}

// Empty text, as in a cleared amount field, counts as 0 without reaching the conversion.
int WholeNumber(const std::string& text)
{
    return text.empty() ? 0 : StringHelper::stringToInt(text);
}

}  // namespace

NpcShop::NpcShop(const std::string& name) : GameWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    BuildScript();

    CloseOnTap("Close");
    OnTap("GoldBuy", &NpcShop::GlodBuy_OnLButtonUp);
    OnTap("BindGoldBuy", &NpcShop::BindGlodBuy_OnLButtonUp);
    OnTap("GoldBulkBuy", &NpcShop::GlodBulkBuy_OnLButtonUp);
    OnTap("BindGoldBulkBuy", &NpcShop::BindGlodBulkBuy_OnLButtonUp);
    OnTap("buyGold_Btn", &NpcShop::Mobile_GoldShopBuy);
    OnTap("buyBindGold_Btn", &NpcShop::Mobile_BindGoldShopBuy);
    OnTap(kSlider, &NpcShop::SlideOnLButtonUp);
    Bind(kSlider, WndEvent::MouseMove, &NpcShop::SlideOnMouseMove);
    Bind(kAmount, WndEvent::EditStrChange, &NpcShop::Amount_OnStringChange);
    OnTap("increaseBtn", &NpcShop::IncreaseLButtonUp);
    OnTap("decreaseBtn", &NpcShop::DecreaseLButtonUp);
    OnTap("ShopPage", &NpcShop::ShopPage_OnLButtonUp);
    OnTap("TaobaoPage", &NpcShop::TaobaoPage_OnLButtonUp);
    if (auto* slider = Child<RDWnd2DSlideCL>(kSlider))
        slider->SetPercent(1);
    m_pager.Bind(*this,
                 {.previous = "PageLeft",
                  .next = "PageRight",
                  .label = "PageEdit",
                  .empty = "0 / 0",
                  .labelFlags = kPageLabelFlags,
                  .notice = kEmptyNotice},
                 [this] { OnPageTurned(); });

    for (int cell = 0; cell < kPageSize; ++cell) {
        if (auto* item = Child<RDItemCtrlCL>(InList("Item%d", cell))) {
            // The window parameter carries the cell index, which the shared tap handler reads
            // back; without it the handler could not tell the forty cells apart.
            item->SetWndParam(cell);
            item->SetRBtnUse(false);
            item->SetCDEnable(false);
            item->SetShowItemCount(false);  // the count of a goods slot is its stock
        }
        OnTap(InList("Item%d", cell), &NpcShop::Mobile_OnLButtonUp);
        if (RDWnd2DBaseCL* button = OnTap(InList("ItemBtn%d", cell), &NpcShop::Mobile_OnLButtonUp))
            button->SetWndParam(cell);
        for (const char* format : {"Name%d", "Price%d"}) {
            const std::string path = InList(format, cell);
            if (RDWnd2DBaseCL* label = Child(path))
                label->SetWndParam(cell);
            MakeLabel(path);
            IgnoreTouches(path);
            SetChildGbk(path, "");
        }
    }
    SetPageButtons(true);
    SetChildUtf8(kEmptyNotice, Text(kTextNoGoods));

    if (auto* chosen = Child<RDItemCtrlCL>("itemCtrl"))
        chosen->SetShowItemCount(false);
    // Read before any cell is chosen, while the first one still has its plain image. ClearSelect
    // puts this image back on every cell.
    if (const RDWnd2DBaseCL* first = Child(InList("Image%d", 0)))
        m_nNormalCellImage = first->GetImageID();
    MakeLabel("GlodEdit");
    MakeLabel("BindGlodEdit");
    MakeLabel("price");
    MakeLabel("totalPrice");
    MakeLabel("name");
    MakeReadOnly("info");
    // Fills in the gold at once instead of waiting for the next change of the role's properties.
    UpdataRoleProperty();
}

NpcShop::~NpcShop()
{
    if (GameItemData::PeekInstance())
        ClearTaobaoItem();
}

// Builds the path of a child inside the list: "Item%d" with index 3 gives ItemList\Item3.
std::string NpcShop::InList(const char* format, int index) const
{
    return std::string(kList) + "\\" + Format(format, index);
}

void NpcShop::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    SetChildGbk("GlodEdit", Format("%lld", static_cast<long long>(role[RoleExtAttr::Gold])));
    SetChildGbk("BindGlodEdit", Format("%lld", static_cast<long long>(role[RoleExtAttr::BoundGold])));
}

void NpcShop::UpDatedataM()
{
    // The shop stands in for the talk that led to it.
    if (auto* talk = GetWnd<NpcTalk>())
        talk->CloseM();
    GameWnd::UpDatedataM();
}

void NpcShop::SetItemCount(unsigned count)
{
    // The normal list is capped at the slots it has, so a count of 600 becomes 480. The
    // second-hand total may be larger than its forty slots, since only one page of it is held at a
    // time.
    const int entries = static_cast<int>(std::min<unsigned>(count, m_nShopMode == kTaobaoPage ? 0xFFFF : kShopGoods));
    m_pager.SetCount(entries);
    // Kept for the normal list alone, because ShopPage_OnLButtonUp restores the pager from it
    // after the second-hand page has put its own total there.
    if (m_nShopMode != kTaobaoPage)
        m_nShopGoodsCount = entries;
}

// The mode also sets how many values are read: the caller's array must hold 40 prices on the
// second-hand page and 480 otherwise.
void NpcShop::SetItemPrice(const uint32_t* prices)
{
    if (m_nShopMode == kTaobaoPage)
        std::copy_n(prices, kPageSize, m_Prices.begin() + kShopGoods);
    else
        std::copy_n(prices, kShopGoods, m_Prices.begin());
}

void NpcShop::UpdataByShopID(int shopId)
{
    m_nShopID = shopId;
    uint32_t icon = 0;
    if (const DATA::ShopConfig* shops = DBManager::GetInstance()->GetShopConfig()) {
        if (const auto found = shops->byId.find(static_cast<uint16_t>(shopId)); found != shops->byId.end()) {
            // With several rows for one shop, the last one visited gives the icon. An icon of 0
            // leaves the title as it is.
            for (const auto& [index, row] : found->second)
                icon = row->icon;
        }
    }
    if (icon != 0) {
        SetChildEnable("TitleImage", false);
        SetChildImage("TitleImage", icon);
    }
    m_pager.Refresh();
    UpdataShopByData();
}

// Maps a cell to the index used for both the slots and the prices. If the pager gives entry 85 for
// cell 5 of the third page, the normal list uses slot 85, while the second-hand list uses 480 + 5
// = 485 whatever the page.
int NpcShop::SlotOfCell(int cell) const
{
    const int entry = m_pager.EntryOfCell(cell);
    if (entry < 0)
        return -1;
    // The taobao slots hold only the page shown.
    const int slot = m_nShopMode == kTaobaoPage ? kShopGoods + cell : entry;
    // The size check keeps callers, which index the price array directly, inside its 520 entries.
    return slot < static_cast<int>(m_Prices.size()) ? slot : -1;
}

// Null both for a cell past the list and for a slot without data, so the purchase methods need
// only one test.
ItemGUIData* NpcShop::GoodsOfCell(int cell) const
{
    const int slot = SlotOfCell(cell);
    ItemGUIData* goods = slot >= 0 ? &Slots()[static_cast<size_t>(slot)] : nullptr;
    return goods && goods->HasData() ? goods : nullptr;
}

void NpcShop::UpdataShopByData()
{
    for (int cell = 0; cell < kPageSize; ++cell) {
        const int slot = SlotOfCell(cell);
        ShowCell(cell, slot >= 0 ? &Slots()[static_cast<size_t>(slot)] : nullptr,
                 slot >= 0 ? m_Prices[static_cast<size_t>(slot)] : 0);
    }
    // Only the first redraw chooses cell 0 by itself; the flag is cleared even when the list is
    // empty. Later page turns in the normal shop make that choice in OnPageTurned.
    if (std::exchange(m_bFirstUpdate, false))
        MobileShowUpByShopID(0);
    if (m_pager.IsEmpty())
        ClearDetails();
}

void NpcShop::ClearDetails()
{
    for (const char* label : {"name", "price", "totalPrice", kAmount})
        SetChildGbk(label, "");
    // No coins stand beside prices that are not there, no amount or total without goods to count, and an empty page
    // has nothing to buy.
    ShowPurchaseControls(false);
    // Depends on the pager and not on the selection, so the count must be set before this method
    // runs. A list that has goods keeps its buy button even while none are chosen.
    SetChildEnable("buyGold_Btn", !m_pager.IsEmpty());
    if (auto* info = Child<RDWnd2DRichEditCL>("info"))
        info->Clear();
    if (auto* control = Child<RDItemCtrlCL>("itemCtrl"))
        control->SetItemInfo(nullptr);
}

void NpcShop::ShowPurchaseControls(bool show)
{
    for (const char* control :
         {"priceIcon", "totalIcon", "AmountHead", "decreaseBtn", kAmount, "increaseBtn", kSlider, "TotalHead"})
        SetChildVisible(control, show);
}

void NpcShop::OnPageTurned()
{
    // The selection is a cell index, so after a page turn it would point at different goods.
    ClearSelect();
    if (m_nShopMode == kTaobaoPage) {
        // The answer fills the page.
        TaobaoNpcShopPageReq(m_nShopID, m_pager.First(), kPageSize);
        return;
    }
    UpdataShopByData();
    MobileShowUpByShopID(0);
}

void NpcShop::ShowCell(int cell, ItemGUIData* slot, uint32_t price)
{
    const bool goods = slot && slot->HasData();
    // Goods without a table row still show their cell and price, but with an empty name and level.
    const DATA::Item* item = goods ? DBManager::GetInstance()->GetItemData(slot->m_nConfigID) : nullptr;
    const std::string button = InList("ItemBtn%d", cell);
    SetChildVisible(button, goods);
    if (item) {
        if (RDWnd2DBaseCL* control = Child(button))
            control->SetWndParam(cell);
        OnTap(button, &NpcShop::Mobile_OnLButtonUp);
    }
    SetChildVisible(InList("Image%d", cell), goods);
    SetChildVisible(InList("Name%d", cell), goods);
    SetChildGbk(InList("Name%d", cell), item ? std::string(TextOf(item->name)) : std::string());
    SetChildVisible(InList("Level%d", cell), goods);
    // Goods without a level of their own show none.
    SetChildGbk(InList("Level%d", cell), item && item->level > 0 ? Format("Lv.%d", item->level) : std::string());
    SetChildVisible(InList("Price%d", cell), goods);
    SetChildGbk(InList("Price%d", cell), Format("%d", price));
    SetChildVisible(InList("Item%d", cell), goods);
    if (auto* control = Child<RDItemCtrlCL>(InList("Item%d", cell)))
        control->SetItemInfo(goods ? slot : nullptr);
    SetChildVisible(InList("lineImg%d", cell), goods);
    SetChildVisible(InList("JBPrice%d", cell), goods);
}

void NpcShop::Mobile_OnLButtonUp(EventDataD& event)
{
    if (event.m_pWnd)
        MobileShowUpByShopID(static_cast<int>(event.m_pWnd->GetWndParam()));
}

// Records the cell only; unlike Mobile_OnLButtonUp it changes neither the cell image nor the
// details.
void NpcShop::Item_OnLButtonUp(EventDataD& event)
{
    if (event.m_pWnd)
        m_nSelectIndex = static_cast<int>(event.m_pWnd->GetWndParam());
}

void NpcShop::MobileShowUpByShopID(int index)
{
    const int slot = SlotOfCell(index);
    // A cell past the list returns before ClearSelect, so the earlier choice stays.
    if (slot < 0)
        return;
    ClearSelect();
    m_nSelectIndex = index;
    SetChildImage(InList("Image%d", index), kSelectedCellImage);

    ItemGUIData& entry = Slots()[static_cast<size_t>(slot)];
    if (const DATA::Item* item = DBManager::GetInstance()->GetItemData(entry.m_nConfigID)) {
        SetChildGbk("name", std::string(TextOf(item->name)));
        if (auto* info = Child<RDWnd2DRichEditCL>("info")) {
            info->Clear();
            if (const std::string description(TextOf(item->desc)); !description.empty())
                info->AppendGbkString(description, 1.0f);
        }
        // The price label has to be written before SetAmount below, because ShowTotal reads the
        // unit price back from it.
        SetChildGbk("price", Format("%d", m_Prices[static_cast<size_t>(slot)]));
        ShowPurchaseControls(true);
        SetChildEnable("buyGold_Btn", true);
        SetAmount(1);
    }
    if (auto* control = Child<RDItemCtrlCL>("itemCtrl"))
        control->SetItemInfo(&entry);
}

void NpcShop::ClearSelect()
{
    m_nSelectIndex = -1;
    for (int cell = 0; cell < kPageSize; ++cell)
        SetChildImage(InList("Image%d", cell), m_nNormalCellImage);
}

// A guard for the purchase methods: it returns true, after showing the message, when the caller
// should stop. Callers place it last in their conditions, so that a request refused for another
// reason brings up no message.
bool NpcShop::TellNothingChosen() const
{
    if (m_nSelectIndex >= 0)
        return false;
    Tools::ShowDefaultMessageBox(Text(kTextNothingChosen));
    return true;
}

void NpcShop::SendBuy(const ItemGUIData& goods, int count, uint8_t currency) const
{
    auto request = MakeMessage<Proto::TradeNpcBuy>();
    request.shopId = static_cast<uint16_t>(m_nShopID);
    // The goods are named to the server by m_nMarker, not by the config id used for the table
    // lookups.
    request.itemId = static_cast<uint16_t>(goods.m_nMarker);
    request.count = static_cast<uint16_t>(count);
    request.bindGold = currency;
    CNetMgr::GetInstance()->SendPkg(request);
}

void NpcShop::BuyOne(uint8_t currency)
{
    if (m_nShopMode == kTaobaoPage) {
        // Any currency but gold is dropped silently here, before the selection is looked at.
        if (currency != Proto::TradeNpcBuy::kGold || TellNothingChosen())
            return;
        const ItemGUIData* entry = GoodsOfCell(m_nSelectIndex);
        if (!entry)
            return;
        auto request = MakeMessage<Proto::TaobaoNpcBuy>();
        request.shopId = static_cast<uint16_t>(m_nShopID);
        // A second-hand entry is a single item, so it is named by its GUID and the request carries
        // no count.
        request.itemId = entry->m_nGUID;
        CNetMgr::GetInstance()->SendPkg(request);
        // Asks again for the page last reported by SetTaobaoInfo, so that the list can follow the
        // purchase.
        TaobaoNpcShopPageReq(m_nShopID, m_nTaobaoStart, kPageSize);
        return;
    }
    if (TellNothingChosen())
        return;
    if (const ItemGUIData* goods = GoodsOfCell(m_nSelectIndex))
        SendBuy(*goods, 1, currency);
}

void NpcShop::BuyAmount(uint8_t currency)
{
    // A second-hand entry is one item, which only gold buys.
    if (m_nShopMode == kTaobaoPage) {
        if (currency == Proto::TradeNpcBuy::kGold)
            BuyOne(currency);
        return;
    }
    // Without an amount field one piece is bought. An empty field gives 0, and the check below
    // then stops the purchase without a message.
    const int amount = FindChild(kAmount) ? WholeNumber(GetChildText(kAmount)) : 1;
    if (amount < 1 || !Child(kList) || TellNothingChosen())
        return;
    if (const ItemGUIData* goods = GoodsOfCell(m_nSelectIndex))
        SendBuy(*goods, amount, currency);
}

// Keeps slider, amount field and total in step. The buttons, the slider and a new selection all
// come through here.
void NpcShop::SetAmount(int amount)
{
    if (auto* slider = FindChild<RDWnd2DSlideCL>(kSlider))
        slider->SetPercent(amount);
    SetChildGbk(kAmount, Format("%d", amount));
    ShowTotal(amount);
}

void NpcShop::ShowTotal(int amount)
{
    // Multiplies in 64 bits: 12 pieces at a price label of 150 give 1800. An empty price label
    // counts as 0.
    SetChildGbk("totalPrice", CPP_AUX::AllToStr<long long>(int64_t{amount} * WholeNumber(GetChildText("price"))));
}

// With a unit price of 30, typing 250 moves the slider to 100 and shows a total of 7500. An
// emptied field counts as 0: the slider stays where it was and the total becomes 0. The field
// itself is not rewritten, so typing is not disturbed.
void NpcShop::Amount_OnStringChange()
{
    // A typed amount is what "Buy" sends, so the total follows it as it is typed, and the slider, from which the
    // plus and minus buttons count on.
    const int amount = WholeNumber(GetChildText(kAmount));
    auto* slider = FindChild<RDWnd2DSlideCL>(kSlider);
    if (slider && amount >= 1)
        slider->SetPercent(std::min(amount, kMaxAmount));
    ShowTotal(std::max(amount, 0));
}

void NpcShop::IncreaseLButtonUp()
{
    const auto* slider = FindChild<RDWnd2DSlideCL>(kSlider);
    if (slider && slider->GetPercent() >= kMaxAmount)
        return;
    // Counts from the slider and not from the field. Without a slider the result is 2, one more
    // than the starting amount.
    SetAmount(slider ? slider->GetPercent() + 1 : 2);
}

void NpcShop::DecreaseLButtonUp()
{
    const auto* slider = FindChild<RDWnd2DSlideCL>(kSlider);
    // Stops at 1. After a typed 250 the slider stands at 100, so one tap on minus gives 99.
    if (slider && slider->GetPercent() > 1)
        SetAmount(slider->GetPercent() - 1);
}

void NpcShop::SlideOnLButtonUp()
{
    // The slider can stand below 1, but the smallest amount set from it is one piece. Dragging
    // uses the same method, so the total follows the movement.
    if (const auto* slider = FindChild<RDWnd2DSlideCL>(kSlider))
        SetAmount(std::max(slider->GetPercent(), 1));
}

void NpcShop::OpenBulkBuy(unsigned priceType)
{
    if (m_nShopMode != kNormalPage || TellNothingChosen())
        return;
    const ItemGUIData* goods = GoodsOfCell(m_nSelectIndex);
    // Looks for an open dialog both on the desktop and among the shop's own children, so that a
    // second tap does not open another.
    if (!goods || RDGetWndDeskTop()->FindChildM(kBulkBuyName) || FindChildM(kBulkBuyName))
        return;
    auto* dialog = new GameMallBulkBuy(kBulkBuyName, this);
    dialog->AttachNode(kBulkBuyZOrder);
    // The slot index cannot be -1 here, since GoodsOfCell has already found goods through the same
    // lookup.
    dialog->SetUnitPrice(m_Prices[static_cast<size_t>(SlotOfCell(m_nSelectIndex))], priceType);
    dialog->SetItemInfo(goods);
    if (RDWnd2DBaseCL* purchase = dialog->GetPurchaseButton()) {
        // The button's handler holds a handle instead of a plain pointer: if the shop is gone when
        // the button is tapped, GetLive gives null and nothing is sent.
        WndHandle<NpcShop> self(this);
        purchase->SetOnLButtonUp([self](EventDataD& event) {
            if (NpcShop* shop = self.GetLive())
                shop->Purchase_OnLButtonUp(event);
        });
    }
}

// Finds the dialog as the parent of the tapped button; a tap from any other parent is ignored.
void NpcShop::Purchase_OnLButtonUp(EventDataD& event)
{
    auto* dialog = event.m_pWnd ? dynamic_cast<GameMallBulkBuy*>(event.m_pWnd->GetParentM()) : nullptr;
    if (!dialog)
        return;
    const ItemGUIData* item = dialog->GetItemInfo();
    const unsigned count = dialog->GetBuyCount();
    const bool bound = dialog->GetPriceType() == kPriceBoundGold;
    // Item, count and currency are taken out before CloseM, as the item pointer comes from the
    // dialog and is not used once it closes.
    const std::optional<ItemGUIDataCL> goods = item ? std::optional<ItemGUIDataCL>(*item) : std::nullopt;
    dialog->CloseM();
    if (goods)
        SendBuy(*goods, static_cast<int>(count), bound ? Proto::TradeNpcBuy::kBoundGold : Proto::TradeNpcBuy::kGold);
}

void NpcShop::SetPageButtons(bool shopActive)
{
    if (auto* shop = Child<RDWnd2DButtonCL>("ShopPage"))
        shop->SetIsActivePageBtn(shopActive);
    if (auto* taobao = Child<RDWnd2DButtonCL>("TaobaoPage"))
        taobao->SetIsActivePageBtn(!shopActive);
}

// Turns to the first page and asks for its entries, but leaves the mode alone. The switch happens
// in SetTaobaoInfo, when the list's figures are set.
void NpcShop::TaobaoPage_OnLButtonUp()
{
    if (m_nShopMode != kNormalPage)
        return;
    SetPageButtons(false);
    m_pager.TurnTo(0);
    UpdataShopByData();
    TaobaoNpcShopPageReq(m_nShopID, 0, kPageSize);
}

// The start counts entries, not pages: the third page begins at 80.
void NpcShop::TaobaoNpcShopPageReq(int shopId, int start, int count)
{
    auto request = MakeMessage<Proto::TaobaoNpcShopReq>();
    request.shopId = static_cast<uint16_t>(shopId);
    request.startIndex = static_cast<uint8_t>(start);
    request.pageSize = static_cast<uint8_t>(count);
    CNetMgr::GetInstance()->SendPkg(request);
}

void NpcShop::SetTaobaoInfo(int total, int start, int count)
{
    m_nTaobaoTotal = total;
    m_nTaobaoStart = start;
    m_nTaobaoCount = count;
    // Must precede SetItemCount below, which would otherwise cap the total at 480 and overwrite
    // the remembered count of normal goods.
    m_nShopMode = kTaobaoPage;
    SetChildUtf8(kEmptyNotice, Text(kTextNoSecondHand));
    SetPageButtons(false);
    ClearSelect();
    SetItemCount(static_cast<unsigned>(std::max(total, 0)));
    // The goods' details go with their page; only gold buys second-hand.
    ClearDetails();
    // Whole division turns the first entry into a page position: a start of 80 gives page 2,
    // counted from 0.
    m_pager.TurnTo(start / kPageSize);
    for (const char* button : {"BindGoldBuy", "BindGoldBulkBuy", "GoldBulkBuy", "buyBindGold_Btn"})
        SetChildEnable(button, false);
}

// Goes back without asking the server, since the normal goods and their prices were left untouched
// in the first 480 places.
void NpcShop::ShopPage_OnLButtonUp()
{
    if (m_nShopMode != kTaobaoPage)
        return;
    m_nShopMode = kNormalPage;
    SetChildUtf8(kEmptyNotice, Text(kTextNoGoods));
    SetPageButtons(true);
    ClearSelect();
    // Puts back the count that the second-hand total had replaced; the pager needs it before it
    // turns to the first page.
    m_pager.SetCount(m_nShopGoodsCount);
    m_pager.TurnTo(0);
    for (const char* button : {"BindGoldBuy", "BindGoldBulkBuy", "GoldBulkBuy", "buyBindGold_Btn"})
        SetChildEnable(button, true);
    SetChildEnable("buyGold_Btn", !m_pager.IsEmpty());
    UpdataByShopID(m_nShopID);
    // Runs after the redraw, when the cells have been moved to the normal slots and no longer show
    // the entries emptied here.
    ClearTaobaoItem();
    GameItemData::GetInstance()->InvalidateGUIData();
}

// Registers the items with GameItemData only and does not write the shop's slots. ClearTaobaoItem
// is the counterpart, deleting them by the GUIDs it finds in the slots.
void NpcShop::AddTaobaoItem(int count, Proto::TAOBAO_ITEM_INFO* items)
{
    for (int index = 0; index < count; ++index)
        GameItemData::GetInstance()->AddTempItem(items[index].item);
}

void NpcShop::ClearTaobaoItem()
{
    for (size_t entry = kShopGoods; entry < Slots().size(); ++entry) {
        ItemGUIData& slot = Slots()[entry];
        // The GUID has to be read before the slot is cleared, or the temporary item could no
        // longer be found. A GUID of 0 means that there is nothing to delete.
        if (slot.m_nGUID != 0)
            GameItemData::GetInstance()->DelTempItem(slot.m_nGUID);
        slot.ClearData();
    }
}

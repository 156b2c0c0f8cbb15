/*
 * Shows another player's stall row by row and sends the request to buy an amount of one row.
 * SetItemInfo copies the received records, prices and currencies into arrays that share the row
 * index, and enters the items in GameItemData as temporary ones, which ClearItem takes out again.
 * Choosing a row, changing the amount and refreshed counts lead to ShowPrices, which works out the
 * labels and the Buy button from m_nSelected and m_nAmount. Buy_OnLButtonUp checks the choice and
 * asks the player; BuyItemOKCancel then sends the request.
 */
#include "Classes/Windows/Trade/VisitStallNew.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWndDlg.h"

#include <limits>

namespace {

constexpr char kList[] = "ItemList";
constexpr char kAmount[] = "AmountEdit";
constexpr char kTipPanel[] = "GUITipPanel";
constexpr int kTextSoldOut = 31;
constexpr int kTextFollow = 83;
constexpr int kTextUnfollow = 84;
constexpr int kTextTimedOut = 85;
constexpr int kTextNoneLeft = 86;
constexpr int kTextBuyBefore = 439;
constexpr int kTextBuyAfter = 440;
constexpr int kTextNoAmount = 11105;
constexpr int kTextStallGone = 11106;
constexpr int kTextBeyondPaying = 11107;

/// A unit price of the stall times a count, which can pass what 64 bits hold: the server's price is any 64-bit number.
using Total = unsigned __int128;

/// The sale is reckoned in signed 64 bits, as the sale's notice states its price: a larger sum cannot be paid.
constexpr Total kMostPayable = static_cast<Total>(std::numeric_limits<int64_t>::max());

// Widens both factors before multiplying: a unit price of 2^63 times 4 is 2^65, which 64 bits
// would wrap to 0. A negative count is taken as 0, because its cast to an unsigned type would be
// huge.
Total TotalOf(uint64_t unit, int count)
{
    return static_cast<Total>(unit) * static_cast<Total>(std::max(count, 0));
}

// std::to_string has no overload for 128 bits, so the digits are put in front one by one: 305
// grows as "5", "05", "305". The loop tests at its end, so that 0 still gives "0".
std::string Digits(Total value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// An entry can be present and false, since TakeCare_OnLButtonUp flips the value and does not erase
// it. The lookup uses find, which adds no entry for an owner who was merely visited.
bool IsFollowed(uint64_t owner)
{
    const auto& followed = GameSence::GetInstance()->GetTakeCareStall();
    const auto found = followed.find(owner);
    return found != followed.end() && found->second;
}

}  // namespace

VisitStallNew::VisitStallNew(const std::string& name) : GameWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    BuildScript();
    CloseOnTap("Close");
    OnTap("Buy", &VisitStallNew::Buy_OnLButtonUp);
    OnTap("AddCountButton", &VisitStallNew::AddCount_OnLButtonUp);
    OnTap("SubCountButton", &VisitStallNew::SubCount_OnLButtonUp);
    OnTap("TakeCare", &VisitStallNew::TakeCare_OnLButtonUp);
    OnTap("PrivateChat", &VisitStallNew::PrivateChat_OnLButtonUp);
    SetChildEnable("StallName", false);
    MakeLabel("Edit0");
    MakeLabel("Price");
    MakeLabel("TotalPrice");
    ShowTakeCare();
    if (auto* amount = Child<RDWnd2DEditCL>(kAmount)) {
        amount->SetBNumber(true);
        amount->SetMaxCharNum(5);
    }
    Bind(kAmount, WndEvent::EditStrChange, &VisitStallNew::AmountEdit_OnChange);
    // The change handler is already bound, but returns at once while no row is selected, so
    // m_nAmount keeps its initial 1.
    SetChildGbk(kAmount, "1");

    // Prepares every row once and leaves it hidden until SetItemInfo has goods for it. The cell
    // and the button of a row both carry the row index as window parameter, which lets
    // Item_OnLButtonUp serve them both.
    for (int index = 0; index < kSlots; ++index) {
        m_Slots[index].m_bFilled = true;
        if (auto* cell = Child<RDItemCtrlCL>(InList("Item%d", index))) {
            cell->SetItemInfo(&m_Slots[index]);
            cell->SetWndParam(index);
            cell->SetDBLBtnUse(false);
            cell->SetRBtnUse(false);
        }
        if (RDWnd2DBaseCL* button = Child(InList("ItemBtn%d", index)))
            button->SetWndParam(index);
        for (const char* format : {"Item%d", "ItemBtn%d"}) {
            OnTap(InList(format, index), &VisitStallNew::Item_OnLButtonUp);
            SetChildVisible(InList(format, index), false);
        }
        for (const char* format : {"Name%d", "Price%d"}) {
            MakeLabel(InList(format, index));
            IgnoreTouches(InList(format, index));
            SetChildVisible(InList(format, index), false);
        }
    }
    UpdataRoleProperty();
    ShowPrices();
}

VisitStallNew::~VisitStallNew()
{
    // The temporary items are taken out only while the item store still exists.
    if (GameItemData::PeekInstance())
        ClearItem();
}

// The path of a control inside the list: "Item%d" with index 3 gives "ItemList\Item3".
std::string VisitStallNew::InList(const char* format, int index) const
{
    return std::string(kList) + "\\" + Format(format, index);
}

void VisitStallNew::CloseM()
{
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->Reset<VisitStallNew>();
    GameWnd::CloseM();
}

void VisitStallNew::SetStallName(const std::string& name)
{
    SetChildGbk("StallName", name);
}

// The owner's name comes from the players now in the scene and is empty when the owner is not
// among them. The follow label is set again because the constructor set it for owner 0.
void VisitStallNew::SetMasterGUID(uint64_t owner)
{
    m_nMasterGUID = owner;
    const auto player = GameSence::GetInstance()->GetOtherPlayer(owner);
    m_strMasterName = player ? player->GetPlayerName() : std::string();
    SetChildGbk("Edit0", m_strMasterName);
    ShowTakeCare();
}

// Reads the old m_nCount and m_Items to know which temporary items to delete, so it has to run
// before either is overwritten; otherwise the old items would stay in GameItemData.
void VisitStallNew::ClearItem()
{
    m_nSelected = -1;
    for (int index = 0; index < kSlots; ++index) {
        if (auto* cell = Child<RDItemCtrlCL>(InList("Item%d", index)))
            cell->SetDrawPostImageID(0);
    }
    SetChildGbk("Price", "");
    SetChildGbk("TotalPrice", "");
    for (int index = 0; index < m_nCount; ++index)
        GameItemData::GetInstance()->DelTempItem((*m_Items)[index].itemGuid);
}

// The three arrays are read side by side: entry i of each describes row i, so each must hold at
// least as many entries as are shown.
void VisitStallNew::SetItemInfo(int count, const uint64_t* prices, const uint8_t* types, const Proto::ITEM_INFO* items)
{
    ClearItem();
    // Every slot is reset, not just those filled below, so that rows beyond a shorter list keep no
    // old item, price or currency.
    for (ItemGUIDataCL& slot : m_Slots) {
        slot.ClearData();
        slot.m_bFilled = true;
    }
    m_Prices.fill(0);
    m_PriceTypes.fill(Proto::StallPriceType::kGold);
    m_nCount = std::clamp(count, 0, kSlots);
    for (int index = 0; index < m_nCount; ++index) {
        Proto::ITEM_INFO& item = (*m_Items)[index];
        item = items[index];
        m_Prices[index] = prices[index];
        m_PriceTypes[index] = types[index];
        // The record goes to the store with position 0; the slot gets its place from
        // kVisitedStallPositions instead.
        item.position = 0;
        GameItemData::GetInstance()->AddTempItem(item);
        ItemGUIDataCL& slot = m_Slots[index];
        slot.m_nPos = kVisitedStallPositions.SiteOf(index);
        slot.m_nConfigID = item.itemId;
        slot.m_nGUID = item.itemGuid;
        slot.m_nCount = item.amount;
        slot.m_nPrice = prices[index];
        slot.m_nPriceType = types[index];
        slot.m_bFilled = true;
        if (auto* cell = Child<RDItemCtrlCL>(InList("Item%d", index)))
            cell->SetItemInfo(&slot);
        for (const char* format : {"Item%d", "ItemBtn%d", "Name%d", "Price%d"})
            SetChildVisible(InList(format, index), true);
        const DATA::Item* config = DBManager::GetInstance()->GetItemData(item.itemId);
        SetChildGbk(InList("Name%d", index), config ? std::string(TextOf(config->name)) : std::string());
        ShowRowPrice(index);
    }
    // A shorter list than before leaves no old rows behind.
    for (int index = m_nCount; index < kSlots; ++index) {
        for (const char* format : {"Item%d", "ItemBtn%d", "Name%d", "Price%d"})
            SetChildVisible(InList(format, index), false);
    }
    ShowPrices();
}

// The row shows the price of the whole stack, not of one piece: 5 pieces at 120 each read 600. A
// count below 1 shows the sold-out text.
void VisitStallNew::ShowRowPrice(int index)
{
    const int count = m_Slots[index].m_nCount;
    if (count < 1)
        return SetChildUtf8(InList("Price%d", index), Text(kTextSoldOut));
    const Total total = TotalOf(m_Prices[index], count);
    SetChildUtf8(InList("Price%d", index), StallPriceLabel(m_PriceTypes[index], Digits(total)));
}

// Fetches each row's record again by its GUID. A row whose item the store does not find keeps what
// it had, and the unit prices stay as SetItemInfo set them.
void VisitStallNew::OnItemAttrChange()
{
    for (int index = 0; index < m_nCount; ++index) {
        const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetTempItemInfoByID((*m_Items)[index].itemGuid);
        if (!item)
            continue;
        (*m_Items)[index] = *item;
        m_Slots[index].m_nConfigID = item->itemId;
        m_Slots[index].m_nGUID = item->itemGuid;
        m_Slots[index].m_nCount = item->amount;
        ShowRowPrice(index);
    }
    // A selection that has just sold out is dropped. SelectItem also resets the amount, hides the
    // tip and refreshes the prices, so nothing is left to do here.
    if (m_nSelected >= 0 && m_Slots[m_nSelected].m_nCount < 1) {
        SelectItem(-1);
        return;
    }
    // With 8 chosen and 5 left, the amount falls to 5.
    if (m_nSelected >= 0 && m_nAmount > m_Slots[m_nSelected].m_nCount) {
        m_nAmount = m_Slots[m_nSelected].m_nCount;
        SetChildGbk(kAmount, std::to_string(m_nAmount));
    }
    // The tip of the chosen item tells its stack, which a purchase has just lowered.
    ShowTip();
    ShowPrices();
}

void VisitStallNew::Item_OnLButtonUp(EventDataD& event)
{
    if (event.m_pWnd)
        SelectItem(static_cast<int>(event.m_pWnd->GetWndParam()));
}

// Drops the old choice first, so an index that is out of range or sold out ends with nothing
// selected; -1 is passed to get just that. Because m_nSelected is already -1 when the field is set
// to "1", a change event from it cannot be reckoned against the old row.
void VisitStallNew::SelectItem(int index)
{
    m_nSelected = -1;
    m_nAmount = 1;
    SetChildGbk(kAmount, "1");
    // A sold-out row shows what was there, but offers nothing to buy.
    if (index >= 0 && index < m_nCount && m_Slots[index].m_nCount >= 1 && Child(InList("Item%d", index))) {
        m_nSelected = index;
        ShowTip();
    } else if (auto* panel = Child<RDWndDlg>(kTipPanel)) {
        // No tip tells of a stack that is no longer chosen, or no longer there.
        panel->Clear();
        panel->SetVisibleM(false);
    }
    ShowPrices();
}

void VisitStallNew::ShowTip()
{
    auto* panel = Child<RDWndDlg>(kTipPanel);
    if (!panel || m_nSelected < 0 || m_nSelected >= m_nCount)
        return;
    const ItemGUIData& slot = m_Slots[m_nSelected];
    if (!slot.HasData() || !DBManager::GetInstance()->GetItemData(slot.m_nConfigID))
        return;
    panel->SetVisibleM(true);
    // A long tip scrolls in the panel; the next one starts at its top.
    panel->Clear();
    GUITip::OpenForItem(*panel, 0, {}, slot, GUITip::kStallStyle, panel->GetSizeM().width);
}

// "Price" is for one piece and "TotalPrice" for the chosen amount: at 120 each with 3 chosen they
// show 120 and 360. The Buy button is switched only here, so whatever changes the selection or a
// count has to come through this method.
void VisitStallNew::ShowPrices()
{
    const bool chosen = m_nSelected >= 0 && m_nSelected < m_nCount;
    SetChildEnable("Buy", chosen && m_Slots[m_nSelected].m_nCount >= 1);
    if (!chosen) {
        SetChildGbk("Price", "");
        SetChildGbk("TotalPrice", "");
        return;
    }
    const int priceType = m_PriceTypes[m_nSelected];
    const uint64_t unit = m_Prices[m_nSelected];
    SetChildUtf8("Price", StallPriceLabel(priceType, unit));
    // An emptied amount has no total yet.
    SetChildUtf8("TotalPrice",
                 m_nAmount < 1 ? std::string() : StallPriceLabel(priceType, Digits(TotalOf(unit, m_nAmount))));
}

void VisitStallNew::AddCount_OnLButtonUp()
{
    if (m_nSelected < 0)
        return;
    // At 5 of 5 the amount stays 5, and from an emptied field, which counts as 0, it becomes 1.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    m_nAmount = std::clamp(m_nAmount + 1, 1, std::max(m_Slots[m_nSelected].m_nCount, 1));
    SetChildGbk(kAmount, std::to_string(m_nAmount));
    ShowPrices();
}

void VisitStallNew::SubCount_OnLButtonUp()
{
    // Never goes below 1, and needs no look at the stock because it does not raise an amount of 1
    // or more.
    m_nAmount = std::max(m_nAmount - 1, 1);
    SetChildGbk(kAmount, std::to_string(m_nAmount));
    ShowPrices();
}

void VisitStallNew::AmountEdit_OnChange()
{
    if (m_nSelected < 0)
        return;
    // What the player typed stays as typed, an emptied field too, so that the next digit starts a new number;
    // only more than the stall has is cut down to what it has.
    const std::string text = GetChildText(kAmount);
    const int typed = text.empty() ? 0 : StringHelper::stringToInt(text);
    const int offered = std::max(m_Slots[m_nSelected].m_nCount, 1);
    // Typing 12 where 5 are offered rewrites the field as 5. m_nAmount is not set on this path: it
    // relies on the rewrite coming back as a change event, which finds 5 within the offer and
    // stores it.
    if (typed > offered) {
        SetChildGbk(kAmount, std::to_string(offered));
        return;
    }
    // Can be 0, which stands for no amount yet: ShowPrices then leaves the total blank and
    // Buy_OnLButtonUp asks for an amount.
    m_nAmount = std::max(typed, 0);
    ShowPrices();
}

void VisitStallNew::Buy_OnLButtonUp()
{
    if (m_nSelected < 0 || m_nSelected >= m_nCount)
        return;
    const ItemGUIData& slot = m_Slots[m_nSelected];
    if (slot.m_nCount < 1) {
        MessageBoxCL::Show(Text(kTextNoneLeft));
        return;
    }
    if (GameItemData::GetInstance()->IsItemTimeOut(slot.m_nGUID)) {
        MessageBoxCL::Show(Text(kTextTimedOut));
        return;
    }
    if (m_nAmount < 1) {
        MessageBoxCL::Show(Text(kTextNoAmount));
        return;
    }
    // A stack of one is bought as one whatever the field says; for a larger stack the amount must
    // not pass what is left.
    const int quantity = slot.m_nCount == 1 ? 1 : m_nAmount;
    if (quantity > slot.m_nCount)
        return;
    const Total total = TotalOf(m_Prices[m_nSelected], quantity);
    // Compared while still 128 bits wide. Two pieces at 5,000,000,000,000,000,000 make 10^19,
    // which is above the signed 64-bit limit of about 9.22 * 10^18, so the sale is refused before
    // the player is asked.
    if (total > kMostPayable) {
        MessageBoxCL::Show(Text(kTextBeyondPaying));
        return;
    }
    // The sum and its currency are two words.
    const std::string currency = " " + StallCurrencyName(m_PriceTypes[m_nSelected]);
    const std::string text = Format("%s#COLORCOLOR_GOLD#%s%s#COLOREND#%s", Text(kTextBuyBefore), Digits(total),
                                    currency, Text(kTextBuyAfter));
    // The quantity is captured by value, so editing the amount while the box is open does not
    // change the number that was confirmed.
    Confirm(text, [this, quantity] { BuyItemOKCancel(true, quantity); });
}

void VisitStallNew::BuyItemOKCancel(bool ok, int quantity)
{
    // The list may have been refilled while the box was open.
    if (!ok || quantity <= 0 || m_nSelected < 0 || m_nSelected >= m_nCount)
        return;
    auto request = MakeMessage<Proto::TradeStallBuy>();
    request.playerId = m_nMasterGUID;
    request.itemGuid = m_Slots[m_nSelected].m_nGUID;
    request.count = static_cast<uint16_t>(quantity);
    if (auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->SendPkg(request);
}

void VisitStallNew::ShowTakeCare()
{
    SetChildUtf8("TakeCare", Text(IsFollowed(m_nMasterGUID) ? kTextUnfollow : kTextFollow));
}

void VisitStallNew::TakeCare_OnLButtonUp()
{
    auto& followed = GameSence::GetInstance()->GetTakeCareStall();
    // The first tap for an owner inserts true; later taps flip the stored value, so the second one
    // unfollows and the third follows again.
    const auto [entry, added] = followed.try_emplace(m_nMasterGUID, true);
    if (!added)
        entry->second = !entry->second;
    ShowTakeCare();
}

void VisitStallNew::PrivateChat_OnLButtonUp()
{
    // A chat is started only while the owner is in the scene, under the name that SetMasterGUID
    // stored.
    if (!GameSence::GetInstance()->GetOtherPlayer(m_nMasterGUID))
        return;
    auto* hud = GetWnd<GameMainInterface>();
    if (ChatWindow* chat = hud ? hud->GetChatWindow() : nullptr)
        chat->StartPrivateChat(m_strMasterName);
}

void VisitStallNew::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    // The cast makes the argument fit %lld whatever integer type the property has.
    SetChildGbk("YinLiang", Format("%lld", static_cast<long long>(role[RoleExtAttr::Gold])));
    SetChildGbk("YuanBao", Format("%lld", static_cast<long long>(role[RoleExtAttr::Ingot])));
}

void VisitStallNew::CloseAsGone()
{
    MessageBoxCL::Show(Text(kTextStallGone));
    CloseM();
}

void VisitStallNew::UpDatedataM()
{
    // Owner 0 means that SetMasterGUID has not run yet, so a window that was just created is not
    // taken for one whose owner left.
    if (m_nMasterGUID != 0 && !GameSence::GetInstance()->GetOtherPlayer(m_nMasterGUID)) {
        CloseAsGone();
        return;
    }
    ShowTakeCare();
    GameWnd::UpDatedataM();
}

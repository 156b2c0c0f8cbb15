/*
 * Holds one package item in a cell, takes a price for a single piece and posts the sell order
 * after a question. Items come in through Item_MoveIn, either from the mouse by way of
 * Item_OnLButtonUp or from MoveItemIn, and m_SellCell is the one record of what is on offer.
 * GetHeldItems reports that item's GUID. The OK handler checks item, count and price in turn, and
 * ConfirmDelegate sends the GUID with the price and the currency. The constructor opens the item
 * window kind that the destructor closes.
 */
#include "Classes/Windows/Trade/DelegateSell.h"

#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr int kTextNoPrice = 32;
constexpr int kTextNoCount = 33;
constexpr int kTextNoItem = 35;
constexpr int kTextSellDesc = 36;
constexpr int kTextNotInPackage = 37;
constexpr int kTextConfirm = 481;
constexpr int kTextCharge = 482;
constexpr RDColor kDescColor(0xFFE2B5B2);
constexpr uint32_t kDescFlag = 0x400000;
constexpr size_t kConfirmBytes = 1024;

}  // namespace

DelegateSell::DelegateSell(const std::string& name) : ImageSizedDialog(name), ItemWindowBase(kItemWndDelegateSell, this)
{
    Build();
    PrepareDialog();
    OnTap("OK", &DelegateSell::GUI_BTN_OK_OnLButtonUp);
    CloseOnTap("CANCEL");
    CloseOnTap("Close");
    OnTap("RADIO_GOLD", &DelegateSell::GOLD_OnLBtnUp);
    OnTap("RADIO_YB", &DelegateSell::YB_OnLBtnUp);
    // With automatic change off, ChooseIngots alone sets the ticks, so they agree with m_bIngots.
    for (const char* radio : {"RADIO_GOLD", "RADIO_YB"}) {
        if (auto* check = Child<RDWnd2DCheckCL>(radio))
            check->SetAutoChange(false);
    }
    ChooseIngots(false);
    if (auto* cell = Child<RDItemCtrlCL>("ITEM")) {
        m_SellCell.m_bFilled = true;
        cell->SetRBtnUse(false);
        cell->SetItemInfo(&m_SellCell);
    }
    OnTap("ITEM", &DelegateSell::Item_OnLButtonUp);
    Bind("ITEM", WndEvent::RButtonUp, &DelegateSell::Item_OnRButtonUp);
    m_SellCell.ClearData();
    // ClearData is followed by setting m_bFilled wherever this class empties the cell, so the flag
    // stays set on an empty cell too.
    m_SellCell.m_bFilled = true;
    if (auto* unit = Child<RDWnd2DEditCL>("EDT_UNIT")) {
        unit->SetBNumber(true);
        unit->SetMaxCharNum(3);
        unit->SetTextM("1");
    }
    // Orders go out in lots of one, so the field says so and takes no other number.
    SetChildEnable("EDT_UNIT", false);
    if (auto* price = Child<RDWnd2DEditCL>("EDT_PRICE")) {
        price->SetBNumber(true);
        price->SetMaxCharNum(Tools::GetInputMoneyMaxCharNum());
        price->SetTextM("0");
    }
    if (auto* desc = Child<RDWnd2DEditCL>("Desc")) {
        desc->AddFlagsM(kDescFlag);
        desc->SetTextColor(kDescColor);
    }
    IgnoreTouches("Desc");
    SetChildUtf8("Desc", LuaAux::GetLuaGlobal("DelegateSellDesc", Text(kTextSellDesc).c_str()));
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndDelegateSell);
    ShowPackageBeside();
}

DelegateSell::~DelegateSell()
{
    // PeekInstance can give null, in which case there is no window manager left to tell.
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndDelegateSell);
}

void DelegateSell::ChooseIngots(bool ingots)
{
    m_bIngots = ingots;
    if (auto* gold = Child<RDWnd2DCheckCL>("RADIO_GOLD"))
        gold->SetCheckM(!ingots);
    if (auto* yb = Child<RDWnd2DCheckCL>("RADIO_YB"))
        yb->SetCheckM(ingots);
}

// Becoming active names this kind as the active item window. Losing focus changes nothing here.
int DelegateSell::OnActiveM(bool active)
{
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndDelegateSell);
    return 0;
}

// Returns 1 whatever Item_MoveIn did, including when it refused the item and emptied the cell.
int DelegateSell::MoveItemIn(ItemGUIData* item)
{
    Item_MoveIn(item);
    return 1;
}

void DelegateSell::Item_MoveIn(ItemGUIData* item)
{
    // An item that is null, empty or from outside the package clears the cell instead of leaving
    // the previous item on offer.
    if (!item || !item->HasData() || item->GetItemPos() != kItemPosPackage || !Child("ITEM")) {
        m_SellCell.ClearData();
    } else {
        m_SellCell = *item;
    }
    m_SellCell.m_bFilled = true;
    if (auto* cell = Child<RDItemCtrlCL>("ITEM"))
        cell->SetItemInfo(&m_SellCell);
    // The cell is changed before the item data is invalidated, so a reader that then calls
    // GetHeldItems gets the new content. The mouse is emptied last, for a refused item as well.
    GameItemData::GetInstance()->InvalidateGUIData();
    MouseManagerCL::GetInstance()->PutMouseGUIItem(nullptr);
}

// Gives one GUID or none, dropping whatever the list held before.
void DelegateSell::GetItemGUID(std::list<uint64_t>& guids) const
{
    guids.clear();
    if (m_SellCell.HasData())
        guids.push_back(m_SellCell.m_nGUID);
}

std::vector<uint64_t> DelegateSell::GetHeldItems() const
{
    std::list<uint64_t> guids;
    GetItemGUID(guids);
    return {guids.begin(), guids.end()};
}

void DelegateSell::Item_OnLButtonUp(EventDataD& event)
{
    ItemGUIDataCL carried = MouseManagerCL::GetInstance()->GetMouseGUIItemData();
    carried.m_nMarker = static_cast<int16_t>(event.m_pWnd ? event.m_pWnd->GetWndParam() : 0);
    // The message is for an item that GetItemPos places in the package while its m_nPos lies
    // outside the package sites. The cell and the mouse then stay as they are. Other cases go on
    // to Item_MoveIn, so a click with an empty mouse clears the cell.
    if (carried.HasData() && carried.m_nKind == kItemDataItem && !kPackageSites.Contains(carried.m_nPos) &&
        carried.GetItemPos() == kItemPosPackage) {
        MessageBoxCL::Show(Text(kTextNotInPackage));
        return;
    }
    Item_MoveIn(&carried);
}

void DelegateSell::Item_OnRButtonUp()
{
    m_SellCell.ClearData();
    m_SellCell.m_bFilled = true;
    GameItemData::GetInstance()->InvalidateGUIData();
}

// The first failed check shows its message and ends the attempt, leaving the dialog open with its
// entries.
void DelegateSell::GUI_BTN_OK_OnLButtonUp()
{
    if (!m_SellCell.HasData()) {
        MessageBoxCL::Show(Text(kTextNoItem));
        return;
    }
    if (m_SellCell.m_nCount == 0) {
        MessageBoxCL::Show(Text(kTextNoCount), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    const std::string digits = GetChildText("EDT_PRICE");
    const uint32_t price = digits.empty() ? 0 : StringHelper::stringToUint(digits);
    if (price == 0) {
        MessageBoxCL::Show(Text(kTextNoPrice), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    const std::string currency = StringHelper::convertGBKToUTF8(MarketOrders::CurrencyText(m_bIngots), true);
    const std::string charge = LuaAux::GetLuaGlobal("DelegateChargeInfo", Text(kTextCharge).c_str());
    // The price is for one piece while the whole stack is sold, so a stack of 40 at 250 asks about
    // 10000. The product is formed in 64 bits.
    std::string text = Text(kTextConfirm, 1, price, currency, uint64_t{price} * m_SellCell.m_nCount, currency, charge);
    Confirm(text.substr(0, kConfirmBytes), [this] { ConfirmDelegate(); });
}

void DelegateSell::ConfirmDelegate()
{
    // The answer comes after the OK handler has returned, and a right click could have emptied the
    // cell by then.
    if (!m_SellCell.HasData())
        return;
    const std::string digits = GetChildText("EDT_PRICE");
    MarketOrders::SendSellOrder(m_SellCell.m_nGUID, digits.empty() ? 0 : StringHelper::stringToUint(digits), m_bIngots);
    // The page is asked for after the order has gone out, and only if the market window is open.
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdatePage();
    CloseWnd<DelegateSell>();
}

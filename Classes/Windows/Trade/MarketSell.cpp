/*
 * Offers one package item against a single buy order and shows what the sale would bring. UpdateUI
 * sets the order and must come before an item can be accepted, because TakeItem checks every item
 * against it. Items arrive through Item_OnLButtonUp from the pointer or through Item_MoveIn from
 * the package; both end in TakeItem, then refresh the item data and the total. The OK handler
 * sends the order's key with the GUID held in m_OrderCell, which is also what GetHeldItems
 * reports.
 */
#include "Classes/Windows/Trade/MarketSell.h"

#include "Classes/App/MouseManagerCL.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextLot = 453;
constexpr int kTextNotWanted = 128;
constexpr int kTextNoItem = 129;

}  // namespace

MarketSell::MarketSell(const std::string& name) : ImageSizedDialog(name), ItemWindowBase(kItemWndMarketSell, this)
{
    Build();
    PrepareDialog();
    OnTap("OK", &MarketSell::GUI_BTN_OK_OnLButtonUp);
    CloseOnTap("CANCEL");
    CloseOnTap("Close");
    for (const char* label : {"VALUE", "TOTAL_VALUE", "NAME"})
        MakeLabel(label);
    if (auto* cell = Child<RDItemCtrlCL>("ITEM")) {
        cell->SetRBtnUse(false);
        cell->SetItemInfo(&m_OrderCell);
    }
    m_OrderCell.ClearData();
    // The flag is set again after each clearing and each copy, since either replaces the cell's
    // whole content.
    m_OrderCell.m_bFilled = true;
    OnTap("ITEM", &MarketSell::Item_OnLButtonUp);
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndMarketSell);
    ShowPackageBeside();
}

MarketSell::~MarketSell()
{
    // Peeks at the manager and skips the closing when there is none, so that the dialog can also
    // be destroyed after it.
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndMarketSell);
}

int MarketSell::OnActiveM(bool active)
{
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndMarketSell);
    return 0;
}

void MarketSell::UpdateUI(const Proto::DELEGATE_BUY_ITEM& order)
{
    // What was put in for another order is not what this one wants.
    if (order.param1 != m_BuyOrder.param1) {
        m_OrderCell.ClearData();
        m_OrderCell.m_bFilled = true;
        SetChildGbk("TOTAL_VALUE", "");
    }
    // Stored only after the comparison above, which needs the key of the order shown until now.
    m_BuyOrder = order;
    const DATA::Item* wanted = MarketOrders::WantedItem(order);
    // Without a table row for the wanted item the name comes from the order's own text.
    SetChildGbk("NAME", wanted ? std::string(TextOf(wanted->name)) : order.text2.Str());
    SetChildGbk("VALUE", GbkText(kTextLot, order.param5, order.param4, MarketOrders::CurrencyName(order.param6)));
}

bool MarketSell::TakeItem(const ItemGUIData& item)
{
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(item.m_nConfigID);
    const DATA::Item* wanted = MarketOrders::WantedItem(m_BuyOrder);
    // Compares table ids, not names. An item or an order without a table row is refused like a
    // wrong item, and the cell keeps what it held.
    if (!config || !wanted || config->id != wanted->id) {
        const std::string why = m_BuyOrder.text1.Str() + GbkText(kTextNotWanted);
        NoteRefusal(why);
        MessageBoxCL::Show(StringHelper::convertGBKToUTF8(why, true));
        return false;
    }
    if (auto* cell = Child<RDItemCtrlCL>("ITEM")) {
        m_OrderCell = item;
        m_OrderCell.m_bFilled = true;
        cell->SetItemInfo(&m_OrderCell);
    }
    return true;
}

// Counts whole lots only. With 25 pieces in the cell, param3 = 17, param5 = 5 and param4 = 200,
// pieces is 17, lots is 3 and the total 600; the two pieces left over add nothing. A negative
// count is taken as 0, a lot size of 0 gives no lots, and the product is formed in 64 bits so that
// it cannot overflow.
void MarketSell::ShowTotal()
{
    // The order takes no more than it wants, and pays for no more.
    const uint32_t pieces = std::min(static_cast<uint32_t>(std::max(m_OrderCell.m_nCount, 0)), m_BuyOrder.param3);
    const uint32_t lots = m_BuyOrder.param5 != 0 ? pieces / m_BuyOrder.param5 : 0;
    SetChildGbk("TOTAL_VALUE", Format("%llu", static_cast<unsigned long long>(uint64_t{lots} * m_BuyOrder.param4)));
}

void MarketSell::Item_OnLButtonUp()
{
    const ItemGUIDataCL carried = MouseManagerCL::GetInstance()->GetMouseGUIItemData();
    // A refused item stays on the pointer.
    if (carried.HasData() && carried.GetItemPos() == kItemPosPackage && !TakeItem(carried))
        return;
    // Also reached with an item from elsewhere than the package: it leaves the pointer without
    // entering the cell.
    GameItemData::GetInstance()->InvalidateGUIData();
    MouseManagerCL::GetInstance()->PutMouseGUIItem(nullptr);
    ShowTotal();
}

int MarketSell::MoveItemIn(ItemGUIData* item)
{
    if (FreeIndexFor(item) == -1)
        return kMoveRefused;
    const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
    return itemTemplate ? HandOn(*item, itemTemplate->type) : kMoveTaken;
}

void MarketSell::Item_MoveIn(ItemGUIData* item)
{
    if (!item || !item->HasData() || item->GetItemPos() != kItemPosPackage)
        return;
    // The result is not needed: after a refusal the cell is unchanged, and the total is worked out
    // again from the same content.
    TakeItem(*item);
    GameItemData::GetInstance()->InvalidateGUIData();
    ShowTotal();
}

std::vector<uint64_t> MarketSell::GetHeldItems() const
{
    return m_OrderCell.HasData() ? std::vector<uint64_t>{m_OrderCell.m_nGUID} : std::vector<uint64_t>{};
}

void MarketSell::GUI_BTN_OK_OnLButtonUp()
{
    if (!m_OrderCell.HasData()) {
        MessageBoxCL::Show(Text(kTextNoItem));
        return;
    }
    MarketOrders::SendMarketSell(m_BuyOrder.param1, m_OrderCell.m_nGUID);
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdatePage();
    // Closing comes last, after the order and the cell have been read for the request.
    CloseWnd<MarketSell>();
}

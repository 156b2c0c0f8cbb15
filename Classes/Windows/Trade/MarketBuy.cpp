/*
 * Lets the player choose how many lots of one sell order to buy and sends the purchase. UpdateUI
 * has to deliver the order first: it copies it into m_SellOrder, which the count check, the total
 * and the purchase all read. OnCountChange keeps the typed count within the order and refreshes
 * the total, and the OK handler checks the count again before it sends. The item cell is backed by
 * a temporary item record that DropTempItem releases.
 */
#include "Classes/Windows/Trade/MarketBuy.h"

#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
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
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr char kCount[] = "COUNT";
constexpr int kTextLot = 453;
constexpr int kTextBadCount = 130;
constexpr int kMaxCountDigits = 3;

}  // namespace

MarketBuy::MarketBuy(const std::string& name) : ImageSizedDialog(name)
{
    Build();
    CenterInParent(*this);
    PrepareDialog();
    OnTap("OK", &MarketBuy::GUI_BTN_OK_OnLButtonUp);
    CloseOnTap("CANCEL");
    CloseOnTap("Close");
    for (const char* label : {"VALUE", "TOTAL_VALUE", "NAME"})
        MakeLabel(label);
    if (auto* cell = Child<RDItemCtrlCL>("ITEM")) {
        m_OrderCell.m_bFilled = true;
        cell->SetRBtnUse(false);
        cell->SetItemInfo(&m_OrderCell);
    }
    m_OrderCell.ClearData();
    m_OrderCell.m_bFilled = true;
    // Three digits allow at most 999 to be typed.
    if (auto* count = Child<RDWnd2DEditCL>(kCount)) {
        count->SetBNumber(true);
        count->SetMaxCharNum(kMaxCountDigits);
        count->SetTextM("1");
    }
    // Bound after the field got its first text: with no order yet, Lots() is 0 and the handler
    // would cut the count to 0.
    Bind(kCount, WndEvent::EditStrChange, &MarketBuy::OnCountChange);
}

MarketBuy::~MarketBuy()
{
    // DropTempItem fetches the item store itself, so it may run only while the store still exists.
    if (GameItemData::PeekInstance())
        DropTempItem();
}

void MarketBuy::DropTempItem()
{
    // The dealer window keeps the copy of an order that it still shows.
    const uint64_t guid = m_SellOrder.item.itemGuid;
    // A guid of 0 means that no order has been shown yet, so there is no record to release.
    if (guid == 0)
        return;
    if (const auto* dealer = GUIFormManager::PeekInstance() ? GetWnd<DealerWnd>() : nullptr) {
        const auto& shown = dealer->GetSellOrders();
        if (std::ranges::any_of(shown, [guid](const auto& order) { return order.item.itemGuid == guid; }))
            return;
    }
    GameItemData::GetInstance()->DelTempItem(guid);
}

// Only whole lots count: 100 pieces in lots of 30 make 3 lots, and the other 10 cannot be bought.
uint32_t MarketBuy::Lots() const
{
    return m_SellOrder.param3 != 0 ? m_SellOrder.item.amount / m_SellOrder.param3 : 0;
}

void MarketBuy::UpdateUI(const Proto::DELEGATE_SELL_ITEM& order)
{
    // Has to come before the assignment, because it finds the previous record through m_SellOrder.
    DropTempItem();
    m_SellOrder = order;
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(order.item.itemId);
    SetChildGbk(kCount, std::to_string(Lots()));
    // An item unknown to the local table is shown under the name that came with the order.
    SetChildGbk("NAME", config ? std::string(TextOf(config->name)) : order.item.itemName.Str());
    SetChildGbk("VALUE", GbkText(kTextLot, order.param3, order.param2, MarketOrders::CurrencyName(order.param5)));
    // One factor is widened before multiplying: 50 lots at 100,000,000 come to 5,000,000,000,
    // which 32 bits cannot hold.
    SetChildGbk("TOTAL_VALUE", Format("%llu", static_cast<unsigned long long>(uint64_t{Lots()} * order.param2)));
    Proto::ITEM_INFO copy = order.item;
    GameItemData::GetInstance()->AddTempItem(copy);
    m_OrderCell.m_nConfigID = order.item.itemId;
    m_OrderCell.m_nGUID = order.item.itemGuid;
    m_OrderCell.m_nCount = order.item.amount;
    m_OrderCell.m_bFilled = true;
    if (config)
        m_OrderCell.m_nIconID = config->icon;
    if (auto* cell = Child<RDItemCtrlCL>("ITEM"))
        cell->SetItemInfo(&m_OrderCell);
}

void MarketBuy::OnCountChange()
{
    const std::string text = GetChildText(kCount);
    // An empty field counts as 0 and is left empty, so the player can clear it and type anew. With
    // 3 lots on offer, a typed 7 becomes 3 in both field and total.
    uint32_t count = text.empty() ? 0 : static_cast<uint32_t>(StringHelper::stringToUint(text));
    // The count is of lots, so the total never shows more than the order holds.
    if (count > Lots()) {
        count = Lots();
        SetChildGbk(kCount, std::to_string(count));
    }
    SetChildGbk("TOTAL_VALUE", Format("%llu", static_cast<unsigned long long>(uint64_t{count} * m_SellOrder.param2)));
}

void MarketBuy::GUI_BTN_OK_OnLButtonUp()
{
    const std::string text = GetChildText(kCount);
    const uint32_t count = text.empty() ? 0 : static_cast<uint32_t>(StringHelper::stringToUint(text));
    // OnCountChange lets 0 and an empty field stand, so they are turned away here, and the dialog
    // stays open for another try.
    if (count == 0 || m_SellOrder.param3 == 0 || Lots() < count) {
        MessageBoxCL::Show(Text(kTextBadCount));
        return;
    }
    // Sends the number of lots, not of pieces.
    MarketOrders::SendMarketBuy(m_SellOrder.param1, count);
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdatePage();
    CloseWnd<MarketBuy>();
}

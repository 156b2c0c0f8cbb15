/*
 * Collects an item, a count and a price for a buy order and sends it once a question is confirmed.
 * Two lists serve the name field: the combo holds each item that may be bought, the suggestion
 * list those whose names contain the typed text, and m_ComboRowOfItem leads from a suggestion back
 * to its combo row. A change of the text refills both through FillCombListItemName. The typed text
 * decides which item is ordered: RowOfTypedName must find it among the combo's rows, when OK is
 * pressed and again in ConfirmDelegate.
 */
#include "Classes/Windows/Trade/DelegateBuy.h"

#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr char kCombo[] = "COMBO_ITEM";
constexpr int kTextBadCount = 38;
constexpr int kTextUnknownName = 39;
constexpr int kTextConfirm = 483;
constexpr int kTextCharge = 482;
constexpr uint32_t kListFill = 1901900039;
constexpr uint32_t kComboFlag = 0x100000;
constexpr int kComboEditX = 4;

// An erased field counts as zero, so the total then shows 0 and an empty count is turned down by
// the OK handler.
uint32_t Digits(const std::string& text)
{
    return text.empty() ? 0 : StringHelper::stringToUint(text);
}

}  // namespace

// The order of the steps matters. The suggestion list takes its place and width from the prepared
// combo, and the fill writes into both lists. Events are bound after SetCurSelect(0), because a
// selection changes the edit's text and would open the suggestions at once.
DelegateBuy::DelegateBuy(const std::string& name) : ImageSizedDialog(name)
{
    Build();
    CenterInParent(*this);
    PrepareDialog();
    BindButtons();
    ChooseIngots(false);
    m_pItemCombo = Child<RDWnd2DComboBoxCL>(kCombo);
    if (m_pItemCombo) {
        PrepareItemCombo();
        CreateSuggestList();
        FillCombListItemName();
        m_pItemCombo->SetCurSelect(0);
        BindItemName();
    }
    PrepareOrderFields();
}

void DelegateBuy::BindButtons()
{
    OnTap("OK", &DelegateBuy::GUI_BTN_OK_OnLButtonUp);
    CloseOnTap("CANCEL");
    CloseOnTap("Close");
    OnTap("RADIO_GOLD", &DelegateBuy::GOLD_OnLBtnUp);
    OnTap("RADIO_YB", &DelegateBuy::YB_OnLBtnUp);
    // The radios do not tick themselves. ChooseIngots sets both ticks together with m_bIngots, so
    // the picture and the currency sent stay in step.
    for (const char* radio : {"RADIO_GOLD", "RADIO_YB"}) {
        if (auto* check = Child<RDWnd2DCheckCL>(radio))
            check->SetAutoChange(false);
    }
}

void DelegateBuy::PrepareItemCombo()
{
    m_pItemCombo->AddFlagsM(kComboFlag);
    m_pItemCombo->ReCreateControlM();
    // The edit is fetched after the control is recreated, so the position goes to the edit that
    // the combo holds from then on.
    if (RDWnd2DEditCL* edit = m_pItemCombo->GetEditM())
        edit->SetPosM(kComboEditX, 0);
}

void DelegateBuy::CreateSuggestList()
{
    // In the dialog's own points, wherever in it the combo stands.
    const RDRect combo = m_pItemCombo->GetWindowRectM();
    const RDRect dialog = GetWindowRectM();
    // Both rectangles are in window coordinates, so their difference is a place inside the dialog.
    // With the combo at 500,260 and the dialog at 300,200 the list starts at x 200, and an edit 20
    // high puts its top at 60 + 20 = 80.
    const RDPoint at{combo.left - dialog.left, combo.top - dialog.top};
    const RDWnd2DEditCL* edit = m_pItemCombo->GetEditM();
    const int below = at.y + (edit ? edit->GetSizeM().height : m_pItemCombo->GetSizeM().height);
    m_pSuggestList = new RDWnd2DListBoxCL("ItemList", this, at.x, below, m_pItemCombo->GetComboxWidth(),
                                          m_pItemCombo->GetListLength());
    // It opens over the fields below, as the combo's own list does, so it is backed as that one is: its fill image
    // only measures it.
    if (const RDWnd2DListBoxCL* rows = m_pItemCombo->GetListBoxM())
        m_pSuggestList->SetBackColor(rows->GetBackColor());
    m_pSuggestList->AttachNode();
    m_pSuggestList->SetVisibleM(false);
}

// Needs the combo and the suggestion list to exist already, since both pointers are used here
// without a test.
void DelegateBuy::BindItemName()
{
    if (RDWnd2DEditCL* edit = m_pItemCombo->GetEditM()) {
        edit->SetOnStrChange([this](EventDataD&) { ItemNameEdit_OnStrChange(); });
        edit->SetEventM(WndEvent::Active, [this](EventDataD& event) { ItemNameEdit_OnActive(event); });
    }
    m_pSuggestList->SetEventM(WndEvent::ListSelectChange, [this](EventDataD&) { ItemList_OnSelectChange(); });
    m_pItemCombo->SetEventM(WndEvent::ComboSelectChange, [this](EventDataD&) { ItemCombo_OnSelectChange(); });
}

void DelegateBuy::PrepareOrderFields()
{
    const struct {
        const char* name;
        int digits;
        const char* text;
    } edits[] = {{"EDT_UNIT", 8, "1"}, {"EDT_PRICE", Tools::GetInputMoneyMaxCharNum(), "0"}, {"EDT_COUNT", 3, "1"}};
    // Each field gets its starting text before its change is bound, so the setup does not run
    // OnDelegateChange for that text. The total therefore starts as a written "0", which agrees
    // with a count of 1 at a price of 0.
    for (const auto& each : edits) {
        if (auto* edit = Child<RDWnd2DEditCL>(each.name)) {
            edit->SetBNumber(true);
            edit->SetMaxCharNum(each.digits);
            edit->SetTextM(each.text);
        }
        Bind(each.name, WndEvent::EditStrChange, &DelegateBuy::OnDelegateChange);
    }
    // Orders go out in lots of one, so the field says so and takes no other number.
    SetChildEnable("EDT_UNIT", false);
    SetChildGbk("EDT_TOTAL_PRICE", "0");
    SetChildEnable("EDT_TOTAL_PRICE", false);
}

// Rebuilds both lists and the map in one pass over the item table, keeping the typed text.
// m_bFilling turns away the nested call that restoring the text causes; without it the lists would
// be cleared while they are being filled.
void DelegateBuy::FillCombListItemName()
{
    // Giving the edit its text back raises its change again.
    if (!m_pItemCombo || m_bFilling)
        return;
    m_bFilling = true;
    m_ComboRowOfItem.clear();
    RDWnd2DEditCL* edit = m_pItemCombo->GetEditM();
    const std::string typed = edit ? edit->GetTextM() : std::string();
    m_pItemCombo->Clear();
    if (m_pSuggestList)
        m_pSuggestList->Clear();
    const DATA::ItemConfig* table = DATA::ItemConfig::sm_poInstance;
    int rows = 0;
    // Walks the table from its last record to its first, so later records stand higher in the
    // lists. Without a table the iterator is a mere placeholder: the test of table comes first and
    // ends the loop before any comparison.
    for (auto record = table ? table->records.rbegin() : decltype(table->records.rbegin())();
         table && record != table->records.rend(); ++record) {
        const DATA::Item& item = **record;
        if (!item.canPurchase)
            continue;
        const std::string name(TextOf(item.name));
        m_pItemCombo->AddString(name, item.id);
        ++rows;
        // The combo has its row by now, so a name that does not match is missing from the
        // suggestions alone. An empty text matches every name.
        if (!typed.empty() && GbkFind(name, typed) == std::string::npos)
            continue;
        if (m_pSuggestList) {
            m_pSuggestList->ListAddString(name);
            m_pSuggestList->SetTextID(m_pSuggestList->GetStrNum() - 1, item.id);
        }
        // Remembers the combo row, which differs from the suggestion row once names are filtered.
        // If only the third item that may be bought matches, it is suggestion 0 but combo row 2.
        m_ComboRowOfItem[item.id] = rows - 1;
    }
    m_pItemCombo->SetListFillImage(kListFill, true);
    // Written only when clearing the combo has changed the text, which spares a needless change
    // event.
    if (edit && edit->GetTextM() != typed)
        edit->SetTextM(typed);
    // Fitted to its rows, the list covers no more of the fields below than it shows names.
    if (m_pSuggestList)
        m_pSuggestList->SetBackFillImageID(kListFill, true);
    m_bFilling = false;
}

void DelegateBuy::ItemNameEdit_OnStrChange()
{
    FillCombListItemName();
    if (m_pSuggestList)
        m_pSuggestList->SetVisibleM(true);
}

void DelegateBuy::ItemNameEdit_OnActive(EventDataD& event)
{
    if (!m_pSuggestList)
        return;
    // On gaining focus the lists are refilled before being shown, so they fit the present text. On
    // losing it the suggestions are just hidden.
    if (event.m_lParam != 0)
        FillCombListItemName();
    m_pSuggestList->SetVisibleM(event.m_lParam != 0);
}

void DelegateBuy::ItemList_OnSelectChange()
{
    const int row = m_pSuggestList ? m_pSuggestList->GetCurSel().row : -1;
    if (row < 0 || !m_pItemCombo)
        return;
    // The suggestion row carries the item's id, not its combo row, so the map is needed to find
    // the row to select.
    const auto found = m_ComboRowOfItem.find(static_cast<uint16_t>(m_pSuggestList->GetTextID(row)));
    if (found == m_ComboRowOfItem.end())
        return;
    m_pItemCombo->SetCurSelect(found->second);
    // The chosen name changes the edit's text, which would show the suggestions again.
    m_pSuggestList->SetVisibleM(false);
}

void DelegateBuy::ItemCombo_OnSelectChange()
{
    // A name picked from the combo's own list has been chosen, so its edit's change suggests nothing.
    if (m_pSuggestList)
        m_pSuggestList->SetVisibleM(false);
}

void DelegateBuy::ChooseIngots(bool ingots)
{
    m_bIngots = ingots;
    if (auto* gold = Child<RDWnd2DCheckCL>("RADIO_GOLD"))
        gold->SetCheckM(!ingots);
    if (auto* yb = Child<RDWnd2DCheckCL>("RADIO_YB"))
        yb->SetCheckM(ingots);
}

// The count is widened before multiplying, so the product is formed in 64 bits: 300 pieces at
// 20000000 give 6000000000, which 32 bits could not hold.
void DelegateBuy::OnDelegateChange()
{
    const uint64_t total = uint64_t{Digits(GetChildText("EDT_COUNT"))} * Digits(GetChildText("EDT_PRICE"));
    SetChildGbk("EDT_TOTAL_PRICE", Format("%llu", static_cast<unsigned long long>(total)));
}

// Compares whole names, so a part of a name gives -1 even when it has suggestions. Of two items
// with the same name the row nearer the top wins.
int DelegateBuy::RowOfTypedName() const
{
    RDWnd2DEditCL* edit = m_pItemCombo ? m_pItemCombo->GetEditM() : nullptr;
    RDWnd2DListBoxCL* rows = m_pItemCombo ? m_pItemCombo->GetListBoxM() : nullptr;
    if (!edit || !rows)
        return -1;
    const std::string typed = edit->GetTextM();
    for (int row = 0; row < rows->GetStrNum(); ++row) {
        if (rows->GetString(row) == typed)
            return row;
    }
    return -1;
}

void DelegateBuy::GUI_BTN_OK_OnLButtonUp()
{
    // A found row also proves that the combo and its edit exist, which the question below relies
    // on when it reads the item's name.
    if (RowOfTypedName() < 0) {
        MessageBoxCL::Show(Text(kTextUnknownName), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    const uint32_t count = Digits(GetChildText("EDT_COUNT"));
    if (count == 0) {
        MessageBoxCL::Show(Text(kTextBadCount), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    const uint32_t price = Digits(GetChildText("EDT_PRICE"));
    const std::string currency = StringHelper::convertGBKToUTF8(MarketOrders::CurrencyText(m_bIngots), true);
    const std::string charge = LuaAux::GetLuaGlobal("DelegateChargeInfo", Text(kTextCharge).c_str());
    // The question names what and how many, since the price alone is that of one piece.
    const std::string item = StringHelper::convertGBKToUTF8(m_pItemCombo->GetEditM()->GetTextM(), true);
    // The total is worked out again from the fields, not read from EDT_TOTAL_PRICE: 5 pieces at 20
    // ask about 100. The order is sent from the callback, when the question is confirmed.
    Confirm(Text(kTextConfirm, item, count, 1, price, currency, uint64_t{count} * price, currency, charge),
            [this] { ConfirmDelegate(); });
}

void DelegateBuy::ConfirmDelegate()
{
    // The order names the row whose name is the typed one, not the combo's last chosen row.
    const int row = RowOfTypedName();
    RDWnd2DListBoxCL* rows = m_pItemCombo ? m_pItemCombo->GetListBoxM() : nullptr;
    if (row < 0 || !rows)
        return;
    // The combo row's text id is the item id that AddString was given in the fill, so the order
    // carries the id and not the name.
    MarketOrders::SendBuyOrder(static_cast<uint16_t>(rows->GetTextID(row)), Digits(GetChildText("EDT_COUNT")),
                               Digits(GetChildText("EDT_PRICE")), m_bIngots);
    if (auto* dealer = GetWnd<DealerWnd>())
        dealer->UpdatePage();
    // Closing comes last, after the final use of the dialog's members.
    CloseWnd<DelegateBuy>();
}
